#pragma once

#include "engine/actions/ActionInterval.h"

#include <functional>

namespace engine {

// Runs a function once, on the main thread, when reached (in a sequence: in order).
class Call : public ActionInstant {
public:
    static Call* create(std::function<void()> function);

    void update(float t) override;
    Call* clone() const override;
    Call* reverse() const override;

private:
    std::function<void()> _function;
};

} // namespace engine
