// MoveBy and MoveTo.
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"


namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createWith<MoveBy>([&](MoveBy& action) { return action.initWithDelta(duration, delta); });
}

bool MoveBy::initWithDelta(float duration, const Vec2& delta)
{
    _delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void MoveBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Example: an offset of 10 has brought the node from 0 to 5 when something else adds 3. The
    // start becomes 3, and the move ends at 13, keeping both shares.
    if (_relative) {
        // Whatever moved the node since our last step is kept.
        _start += _target->getPosition() - _previous;
    }
    const Vec2 position = _start + _delta * t;
    _target->setPosition(position);
    // Remembers what was written here, so the next difference contains only movement from
    // elsewhere.
    _previous = position;
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createWith<MoveTo>([&](MoveTo& action) {
        action._end = position;
        // Switches off the adding of outside movement, so each update overwrites it and the node
        // still ends at the given position.
        action._relative = false;
        return action.initWithDelta(duration, Vec2());
    });
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Worked out at every start, so running the action again from another place still leads to the
    // same end.
    _delta = _end - _start;
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

MoveTo* MoveTo::reverse() const
{
    ENGINE_ASSERT(false, "MoveTo has no reverse");
    return nullptr;
}

} // namespace engine
