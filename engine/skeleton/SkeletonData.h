#pragma once

#include "engine/base/Color.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A skeleton as loaded from its JSON file, lengths already multiplied by the load scale.
// Angles are degrees counter-clockwise (y up), as skeleton files store them.

struct BoneData {
    std::string name;
    int parent = -1; // index of the parent bone, -1 for the root
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the set-up pose; empty: nothing
    Color4F color;
};

// An image fixed to a bone: a rectangle of width x height centred on (x, y) in the bone's
// space, turned and scaled; "path" names the atlas region (the attachment's own name unless
// the file gives another).
struct RegionAttachment {
    std::string name;
    std::string path;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color4F color;
};

struct SkinData {
    std::string name;
    // (slot index, attachment name) -> attachment. Only region attachments are kept.
    std::map<std::pair<int, std::string>, RegionAttachment> attachments;

    const RegionAttachment* find(int slot, const std::string& name) const
    {
        auto it = attachments.find({slot, name});
        return it == attachments.end() ? nullptr : &it->second;
    }
};

enum class CurveType { Linear, Stepped };

// One key of a bone timeline: rotate uses a (degrees), translate and scale use a and b (x, y).
// Curves other than stepped are followed linearly.
struct Keyframe {
    float time = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    CurveType curve = CurveType::Linear;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe> rotate;
    std::vector<Keyframe> translate;
    std::vector<Keyframe> scale;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f; // time of the last key of any timeline
    std::vector<BoneTimeline> bones;
};

struct SkeletonData {
    std::vector<BoneData> bones; // parents before their children
    std::vector<SlotData> slots; // in draw order, back to front
    SkinData defaultSkin;
    std::vector<AnimationData> animations;

    int findBone(const std::string& name) const
    {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
    int findSlot(const std::string& name) const
    {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
    const AnimationData* findAnimation(const std::string& name) const
    {
        for (const AnimationData& a : animations)
            if (a.name == name)
                return &a;
        return nullptr;
    }
};

} // namespace engine
