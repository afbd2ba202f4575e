#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Removes the node from its parent at once (with clean-up unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    bool _cleanup = true;
};

} // namespace engine
