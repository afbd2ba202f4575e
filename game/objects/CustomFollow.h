#pragma once

#include "engine/actions/Follow.h"

#include <cstdint>

enum class CustomFollowType : std::int32_t {
    kCustomFollowNone = 0,       // both axes
    kCustomFollowXOnly = 1,      // horizontal only
    kCustomFollowYOnly = 2,      // vertical only
};

// A camera follow that can keep to one axis, and that stands still while the followed node is
// inside a world rectangle.
class CustomFollow : public engine::Follow {
public:
    static CustomFollow* create(engine::Node* followedNode);
    static CustomFollow* create(engine::Node* followedNode, CustomFollowType type);
    static CustomFollow* create(engine::Node* followedNode, const engine::Rect& worldRect);

    void step(float dt) override;
    CustomFollow* clone() const override;

protected:
    CustomFollow() = default;

private:
    static CustomFollow* make(engine::Node* followedNode, CustomFollowType type, const engine::Rect& rect);

    CustomFollowType _type = CustomFollowType::kCustomFollowNone;
    engine::Rect _marginRect;
};

// A camera follow within a boundary that stays still until the followed point has drifted 120
// units from where the camera last settled, then trails it at that distance.
class CustomFollowWithinDistanceCenter : public engine::Follow {
public:
    static constexpr float TrailingDistance = 120.0f;

    static CustomFollowWithinDistanceCenter* create(engine::Node* followedNode);
    static CustomFollowWithinDistanceCenter* create(engine::Node* followedNode, const engine::Rect& boundary);

    void step(float dt) override;
    CustomFollowWithinDistanceCenter* clone() const override;

protected:
    CustomFollowWithinDistanceCenter() = default;

private:
    engine::Vec2 _anchor;
    engine::Vec2 _lastClamped;
    bool _anchorSet = false;
};
