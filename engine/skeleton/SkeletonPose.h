#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlasData.h"

#include <vector>

namespace engine {

// A bone's pose: its local values and, after updateWorldTransforms(), its transform into
// skeleton space: p' = (a * x + b * y + worldX, c * x + d * y + worldY).
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float worldX = 0.0f, worldY = 0.0f;

    Vec2 toSkeleton(const Vec2& local) const
    {
        return Vec2(a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY);
    }
    // Direction of the bone's x axis in skeleton space, degrees counter-clockwise.
    float worldRotation() const;
};

// One image to draw: corners bottom-left, bottom-right, top-right, top-left in skeleton
// space (y up), with their texture coordinates on the page (0..1, v down).
struct SkeletonQuad {
    int slot = 0;
    int page = 0;
    Vec2 corners[4];
    Vec2 uvs[4];
    Color4F color;
};

// The pose of a skeleton at a moment of an animation.
class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetupPose();
    // Poses the animated bones at `time` seconds (looping over the animation's duration when
    // loop is set; else holding the last key). Bones without keys keep their current values.
    void apply(const AnimationData& animation, float time, bool loop);
    void updateWorldTransforms();

    const std::vector<BonePose>& bones() const { return _bones; }

    // Region attachments of the slots in draw order. pageSizes: the pages' pixel sizes (an
    // atlas page of size 0 takes the image's). Attachments without a region are skipped.
    std::vector<SkeletonQuad> quads(const TextureAtlasData& atlas, const std::vector<std::pair<int, int>>& pageSizes) const;

private:
    const SkeletonData& _data;
    std::vector<BonePose> _bones;
};

} // namespace engine
