#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <string>

namespace engine {

// Reads a JSON skeleton: bones (parent, length, x, y, rotation, scaleX/Y), slots (bone,
// attachment, color), region attachments of the default skin (skins given as an object keyed
// by skin name or as an array of named skins), and the rotate, translate and scale timelines
// of each animation (keys by "time" with "angle"/"value", "x", "y" and "curve": "stepped";
// other curves are followed linearly). Everything else in the file (other attachment
// types, constraints, slot and draw-order timelines, events) is skipped, so those parts
// stay in the set-up pose. Lengths and positions are multiplied by scale.
//
// A file that is not JSON, lacks its bones, or refers to a bone or slot that does not exist
// fails with an error naming the file.
class SkeletonJsonReader {
public:
    static bool loadFile(const std::string& name, float scale, SkeletonData& data, std::string* error);
    static bool loadText(const std::string& json, const std::string& sourceName, float scale, SkeletonData& data,
                         std::string* error);
};

} // namespace engine
