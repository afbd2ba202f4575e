#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Makes the node visible at once.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

} // namespace engine
