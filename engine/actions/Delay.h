#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits; in a sequence, spaces the steps.
class Delay : public ActionInterval {
public:
    static Delay* create(float duration);

    void update(float t) override;
    Delay* clone() const override;
    Delay* reverse() const override;
};

} // namespace engine
