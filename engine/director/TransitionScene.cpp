/*
 * Holds two scenes while one replaces the other, and draws the outgoing one first so the incoming
 * one lies on top. `begin` takes the outgoing scene and restarts the clock, `advance` moves the
 * clock, and `finish` lets the outgoing scene go. The incoming scene is retained from
 * initialisation until the transition is destroyed. The sliding variant derives its picture from
 * the progress alone.
 */
#include "engine/director/TransitionScene.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* inScene)
{
    auto* transition = new (std::nothrow) TransitionScene();
    if (transition != nullptr && transition->initWithDuration(duration, inScene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene)
{
    // A transition into itself is refused, as it would retain itself and never be freed. Nothing
    // has been retained yet when this fails.
    if (inScene == nullptr || inScene == this || !Scene::init()) {
        return false;
    }
    _duration = std::max(0.0f, duration);
    inScene->retain();
    _inScene = inScene;
    return true;
}

TransitionScene::~TransitionScene()
{
    if (_outScene != nullptr) {
        _outScene->release();
    }
    if (_inScene != nullptr) {
        _inScene->release();
    }
}

// Clamped because `_elapsed` may run past the duration; a zero duration counts as complete and
// avoids the division.
float TransitionScene::getProgress() const
{
    if (_duration <= 0.0f) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
}

// The small tolerance absorbs rounding in the summed steps: 0.4999995 s of a 0.5 s transition
// already counts as finished.
bool TransitionScene::isFinished() const { return _elapsed + 1e-6 >= _duration; }

void TransitionScene::begin(Scene* outScene)
{
    // Retained before the old one is released, so passing the same scene again cannot free it in
    // between.
    if (outScene != nullptr) {
        outScene->retain();
    }
    if (_outScene != nullptr) {
        _outScene->release();
    }
    _outScene = outScene;
    _elapsed = 0.0;
}

void TransitionScene::advance(float dt) { _elapsed += dt; }

void TransitionScene::finish()
{
    if (_outScene != nullptr) {
        Scene* out = _outScene;
        // Cleared before the release, so code run by the scene's destruction no longer finds it
        // here. A second call does nothing.
        _outScene = nullptr;
        out->release();
    }
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (_outScene != nullptr) {
        _outScene->visit(renderer, parentTransform, parentFlags);
    }
    if (_inScene != nullptr) {
        _inScene->visit(renderer, parentTransform, parentFlags);
    }
}

// Both scenes keep simulating while the transition runs.
void TransitionScene::stepPhysics(float dt)
{
    if (_outScene != nullptr) {
        _outScene->stepPhysics(dt);
    }
    if (_inScene != nullptr) {
        _inScene->stepPhysics(dt);
    }
}

MoveInFromBottomTransition* MoveInFromBottomTransition::create(float duration, Scene* inScene)
{
    auto* transition = new (std::nothrow) MoveInFromBottomTransition();
    if (transition != nullptr && transition->initWithDuration(duration, inScene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

Vec2 MoveInFromBottomTransition::getInSceneOffset() const
{
    const float height = Director::getInstance()->getWinSize().height;
    // With a height of 640 the offset goes from -640 at the start through -480 at a quarter to 0
    // at the end.
    return Vec2(0.0f, -height * (1.0f - getProgress()));
}

void MoveInFromBottomTransition::visit(Renderer* renderer, const AffineTransform& parentTransform,
                                       std::uint32_t parentFlags)
{
    if (getOutScene() != nullptr) {
        getOutScene()->visit(renderer, parentTransform, parentFlags);
    }
    const Vec2 offset = getInSceneOffset();
    const AffineTransform moved = parentTransform * AffineTransform::translation(offset.x, offset.y);
    if (getInScene() != nullptr) {
        // The offset changes as the transition advances, so the scene is told that its transform
        // is dirty even if the parent's is not.
        getInScene()->visit(renderer, moved, parentFlags | VisitFlags::TransformDirty);
    }
}

RadialProgressTransition* RadialProgressTransition::create(float duration, Scene* inScene, Direction direction)
{
    auto* transition = new (std::nothrow) RadialProgressTransition();
    if (transition != nullptr && transition->initWithDuration(duration, inScene)) {
        transition->_direction = direction;
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

} // namespace engine
