#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TouchInput.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Renderer;
class Scene;
class TextureCache;
class TransitionScene;
class View;

// Runs the game frame by frame and owns the scene stack.
//
// Scene-stack changes (push, pop, replace, pop to root, end) are queued and carried out at the
// end of the frame in request order, so two pops in one handler pop twice and a scene is never
// destroyed under its own code. From the request until the change is carried out touches are
// dropped (fingers still down are cancelled just before it), so however many clicks on a
// button land in one input frame, only the first acts. Pushing runs onExit on the covered
// scene; popping runs onEnter on it again. A pop never removes the last scene (only end()
// ends the director). Changes asked for while a transition runs are carried out, in order,
// once it has finished.
//
// Order inside a frame (`stepFrame`): 1 main-thread queue; 2 input; 3 actions; 4 per-frame
// updates; 5 interval timers; 6 physics of the running scene; 7 queued scene-stack changes;
// 8 draw; 9 after-draw work (captures); 10 autorelease pool drain. While paused, steps 3 to 6
// are skipped (touches are still dispatched, and a running transition still advances); while
// the animation loop is stopped, steps 3 to 6 and 8 to 9 are.
class Director {
public:
    static constexpr float DEFAULT_DESIGN_WIDTH = 480.0f;
    static constexpr float DEFAULT_DESIGN_HEIGHT = 320.0f;

    static Director* getInstance();

    // --- Scene stack -------------------------------------------------------------------
    // The first scene, entered at once. A scene already running makes this a replace.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    void popScene();
    void popToRootScene();
    void end();

    // During a transition, the transition itself. It is a scene of its own with no physics
    // world (it steps the worlds of the scenes in it), so game code reaches its own scene's
    // world through one of its nodes, `node->getScene()->getPhysicsWorld()`, never through
    // the running scene.
    Scene* getRunningScene() const { return _runningScene; }
    std::size_t getSceneStackSize() const { return _sceneStack.size(); }
    bool isInTransition() const { return _transition != nullptr; }
    bool hasEnded() const { return _ended; }

    // --- Pause and animation loop ----------------------------------------------------------
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return _animationInterval; }

    // --- Frame -------------------------------------------------------------------------
    void stepFrame(float dt);
    float getDeltaTime() const { return _deltaTime; }
    std::uint64_t getFrameCount() const { return _frameCount; }
    double getTotalTime() const { return _totalTime; }

    // --- View and sizes ----------------------------------------------------------------
    // The director keeps a reference to the view.
    void setView(View* view);
    View* getView() const { return _view; }
    // The design size (480 x 320 until a view says otherwise).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // --- Services ----------------------------------------------------------------------
    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }
    TouchInput* getTouchInput() { return &_touchInput; }
    TextureCache* getTextureCache() const;

    // --- Hooks for the platform and render modules -------------------------------------------
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Step 8. Without one, the running scene is visited with the renderer (nodes' draw calls).
    void setDrawFunction(std::function<void(Scene*)> draw) { _drawFunction = std::move(draw); }
    // Step 9.
    void setAfterDrawFunction(std::function<void()> afterDraw) { _afterDrawFunction = std::move(afterDraw); }
    // Step 2: polls the window's events and feeds the touch input.
    void setInputPoller(std::function<void()> poll) { _inputPoller = std::move(poll); }

    // Ends every scene at once and clears every service, listeners included, back to the
    // state after start-up (tests, shutdown). Keeps the view.
    void reset();

private:
    Director();

    enum class SceneOp { Push, Replace, Pop, PopToRoot, End };
    struct PendingOp {
        SceneOp op;
        Scene* scene; // retained
    };

    void queue(SceneOp op, Scene* scene);
    // Touches wait while a change is queued or a transition runs.
    void holdTouchesWhileChanging();
    void applyPendingOps();
    void apply(SceneOp op, Scene* scene);
    // Makes the scene the running one (retained; the one before released).
    void setRunningScene(Scene* scene);
    void enterScene(Scene* scene);
    // Takes the top scene off the stack, out of the running and through its clean-up; the
    // result keeps it alive while the caller needs it.
    RefPtr<Scene> retireTopScene();
    void startTransition(TransitionScene* transition, Scene* outScene, bool replacing);
    void finishTransition();
    void endNow();
    void drawFrame();

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
    TouchInput _touchInput;

    std::vector<Scene*> _sceneStack; // retained
    Scene* _runningScene = nullptr;  // retained
    TransitionScene* _transition = nullptr;
    bool _transitionReplaces = false;
    std::vector<PendingOp> _pending;

    bool _paused = false;
    bool _animating = true;
    bool _ended = false;
    float _animationInterval = 1.0f / 60.0f;
    float _contentScaleFactor = 1.0f;
    float _deltaTime = 0.0f;
    std::uint64_t _frameCount = 0;
    double _totalTime = 0.0;

    View* _view = nullptr; // retained
    Renderer* _renderer = nullptr;
    std::function<void(Scene*)> _drawFunction;
    std::function<void()> _afterDrawFunction;
    std::function<void()> _inputPoller;
};

} // namespace engine
