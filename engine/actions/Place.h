#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the node to a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 _position;
};

} // namespace engine
