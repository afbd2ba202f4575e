#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the node to a position, from wherever it is when the action starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    // None: a debug build stops, a release build gets null.
    JumpTo* reverse() const override;

private:
    Vec2 _end;
};

} // namespace engine
