#include "engine/director/Director.h"

#include "engine/base/Assert.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/View.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
// A scene's onEnter may ask for more changes; they are carried out in the same frame, up to a
// limit that stops two scenes pushing each other forever.
constexpr int kMaxSceneChangeRounds = 32;

// A scene leaving for good: out of the running, then its clean-up.
void exitAndCleanup(Scene* scene)
{
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}
} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes freed during shutdown still reach the services.
    static Director* instance = new Director();
    return instance;
}

Director::Director() : _touchInput(&_eventDispatcher) {}

// --- Scene stack ----------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr) {
        return;
    }
    if (!_sceneStack.empty() || _runningScene != nullptr) {
        replaceScene(scene);
        return;
    }
    _ended = false;
    apply(SceneOp::Push, scene);
}

void Director::queue(SceneOp op, Scene* scene)
{
    if (scene != nullptr) {
        scene->retain();
    }
    _pending.push_back(PendingOp{op, scene});
    // The scene that asked is on its way out (or under): the rest of this frame's touches
    // must not reach it, or a second click on a back button in the same frame pops again.
    _touchInput.setIgnoring(true);
}

void Director::holdTouchesWhileChanging()
{
    _touchInput.setIgnoring(_transition != nullptr || !_pending.empty());
}

void Director::pushScene(Scene* scene)
{
    if (scene != nullptr) {
        queue(SceneOp::Push, scene);
    }
}

void Director::replaceScene(Scene* scene)
{
    if (scene != nullptr) {
        queue(SceneOp::Replace, scene);
    }
}

void Director::popScene() { queue(SceneOp::Pop, nullptr); }

void Director::popToRootScene() { queue(SceneOp::PopToRoot, nullptr); }

void Director::end() { queue(SceneOp::End, nullptr); }

void Director::applyPendingOps()
{
    if (!_pending.empty() && _transition == nullptr) {
        // Fingers whose end was held back while the change waited let go of the scene
        // they pressed, as they do when a transition starts.
        _touchInput.cancelAll();
    }
    // Changes asked for while a transition runs (from the incoming scene's onEnter, say)
    // follow it: they wait until it has finished.
    for (int round = 0; round < kMaxSceneChangeRounds && !_pending.empty() && _transition == nullptr; ++round) {
        std::vector<PendingOp> batch;
        batch.swap(_pending);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (_transition != nullptr) {
                // An earlier change of this batch started a transition: the rest wait for it,
                // ahead of anything asked for meanwhile.
                _pending.insert(_pending.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i), batch.end());
                break;
            }
            RefPtr<Scene> keep(batch[i].scene);
            if (batch[i].scene != nullptr) {
                batch[i].scene->release(); // the queue's reference; `keep` holds it for now
            }
            if (_ended && batch[i].op != SceneOp::Push && batch[i].op != SceneOp::Replace) {
                continue;
            }
            apply(batch[i].op, batch[i].scene);
        }
    }
    // Anything still queued waits for the next frame, and so do the touches.
    holdTouchesWhileChanging();
}

void Director::setRunningScene(Scene* scene)
{
    Scene* previous = _runningScene;
    scene->retain();
    _runningScene = scene;
    if (previous != nullptr) {
        previous->release();
    }
}

void Director::enterScene(Scene* scene)
{
    setRunningScene(scene);
    scene->onEnter();
}

RefPtr<Scene> Director::retireTopScene()
{
    Scene* top = _sceneStack.back();
    _sceneStack.pop_back();
    RefPtr<Scene> keepTop(top);
    top->release(); // the stack's reference
    exitAndCleanup(top);
    return keepTop;
}

void Director::apply(SceneOp op, Scene* scene)
{
    if (_transition != nullptr) {
        // A change during a transition completes the transition first.
        finishTransition();
    }
    switch (op) {
    case SceneOp::Push: {
        if (scene->isRunning() || std::find(_sceneStack.begin(), _sceneStack.end(), scene) != _sceneStack.end()) {
            ENGINE_ASSERT(false, "pushScene: the scene is already on the stack");
            return;
        }
        _ended = false;
        Scene* covered = _sceneStack.empty() ? nullptr : _sceneStack.back();
        auto* transition = dynamic_cast<TransitionScene*>(scene);
        Scene* incoming = transition != nullptr ? transition->getInScene() : scene;
        incoming->retain();
        _sceneStack.push_back(incoming);
        if (transition != nullptr) {
            startTransition(transition, covered, false);
        } else {
            if (covered != nullptr && covered->isRunning()) {
                covered->onExit();
            }
            enterScene(scene);
        }
        break;
    }
    case SceneOp::Replace: {
        if (_sceneStack.empty()) {
            apply(SceneOp::Push, scene);
            return;
        }
        auto* transition = dynamic_cast<TransitionScene*>(scene);
        Scene* incoming = transition != nullptr ? transition->getInScene() : scene;
        Scene* outgoing = _sceneStack.back();
        if (incoming == outgoing) {
            return;
        }
        incoming->retain();
        _sceneStack.back() = incoming;
        RefPtr<Scene> keepOutgoing(outgoing);
        outgoing->release(); // the stack's reference
        if (transition != nullptr) {
            startTransition(transition, outgoing, true);
        } else {
            exitAndCleanup(outgoing);
            enterScene(scene);
        }
        break;
    }
    case SceneOp::Pop: {
        if (_sceneStack.size() <= 1) {
            // The bottom scene is home: leaving the game is end()'s job, never a back button's.
            PlatformLog::write(PlatformLog::Warn, "Director", "popScene: the last scene stays; end() quits");
            return;
        }
        const RefPtr<Scene> popped = retireTopScene();
        enterScene(_sceneStack.back());
        break;
    }
    case SceneOp::PopToRoot: {
        if (_sceneStack.size() <= 1) {
            return;
        }
        while (_sceneStack.size() > 1) {
            retireTopScene();
        }
        enterScene(_sceneStack.back());
        break;
    }
    case SceneOp::End:
        endNow();
        break;
    }
}

