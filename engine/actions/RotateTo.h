#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node to an angle (degrees, clockwise) the shortest way from its rotation when the
// action starts, and ends at exactly that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    // None: a debug build stops, a release build gets null.
    RotateTo* reverse() const override;

private:
    float _end = 0.0f;
    float _start = 0.0f;
    float _turn = 0.0f;
};

} // namespace engine
