// JumpBy and JumpTo.
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return createWith<JumpBy>([&](JumpBy& action) { return action.initWithJump(duration, delta, height, jumps); });
}

bool JumpBy::initWithJump(float duration, const Vec2& delta, float height, int jumps)
{
    _delta = delta;
    _height = height;
    // A negative count becomes 0, which keeps the phase at 0 and leaves a straight move without
    // hops.
    _jumps = std::max(0, jumps);
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void JumpBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Adds whatever moved the node since the last update to the start, so that movement is kept
    // instead of overwritten.
    if (_relative) {
        _start += _target->getPosition() - _previous;
    }
    // With 2 jumps, t = 0.25 gives phase 0.5 and a lift equal to the full height; at t = 1 the
    // phase wraps to 0, so the node ends on the ground line.
    const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float lift = _height * 4.0f * phase * (1.0f - phase);
    const Vec2 position = _start + _delta * t + Vec2(0.0f, lift);
    _target->setPosition(position);
    _previous = position;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

// Only the offset is negated; the height keeps its sign, so the hops still rise the same way.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return createWith<JumpTo>([&](JumpTo& action) {
        action._end = position;
        // An absolute target must be reached exactly, so outside movement is not added. The empty
        // offset passed below is replaced at the start.
        action._relative = false;
        return action.initWithJump(duration, Vec2(), height, jumps);
    });
}

void JumpTo::startWithTarget(Node* target)
{
    // Must come first, since it reads the start position from which the offset is worked out.
    JumpBy::startWithTarget(target);
    _delta = _end - _start;
}

JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

JumpTo* JumpTo::reverse() const
{
    ENGINE_ASSERT(false, "JumpTo has no reverse");
    return nullptr;
}

} // namespace engine
