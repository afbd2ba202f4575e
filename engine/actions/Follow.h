#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// Keeps the followed node at the screen centre by moving the target (a camera on a layer).
// With a boundary rectangle (the world's extent) the target moves only as far as keeps the
// rectangle covering the screen; when the rectangle is no larger than the screen nothing moves.
// Subclasses override `step` for other follow rules. Runs until the followed node leaves the
// running scene.
class Follow : public Action {
public:
    static Follow* create(Node* followedNode, const Rect& boundary = Rect::zero());

    ~Follow() override;

    bool initWithTarget(Node* followedNode, const Rect& boundary);

    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Follow* clone() const override;
    Follow* reverse() const override;

    Node* getFollowedNode() const { return _followedNode; }
    bool isBoundarySet() const { return _boundarySet; }

protected:
    Follow() = default;

    Node* _followedNode = nullptr; // retained
    Rect _worldRect;
    bool _boundarySet = false;
    bool _boundaryFullyCovered = false;
    Vec2 _halfScreenSize;
    float _leftBoundary = 0.0f;
    float _rightBoundary = 0.0f;
    float _topBoundary = 0.0f;
    float _bottomBoundary = 0.0f;
};

} // namespace engine
