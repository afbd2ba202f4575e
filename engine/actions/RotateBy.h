#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node by an angle (degrees, clockwise). Relative: turns on one node add up.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float _turn = 0.0f;
    float _start = 0.0f;
    float _previous = 0.0f;
};

} // namespace engine
