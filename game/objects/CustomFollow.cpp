/*
 * Moves the action's target, usually a level layer, opposite to the followed node so that the node
 * appears at the middle of the screen. CustomFollow recomputes that position on each step and can
 * hold it on one axis or inside a rectangle. CustomFollowWithinDistanceCenter instead remembers an
 * anchor and the last wanted position, and moves the target once the two have drifted apart.
 */
#include "game/objects/CustomFollow.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace {

// std::clamp needs its lower bound first, so the bounds are sorted: clamping 50 between 0 and -300
// gives 0.
float clampBetween(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

} // namespace

CustomFollow* CustomFollow::make(engine::Node* followedNode, CustomFollowType type, const engine::Rect& rect)
{
    return engine::createProtected<CustomFollow>([&](CustomFollow& follow) {
        // The base gets a zero rectangle because the caller's one is not a limit for the camera;
        // it is kept as the zone in which step leaves the target alone.
        if (!follow.initWithTarget(followedNode, engine::Rect::zero())) return false;
        follow._type = type;
        follow._marginRect = rect;
        return true;
    });
}

CustomFollow* CustomFollow::create(engine::Node* followedNode)
{
    return make(followedNode, CustomFollowType::kCustomFollowNone, engine::Rect::zero());
}

CustomFollow* CustomFollow::create(engine::Node* followedNode, CustomFollowType type)
{
    return make(followedNode, type, engine::Rect::zero());
}

CustomFollow* CustomFollow::create(engine::Node* followedNode, const engine::Rect& worldRect)
{
    return make(followedNode, CustomFollowType::kCustomFollowNone, worldRect);
}

CustomFollow* CustomFollow::clone() const { return make(_followedNode, _type, _marginRect); }

void CustomFollow::step(float)
{
    if (_target == nullptr || _followedNode == nullptr) return;
    engine::Vec2 p;
    if (_boundarySet) {
        if (_boundaryFullyCovered) return;
        p = _halfScreenSize - _followedNode->getPosition();
        p = engine::Vec2(clampBetween(p.x, _leftBoundary, _rightBoundary), clampBetween(p.y, _bottomBoundary, _topBoundary));
    } else {
        // A position is relative to the node's parent, while the margin rectangle is in world
        // space, so it is converted before the test.
        const engine::Vec2 world = _followedNode->getParent() != nullptr
            ? _followedNode->getParent()->convertToWorldSpace(_followedNode->getPosition())
            : _followedNode->getPosition();
        if (_marginRect.containsPoint(world)) return;
        // With a half screen of (480, 320) and the node at (1000, 500), the target goes to (-520,
        // -180).
        p = _halfScreenSize - _followedNode->getPosition();
    }
    // The axis that is not followed keeps the target's present value.
    if (_type == CustomFollowType::kCustomFollowXOnly) p.y = _target->getPositionY();
    if (_type == CustomFollowType::kCustomFollowYOnly) p.x = _target->getPositionX();
    _target->setPosition(p);
}

CustomFollowWithinDistanceCenter* CustomFollowWithinDistanceCenter::create(engine::Node* followedNode)
{
    return create(followedNode, engine::Rect::zero());
}

CustomFollowWithinDistanceCenter* CustomFollowWithinDistanceCenter::create(engine::Node* followedNode,
                                                                           const engine::Rect& boundary)
{
    return engine::createProtected<CustomFollowWithinDistanceCenter>(
        [&](CustomFollowWithinDistanceCenter& follow) { return follow.initWithTarget(followedNode, boundary); });
}

CustomFollowWithinDistanceCenter* CustomFollowWithinDistanceCenter::clone() const
{
    // The anchor is not copied, so a clone settles afresh on its first step.
    return create(_followedNode, _worldRect);
}

void CustomFollowWithinDistanceCenter::step(float)
{
    if (_target == nullptr || _followedNode == nullptr) return;
    if (!_boundarySet) {
        _target->setPosition(_halfScreenSize - _followedNode->getPosition());
        return;
    }
    if (_boundaryFullyCovered) return;
    engine::Vec2 p = _halfScreenSize - _followedNode->getPosition();
    p = engine::Vec2(clampBetween(p.x, _leftBoundary, _rightBoundary), clampBetween(p.y, _bottomBoundary, _topBoundary));
    if (!_anchorSet) {
        _anchor = p;
        _lastClamped = p;
        _anchorSet = true;
    }
    if (_anchor.distance(p) > TrailingDistance) {
        // The anchor moves by the last step's change, not by the whole drift. With the anchor at
        // 0, a wanted x going from -100 to -130 is past 120, so the anchor goes to -30 and the
        // camera does not jump.
        _anchor = _anchor + (p - _lastClamped);
        _target->setPosition(_anchor);
    }
    // Updated on still steps too; otherwise the first move would include all the drift gathered
    // while waiting.
    _lastClamped = p;
}
