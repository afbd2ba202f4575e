#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene change that takes time. While it runs it is the director's running scene: the
// incoming scene has entered at its start (its actions, schedules and physics run), the
// outgoing one leaves at its end, and no touches are dispatched. The subclasses give the state
// their drawing needs; the render module draws them.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* inScene);
    virtual bool initWithDuration(float duration, Scene* inScene);

    ~TransitionScene() override;

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    double getElapsed() const { return _elapsed; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const;

    // Draws the outgoing scene, then the incoming one.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;
    void stepPhysics(float dt) override;

protected:
    TransitionScene() = default;

private:
    friend class Director;

    void begin(Scene* outScene);
    void advance(float dt);
    void finish();

    Scene* _inScene = nullptr;  // retained
    Scene* _outScene = nullptr; // retained while running
    float _duration = 0.0f;
    double _elapsed = 0.0;
};

// The incoming scene slides up from below the screen over the outgoing one.
class MoveInFromBottomTransition : public TransitionScene {
public:
    static MoveInFromBottomTransition* create(float duration, Scene* inScene);

    // Where the incoming scene is drawn: from (0, -height) to (0, 0).
    Vec2 getInSceneOffset() const;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    MoveInFromBottomTransition() = default;
};

// The incoming scene is revealed by a sweep around the screen centre, like a clock hand.
class RadialProgressTransition : public TransitionScene {
public:
    enum class Direction { CounterClockwise, Clockwise };

    static RadialProgressTransition* create(float duration, Scene* inScene,
                                            Direction direction = Direction::CounterClockwise);

    Direction getDirection() const { return _direction; }
    // Degrees of the incoming scene uncovered so far, 0 to 360, starting from 12 o'clock.
    float getSweepDegrees() const { return 360.0f * getProgress(); }

    // The outgoing scene, then the incoming one inside the swept sector (drawn by the render
    // module, RadialProgressTransitionDraw.cpp).
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    RadialProgressTransition() = default;

    Direction _direction = Direction::CounterClockwise;
};

} // namespace engine
