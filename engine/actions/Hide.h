#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides the node at once.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

} // namespace engine
