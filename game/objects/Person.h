#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// One figure on a level (pedestrian, guard, officer, paramedic, cheerleader, mascot, doctor): a
// frame of the shared people sheet with a two-frame walk, a flash light, a physics circle and a
// small reaction to taps. Node and body carry the tag the contact rules use for people.
class Person : public engine::Node {
public:
    static constexpr int PersonTag = 2;
    static constexpr int FlashLightTag = 10;
    static constexpr const char* SheetImage = "levels/people/default-people.png";
    static constexpr const char* SheetFrames = "levels/people/default-people.plist";
    static constexpr float WalkFrameDelay = 0.3f;

    // Null when the sheet has no such frame.
    static Person* create(const std::string& frameName);

    virtual void reset();
    virtual void playIdleAnimation();
    // The two walking frames ("<frame>-1.png", "<frame>-2.png") shown in turn forever on the
    // figure; the person itself does not move. A second call adds another animation on top.
    virtual void playWalkingAnimation();
    virtual void turnOnFlashLight();
    virtual void turnOffFlashLight();
    using engine::Node::init;
    virtual bool init(const std::string& frameName);
    virtual void createPhysicsBody();

    // Content size times the node's scale.
    float getActualWidth() const;
    float getActualHeight() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    const std::string& getFrameName() const { return _frameName; }
    engine::Sprite* getSprite() const { return _sprite; }
    engine::Sprite* getFlashLight() const { return _flashLight; }
    float getStartingRotation() const { return _startingRotation; }
    bool isTouched() const { return _touched; }

    // The walking frame names of a figure frame ("cheerleader-2.png" walks on
    // "cheerleader-2-1.png" and "cheerleader-2-2.png").
    static std::string walkingFrameName(const std::string& frameName, int step);

protected:
    Person() = default;

    // The figure's walk at the given delay per frame.
    void runWalkingAnimation(float frameDelay);
    // The circle of radius (figure width / 2 - 3) with the given material and the people's
    // damping, tags and masks.
    void createCircleBody(float density, float restitution, float friction);

    std::string _spriteSheetImage = SheetImage;
    std::string _spriteSheetFrames = SheetFrames;
    engine::Sprite* _sprite = nullptr;
    engine::Sprite* _flashLight = nullptr;
    std::string _frameName;
    float _startingRotation = 0.0f;
    bool _touched = false;
};

// A security guard: a person who walks at his own pace and is heavier to push.
class SecurityGuard : public Person {
public:
    static SecurityGuard* create(const std::string& frameName);

    void playWalkingAnimation() override;
    bool init(const std::string& frameName) override;
    void createPhysicsBody() override;

protected:
    SecurityGuard() = default;
};
