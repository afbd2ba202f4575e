// ScaleTo and ScaleBy.
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <new>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    ScaleTo* action = new (std::nothrow) ScaleTo();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_endX = scaleX;
    action->_endY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The starting scale is read here and not in create(), so changes made to the node before the
    // action starts are respected.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // At the end the target values are written directly, because the interpolation could miss them
    // by a rounding error.
    _target->setScale(t >= 1.0f ? _endX : _startX + (_endX - _startX) * t,
                      t >= 1.0f ? _endY : _startY + (_endY - _startY) * t);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

ScaleTo* ScaleTo::reverse() const
{
    ENGINE_ASSERT(false, "ScaleTo has no reverse");
    return nullptr;
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    ScaleBy* action = new (std::nothrow) ScaleBy();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_factorX = factorX;
    action->_factorY = factorY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = _previousX = target->getScaleX();
    _startY = _previousY = target->getScaleY();
}

void ScaleBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Keep whatever else scaled the node since our last step, as a factor.
    if (_previousX != 0.0f) {
        // The ratio is the outside change since the last step. With _startX 1 and _factorX 2, t =
        // 0.5 sets 1.5; if another action halves that to 0.75, _startX becomes 0.5 and the end is
        // 1. A previous scale of 0 gives no ratio, so _startX is then left alone.
        _startX *= _target->getScaleX() / _previousX;
    }
    if (_previousY != 0.0f) {
        _startY *= _target->getScaleY() / _previousY;
    }
    // The multiplier runs in a straight line from 1 to the factor: factor 3 at t = 0.5 multiplies
    // by 2.
    const float x = _startX * (1.0f + (_factorX - 1.0f) * t);
    const float y = _startY * (1.0f + (_factorY - 1.0f) * t);
    _target->setScale(x, y);
    _previousX = x;
    _previousY = y;
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

ScaleBy* ScaleBy::reverse() const
{
    // A factor of 4 reverses to 0.25. Zero has no inverse, so it is passed on as 0 to avoid an
    // infinite scale.
    return create(_duration, _factorX != 0.0f ? 1.0f / _factorX : 0.0f, _factorY != 0.0f ? 1.0f / _factorY : 0.0f);
}

} // namespace engine
