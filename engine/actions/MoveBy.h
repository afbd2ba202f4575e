#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the node by an offset. Relative moves add up: several on one node, or a move by code
// meanwhile, each keep their own share.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    bool initWithDelta(float duration, const Vec2& delta);

    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
    bool _relative = true;
};

} // namespace engine
