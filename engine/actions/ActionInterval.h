#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that runs over its duration. Subclasses implement `update(t)` with t going from
// 0 to 1; custom actions (the game's screen shake) derive from it. A zero duration applies the
// whole change on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    // Lets several frames of a fixed dt add up to the duration despite float rounding.
    static constexpr double TIME_TOLERANCE = 1e-6;

    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    double getElapsed() const { return _elapsed; }

    // A custom action need not say how to copy or reverse itself (the game's shake does
    // neither): by default it has no copy and no reverse (a debug build stops, a release build
    // gets null).
    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;

    double _elapsed = 0.0;
    bool _done = false;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

    bool _done = false;
};

} // namespace engine
