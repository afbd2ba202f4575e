#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the node to a position, from wherever it is when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    // None: a debug build stops, a release build gets null.
    MoveTo* reverse() const override;

private:
    Vec2 _end;
};

} // namespace engine
