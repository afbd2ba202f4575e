#pragma once

#include "engine/actions/ActionInterval.h"

#include <functional>

namespace engine {

// Runs an interval action along a curve of its time: the inner action sees curve(t).
class ActionEase : public ActionInterval {
public:
    using Curve = std::function<float(float)>;

    // Null inner action gives null.
    static ActionEase* create(ActionInterval* action, Curve curve, Curve reverseCurve);

    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override;
    // The reversed inner action along the mirrored curve.
    ActionEase* reverse() const override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    bool initWithAction(ActionInterval* action, Curve curve, Curve reverseCurve);

    ActionInterval* _inner = nullptr; // retained
    Curve _curve;
    Curve _reverseCurve;
};

// The usual curves. Back: overshoots backwards first (in) or past the end (out).
namespace Ease {
float backIn(float t);
float backOut(float t);
float quadIn(float t);
float quadOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
} // namespace Ease

ActionEase* EaseBackIn(ActionInterval* action);
ActionEase* EaseBackOut(ActionInterval* action);
ActionEase* EaseSineIn(ActionInterval* action);
ActionEase* EaseSineOut(ActionInterval* action);
ActionEase* EaseSineInOut(ActionInterval* action);
// t to the power `rate` (in), its mirror (out), and the two halves (in-out).
ActionEase* EaseIn(ActionInterval* action, float rate);
ActionEase* EaseOut(ActionInterval* action, float rate);
ActionEase* EaseInOut(ActionInterval* action, float rate);

} // namespace engine
