#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>
#include <vector>

namespace engine {

// One frame of a sprite sheet, in pixels of the sheet image.
struct SheetFrame {
    std::string name;
    Rect rect;            // origin top-left in the image; the size as shown, before rotation
    bool rotated = false; // stored turned 90 degrees clockwise, taking rect.height x rect.width
    Vec2 offset;          // centre of the trimmed rectangle from the centre of the original, y up
    Size sourceSize;      // the untrimmed size
};

struct SpriteSheetData {
    int format = 0;
    std::string textureFileName; // from the metadata; empty when not given
    std::vector<SheetFrame> frames; // in name order
};

// Reads the frame list of an XML property-list sprite sheet: formats 0 to 3 (keys
// "frame"/"offset"/"rotated"/"sourceSize" and "textureRect"/"spriteOffset"/
// "textureRotated"/"spriteSourceSize"), metadata "textureFileName". A file that is not a
// property list, lacks the frames dictionary, holds a frame without a usable rectangle or
// holds geometry that is malformed or not finite ("nan", "inf", {4,4e300}, a <real> of 1e39)
// fails with an error naming the file.
class SpriteSheetParser {
public:
    static bool parse(const std::string& xml, const std::string& fileName, SpriteSheetData& out,
                      std::string& error);
};

} // namespace engine
