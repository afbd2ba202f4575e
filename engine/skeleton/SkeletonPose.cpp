/*
 * Computes bone transforms for a moment of an animation and builds the textured quads that show
 * them. The calls build on each other: setToSetupPose() fills the local values, apply() overwrites
 * those with keys in effect, updateWorldTransforms() derives the world values, and quads() reads
 * these. Skipping the third step leaves quads() with the previous transforms. The skeleton data is
 * held by reference and must outlive the pose, and a bone has the same index in both.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>

namespace engine {

namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;

// Index of the key in effect at t: the last whose time is not after t; -1 before the first.
int keyAt(const std::vector<Keyframe>& keys, float t)
{
    // The scan stops at the first later key, so keys must be sorted by time. For keys at 0, 1 and
    // 1 with t = 1 the result is 2: of equal times the last wins.
    int found = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time > t)
            break;
        found = static_cast<int>(i);
    }
    return found;
}

// How far t lies from key i to key i + 1 (0 for a stepped key or the last key).
float progress(const std::vector<Keyframe>& keys, int i, float t)
{
    if (i + 1 >= static_cast<int>(keys.size()) || keys[i].curve == CurveType::Stepped)
        return 0.0f;
    const float span = keys[i + 1].time - keys[i].time;
    // Keys at 1 and 3 with t = 1.5 give 0.25. Two keys at the same time would divide by zero,
    // hence the test.
    return span > 0.0f ? (t - keys[i].time) / span : 0.0f;
}

// fmod keeps the sign of its argument, so both ends need a correction: 350 becomes -10 and -270
// becomes 90.
float wrapDegrees(float angle)
{
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f)
        angle -= 360.0f;
    if (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

} // namespace

float BonePose::worldRotation() const
{
    // (a, c) is where the bone's x axis points after all parents are applied; the result lies
    // between -180 and 180.
    return std::atan2(c, a) / DegreesToRadians;
}

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(data)
    , _bones(data.bones.size())
{
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setToSetupPose()
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& setup = _data.bones[i];
        BonePose& pose = _bones[i];
        pose.x = setup.x;
        pose.y = setup.y;
        pose.rotation = setup.rotation;
        pose.scaleX = setup.scaleX;
        pose.scaleY = setup.scaleY;
    }
}

void SkeletonPose::apply(const AnimationData& animation, float time, bool loop)
{
    float t = time;
    if (loop && animation.duration > 0.0f) {
        t = std::fmod(time, animation.duration);
        // A negative time gives a negative remainder: -0.5 with a duration of 2 becomes 1.5.
        if (t < 0.0f)
            t += animation.duration;
    }
    for (const BoneTimeline& timeline : animation.bones) {
        if (timeline.bone < 0 || timeline.bone >= static_cast<int>(_bones.size()))
            continue;
        const BoneData& setup = _data.bones[static_cast<std::size_t>(timeline.bone)];
        BonePose& pose = _bones[static_cast<std::size_t>(timeline.bone)];

        // Before its first key a timeline changes nothing, so the value from before the call
        // stays. Rotation and translation keys are added to the set-up values, while scale keys
        // multiply them.
        if (int i = keyAt(timeline.rotate, t); i >= 0) {
            const auto& keys = timeline.rotate;
            float angle = keys[i].a;
            const float f = progress(keys, i, t);
            // A positive fraction also guarantees that key i + 1 exists. Half way from 350 to 10,
            // the difference of -340 wraps to 20 and the angle is 360, not 180.
            if (f > 0.0f)
                angle += wrapDegrees(keys[i + 1].a - keys[i].a) * f; // the short way round
            pose.rotation = setup.rotation + angle;
        }
        if (int i = keyAt(timeline.translate, t); i >= 0) {
            const auto& keys = timeline.translate;
            const float f = progress(keys, i, t);
            // With a fraction of 0 there may be no next key, so the key stands in for it and the
            // difference is zero.
            const Keyframe& next = keys[f > 0.0f ? i + 1 : i];
            pose.x = setup.x + keys[i].a + (next.a - keys[i].a) * f;
            pose.y = setup.y + keys[i].b + (next.b - keys[i].b) * f;
        }
        if (int i = keyAt(timeline.scale, t); i >= 0) {
            const auto& keys = timeline.scale;
            const float f = progress(keys, i, t);
            const Keyframe& next = keys[f > 0.0f ? i + 1 : i];
            // A set-up scale of 2 with a key of 1.5 gives 3.
            pose.scaleX = setup.scaleX * (keys[i].a + (next.a - keys[i].a) * f);
            pose.scaleY = setup.scaleY * (keys[i].b + (next.b - keys[i].b) * f);
        }
    }
}

// One forward pass is enough only if each parent stands before its children in the bone list; a
// child placed earlier would be combined with its parent's old transform.
void SkeletonPose::updateWorldTransforms()
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        BonePose& pose = _bones[i];
        const float r = pose.rotation * DegreesToRadians;
        // Scale is applied before rotation. With a rotation of 90 and scaleX 2, la is 0 and lc is
        // 2: the x axis points up at double length.
        const float la = std::cos(r) * pose.scaleX;
        const float lb = -std::sin(r) * pose.scaleY;
        const float lc = std::sin(r) * pose.scaleX;
        const float ld = std::cos(r) * pose.scaleY;
        const int parent = _data.bones[i].parent;
        if (parent < 0) {
            pose.a = la;
            pose.b = lb;
            pose.c = lc;
            pose.d = ld;
            pose.worldX = pose.x;
            pose.worldY = pose.y;
            continue;
        }
        const BonePose& p = _bones[static_cast<std::size_t>(parent)];
        pose.a = p.a * la + p.b * lc;
        pose.b = p.a * lb + p.b * ld;
        pose.c = p.c * la + p.d * lc;
        pose.d = p.c * lb + p.d * ld;
        // The position goes through the parent's transform only, so a bone's own rotation and
        // scale never shift its origin.
        pose.worldX = p.a * pose.x + p.b * pose.y + p.worldX;
        pose.worldY = p.c * pose.x + p.d * pose.y + p.worldY;
    }
}

std::vector<SkeletonQuad> SkeletonPose::quads(const TextureAtlasData& atlas,
                                              const std::vector<std::pair<int, int>>& pageSizes) const
{
    std::vector<SkeletonQuad> out;
    for (std::size_t s = 0; s < _data.slots.size(); ++s) {
        const SlotData& slot = _data.slots[s];
        if (slot.attachment.empty())
            continue;
        const RegionAttachment* att = _data.defaultSkin.find(static_cast<int>(s), slot.attachment);
        if (!att)
            continue;
        const AtlasRegion* region = atlas.findRegion(att->path);
        // The original size is a divisor below, so it must be positive.
        if (!region || region->originalWidth <= 0 || region->originalHeight <= 0)
            continue;
        // An unknown page index leaves both sizes at 0, and the test below then skips the slot
        // just as for a page of no size.
        int pageW = 0;
        int pageH = 0;
        if (region->page >= 0 && static_cast<std::size_t>(region->page) < pageSizes.size()) {
            pageW = pageSizes[static_cast<std::size_t>(region->page)].first;
            pageH = pageSizes[static_cast<std::size_t>(region->page)].second;
        }
        if (pageW <= 0 || pageH <= 0)
            continue;

        // The attachment's width and height span the untrimmed image; the trimmed part sits
        // at its offset inside it.
        const float sx = att->width / static_cast<float>(region->originalWidth) * att->scaleX;
        const float sy = att->height / static_cast<float>(region->originalHeight) * att->scaleY;
        // For a width of 100, an original width of 50 and scaleX 1, sx is 2. A trimmed part 40
        // wide at offset 5 then runs from -50 + 10 = -40 to 40.
        const float left = -att->width / 2.0f * att->scaleX + region->offsetX * sx;
        const float bottom = -att->height / 2.0f * att->scaleY + region->offsetY * sy;
        const float right = left + region->width * sx;
        const float top = bottom + region->height * sy;
        const float r = att->rotation * DegreesToRadians;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        const Vec2 local[4] = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};

        const BonePose& bone = _bones[static_cast<std::size_t>(slot.bone)];
        SkeletonQuad quad;
        quad.slot = static_cast<int>(s);
        quad.page = region->page;
        // Each corner is turned and moved by the attachment's own placement first, then carried
        // into skeleton space by the bone.
        for (int i = 0; i < 4; ++i) {
            const Vec2 inBone(att->x + local[i].x * cs - local[i].y * sn, att->y + local[i].x * sn + local[i].y * cs);
            quad.corners[i] = bone.toSkeleton(inBone);
        }
        const float u = static_cast<float>(region->x) / pageW;
        const float v = static_cast<float>(region->y) / pageH;
        const float u2 = static_cast<float>(region->x + region->packedWidth()) / pageW;
        const float v2 = static_cast<float>(region->y + region->packedHeight()) / pageH;
        // A 40 x 10 image covers 10 x 40 here, so its bottom edge, corners 0 to 1, runs down the
        // left side of that area.
        if (region->rotated) {
            // Turned clockwise on the page: the image's top edge lies along the page's right.
            quad.uvs[0] = Vec2(u, v);
            quad.uvs[1] = Vec2(u, v2);
            quad.uvs[2] = Vec2(u2, v2);
            quad.uvs[3] = Vec2(u2, v);
        } else {
            // v grows downwards on the page, so the bottom corners take the larger value, v2.
            quad.uvs[0] = Vec2(u, v2);
            quad.uvs[1] = Vec2(u2, v2);
            quad.uvs[2] = Vec2(u2, v);
            quad.uvs[3] = Vec2(u, v);
        }
        quad.color = Color4F(slot.color.r * att->color.r, slot.color.g * att->color.g, slot.color.b * att->color.b,
                             slot.color.a * att->color.a);
        out.push_back(quad);
    }
    return out;
}

} // namespace engine
