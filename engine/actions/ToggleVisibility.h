#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Flips the node's visibility at once.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

} // namespace engine
