#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row (restarting it each time).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    unsigned int getCompletedCount() const { return _completed; }

private:
    FiniteTimeAction* _inner = nullptr; // retained
    unsigned int _times = 0;
    unsigned int _completed = 0;
    bool _innerRunning = false;
};

} // namespace engine