void Director::startTransition(TransitionScene* transition, Scene* outScene, bool replacing)
{
    transition->retain();
    _transition = transition;
    _transitionReplaces = replacing;
    transition->begin(outScene);
    // No touches while the scenes change; fingers down are cancelled.
    _touchInput.cancelAll();
    _touchInput.setIgnoring(true);

    setRunningScene(transition);
    transition->onEnter();
    transition->getInScene()->onEnter();
}

void Director::finishTransition()
{
    TransitionScene* transition = _transition;
    if (transition == nullptr) {
        return;
    }
    _transition = nullptr;
    RefPtr<TransitionScene> keep(transition);
    transition->release();

    if (Scene* outScene = transition->getOutScene()) {
        if (outScene->isRunning()) {
            outScene->onExit();
        }
        if (_transitionReplaces) {
            outScene->cleanup();
        }
    }
    transition->onExit();
    transition->cleanup();

    setRunningScene(transition->getInScene());
    transition->finish();
    holdTouchesWhileChanging();
}

void Director::endNow()
{
    if (_transition != nullptr) {
        finishTransition();
    }
    std::vector<Scene*> stack;
    stack.swap(_sceneStack);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        exitAndCleanup(*it);
    }
    for (Scene* scene : stack) {
        scene->release();
    }
    if (_runningScene != nullptr) {
        Scene* running = _runningScene;
        _runningScene = nullptr;
        if (running->isRunning()) {
            running->onExit();
        }
        running->release();
    }
    _touchInput.reset();
    _ended = true;
}

// --- Frame ----------------------------------------------------------------------------------

void Director::setAnimationInterval(float seconds)
{
    if (seconds > 0.0f) {
        _animationInterval = seconds;
    }
}

void Director::stepFrame(float dt)
{
    if (!(dt >= 0.0f)) {
        dt = 0.0f;
    }
    _deltaTime = dt;
    _scheduler.beginFrame();

    MainThreadQueue::getInstance()->drain();                       // 1
    if (_inputPoller) {                                             // 2
        _inputPoller();
    }
    const bool running = _animating && !_ended;
    if (running && !_paused) {
        _actionManager.update(dt);                                  // 3
        _scheduler.update(dt);                                      // 4, 5
        if (_runningScene != nullptr) {
            _runningScene->stepPhysics(dt);                         // 6
        }
    }
    // A scene change is not game time: pausing the game during one (a popup that pauses
    // from the incoming scene's onEnter) must not leave it, and the touches it blocks, stuck.
    if (running && _transition != nullptr) {
        _transition->advance(dt);
    }
    if (_transition != nullptr && _transition->isFinished()) {     // 7
        finishTransition();
    }
    applyPendingOps();
    if (running && !_ended) {
        drawFrame();                                                // 8
        if (_afterDrawFunction) {                                   // 9
            _afterDrawFunction();
        }
    }
    AutoreleasePool::getInstance()->drain();                        // 10
    ++_frameCount;
    _totalTime += dt;
}

void Director::drawFrame()
{
    if (_runningScene == nullptr) {
        return;
    }
    RefPtr<Scene> keep(_runningScene);
    if (_drawFunction) {
        _drawFunction(_runningScene);
    } else {
        _runningScene->visit(_renderer, AffineTransform::identity(), 0);
    }
}

// --- View and sizes ---------------------------------------------------------------------------

void Director::setView(View* view)
{
    if (view == _view) {
        return;
    }
    if (view != nullptr) {
        view->retain();
    }
    if (_view != nullptr) {
        _view->release();
    }
    _view = view;
}

Size Director::getWinSize() const
{
    return _view != nullptr ? _view->getDesignResolutionSize() : Size(DEFAULT_DESIGN_WIDTH, DEFAULT_DESIGN_HEIGHT);
}

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const
{
    return _view != nullptr ? _view->getVisibleSize() : Size(DEFAULT_DESIGN_WIDTH, DEFAULT_DESIGN_HEIGHT);
}

Vec2 Director::getVisibleOrigin() const { return _view != nullptr ? _view->getVisibleOrigin() : Vec2(); }

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::setContentScaleFactor(float scale)
{
    if (scale > 0.0f) {
        _contentScaleFactor = scale;
    }
}

void Director::reset()
{
    for (PendingOp& op : _pending) {
        if (op.scene != nullptr) {
            op.scene->release();
        }
    }
    _pending.clear();
    endNow();
    // The scenes and whatever else only the pool still holds go first, while the listeners,
    // timers and actions their destructors take back are still there to take.
    AutoreleasePool::getInstance()->drain();
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _eventDispatcher.removeAllEventListeners();
    _touchInput.reset();
    _touchInput.setIgnoring(false);
    AutoreleasePool::getInstance()->drain();
    _paused = false;
    _animating = true;
    _ended = false;
    _animationInterval = 1.0f / 60.0f;
    _contentScaleFactor = 1.0f;
    _deltaTime = 0.0f;
    _frameCount = 0;
    _totalTime = 0.0;
    _renderer = nullptr;
    _drawFunction = nullptr;
    _afterDrawFunction = nullptr;
    _inputPoller = nullptr;
}

} // namespace engine
