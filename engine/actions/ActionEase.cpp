/*
 * Wraps an interval action so that its progress follows a curve. The wrapper keeps the time
 * itself: the inherited step calls update(t), which passes curve(t) to the inner action's update,
 * so the inner action's own step is not used. Each wrapper also carries the curve for its reverse,
 * and the factory functions at the end pair the two.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

// Turns the curve by 180 degrees around its middle: for t * t, 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
ActionEase::Curve mirrored(ActionEase::Curve curve)
{
    return [curve](float t) { return 1.0f - curve(1.0f - t); };
}
} // namespace

namespace Ease {
// Negative at first: t = 0.5 gives about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float backOut(float t)
{
    const float u = t - 1.0f;
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}
float quadIn(float t) { return t * t; }
float quadOut(float t) { return -t * (t - 2.0f); }
float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float sineOut(float t) { return std::sin(t * kPi / 2.0f); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }
} // namespace Ease

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, Curve reverseCurve)
{
    return createWith<ActionEase>([&](ActionEase& ease) {
        return ease.initWithAction(action, std::move(curve), std::move(reverseCurve));
    });
}

bool ActionEase::initWithAction(ActionInterval* action, Curve curve, Curve reverseCurve)
{
    if (action == nullptr || !curve) {
        return false;
    }
    action->retain();
    _inner = action;
    _curve = std::move(curve);
    // Reads _curve, since the curve parameter has just been moved from.
    _reverseCurve = reverseCurve ? std::move(reverseCurve) : mirrored(_curve);
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action gets its target here, as update needs it there.
    _inner->startWithTarget(target);
}

// The end is pinned to exactly 1, so rounding in a curve cannot leave the inner action short.
// Before that, the back curves can pass values outside 0 to 1.
void ActionEase::update(float t) { _inner->update(t >= 1.0f ? 1.0f : _curve(t)); }

void ActionEase::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

ActionEase* ActionEase::clone() const { return create(_inner->clone(), _curve, _reverseCurve); }

ActionEase* ActionEase::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The two curves change places, so reversing twice brings back the first.
    return reversed != nullptr ? create(reversed, _reverseCurve, _curve) : nullptr;
}

ActionEase* EaseBackIn(ActionInterval* action) { return ActionEase::create(action, Ease::backIn, Ease::backOut); }
ActionEase* EaseBackOut(ActionInterval* action) { return ActionEase::create(action, Ease::backOut, Ease::backIn); }
ActionEase* EaseSineIn(ActionInterval* action) { return ActionEase::create(action, Ease::sineIn, Ease::sineOut); }
ActionEase* EaseSineOut(ActionInterval* action) { return ActionEase::create(action, Ease::sineOut, Ease::sineIn); }
ActionEase* EaseSineInOut(ActionInterval* action)
{
    return ActionEase::create(action, Ease::sineInOut, Ease::sineInOut);
}

ActionEase* EaseIn(ActionInterval* action, float rate)
{
    auto in = [rate](float t) { return std::pow(t, rate); };
    // With no reverse curve given, initWithAction mirrors this one.
    return ActionEase::create(action, in, nullptr);
}

ActionEase* EaseOut(ActionInterval* action, float rate)
{
    // Undoes the EaseIn curve: with rate 2, 0.25 gives 0.5.
    auto out = [rate](float t) { return std::pow(t, 1.0f / rate); };
    return ActionEase::create(action, out, nullptr);
}

ActionEase* EaseInOut(ActionInterval* action, float rate)
{
    auto inOut = [rate](float t) {
        const float u = t * 2.0f;
        // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; this symmetry lets the curve
        // serve as its own reverse.
        return u < 1.0f ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate);
    };
    return ActionEase::create(action, inOut, inOut);
}

} // namespace engine
