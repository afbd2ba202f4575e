/*
 * Converts a property-list sprite sheet into plain sheet data, or gives an error text that names
 * the file and, where one is at fault, the frame. The document is read into a dictionary, the
 * optional metadata supplies the format and texture name, and readFrame then reads each frame's
 * dictionary. The layout of a frame is chosen by the keys it has, not by the declared format
 * number. The first bad frame ends the parse, and the output may by then hold earlier frames, so
 * it is meant for use only after a true result.
 */
#include "engine/scene/SpriteSheetParser.h"

#include "engine/base/GeometryText.h"
#include "engine/base/Value.h"
#include "engine/platform/PropertyListReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

bool isDict(const Value& value)
{
    return value.getType() == Value::Type::Map;
}

const Value& entry(const ValueMap& dict, const char* key)
{
    // A missing key yields the shared null value, so callers can test its type or convert it
    // without a check of their own. The result is a reference into the dictionary, which must
    // outlive it.
    const auto it = dict.find(key);
    return it == dict.end() ? Value::Null : it->second;
}

std::string text(const ValueMap& dict, const char* key)
{
    return entry(dict, key).asString();
}

bool has(const ValueMap& dict, const char* key)
{
    return dict.count(key) != 0;
}

bool flag(const ValueMap& dict, const char* key)
{
    const Value& value = entry(dict, key);
    if (value.getType() == Value::Type::Bool)
        return value.asBool();
    // Text counts as true only in these exact spellings; "yes" or "TRUE" reads as false.
    const std::string content = value.asString();
    return content == "true" || content == "1" || content == "YES";
}

// A number of a format-0 frame, false when it is not finite as a float (a <real> of "nan"
// or 1e39).
bool number(const ValueMap& dict, const char* key, float& out)
{
    const double value = entry(dict, key).asDouble();
    // Tested while still a double, because converting a value beyond the float range, about
    // 3.4e38, is undefined.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
        return false;
    out = static_cast<float>(value);
    return true;
}

// Reads the geometry of one frame; the reason names what is malformed.
bool readFrame(const ValueMap& dict, SheetFrame& frame, std::string& reason)
{
    // Offset and source size may be left out (untrimmed frames); present, they must read.
    auto optional = [&](const char* key, auto parse, auto& out) {
        // An absent key counts as success and leaves the target as it was.
        if (has(dict, key) && !parse(text(dict, key), out)) {
            reason = "has a malformed \"" + std::string(key) + "\"";
            return false;
        }
        return true;
    };
    const auto point = [](const std::string& t, Vec2& v) { return parsePoint(t, v); };
    const auto size = [](const std::string& t, Size& v) { return parseSize(t, v); };
    if (has(dict, "textureRect")) { // format 3
        // No failure is reported at this step; the check of size and origin in parse is what
        // rejects an unusable rectangle.
        frame.rect = rectFromString(text(dict, "textureRect"));
        frame.rotated = flag(dict, "textureRotated");
        // Evaluation stops at the first failure, so with both values malformed the reason names
        // the offset.
        return optional("spriteOffset", point, frame.offset) && optional("spriteSourceSize", size, frame.sourceSize);
    }
    if (has(dict, "frame")) { // formats 1 and 2
        frame.rect = rectFromString(text(dict, "frame"));
        frame.rotated = flag(dict, "rotated");
        return optional("offset", point, frame.offset) && optional("sourceSize", size, frame.sourceSize);
    }
    if (has(dict, "width")) { // format 0
        float v[8] = {};
        // The order must match the slots of v used below: 0 to 3 make the rectangle, 4 and 5 the
        // offset, 6 and 7 the source size.
        const char* keys[] = {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"};
        for (int i = 0; i < 8; ++i) {
            if (!number(dict, keys[i], v[i])) {
                reason = "has a malformed \"" + std::string(keys[i]) + "\"";
                return false;
            }
        }
        frame.rect = Rect(v[0], v[1], v[2], v[3]);
        frame.offset = Vec2(v[4], v[5]);
        frame.sourceSize = Size(v[6], v[7]);
        return true;
    }
    reason = "has no rectangle";
    return false;
}

} // namespace

bool SpriteSheetParser::parse(const std::string& xml, const std::string& fileName, SpriteSheetData& out,
                              std::string& error)
{
    // Nothing from an earlier parse into the same object survives, even when this one fails.
    out = SpriteSheetData();
    const std::string where = "sprite sheet \"" + fileName + "\"";
    if (xml.empty()) {
        error = where + ": the file is empty or missing";
        return false;
    }
    ValueMap root;
    std::string reason;
    if (!PropertyListReader::parseDictionary(xml, root, &reason)) {
        error = where + ": " + reason;
        return false;
    }
    const Value& frames = entry(root, "frames");
    if (!isDict(frames)) {
        error = where + ": no \"frames\" dictionary";
        return false;
    }
    const Value& metadata = entry(root, "metadata");
    if (isDict(metadata)) {
        const ValueMap& meta = metadata.asValueMap();
        const std::int64_t format = entry(meta, "format").asInt64();
        // The range is tested on the 64-bit value before narrowing; cut to 32 bits first,
        // 4294967297 would turn into 1 and pass as a known format.
        out.format = format >= 0 && format <= 3 ? static_cast<int>(format) : -1;
        if (out.format < 0) {
            error = where + ": unknown sheet format " + std::to_string(format);
            return false;
        }
        out.textureFileName = text(meta, "textureFileName");
        // The second key is read only when the first gives no name. If the name stays empty,
        // SpriteFrameCache derives one from the sheet's own path.
        if (out.textureFileName.empty())
            out.textureFileName = text(meta, "realTextureFileName");
    }

    for (const auto& [name, value] : frames.asValueMap()) {
        SheetFrame frame;
        frame.name = name;
        if (!isDict(value)) {
            error = where + ": frame \"" + frame.name + "\" is not a dictionary";
            return false;
        }
        std::string reason;
        if (!readFrame(value.asValueMap(), frame, reason)) {
            error = where + ": frame \"" + frame.name + "\" " + reason;
            return false;
        }
        // Written so that a value that is not a number could not pass either.
        if (!(frame.rect.size.width > 0.0f && frame.rect.size.height > 0.0f && frame.rect.origin.x >= 0.0f &&
              frame.rect.origin.y >= 0.0f)) {
            error = where + ": frame \"" + frame.name + "\" has no usable rectangle";
            return false;
        }
        // Untrimmed frames may leave the source size out.
        if (!(frame.sourceSize.width > 0.0f && frame.sourceSize.height > 0.0f))
            frame.sourceSize = frame.rect.size;
        // Each stored frame has a positive rectangle and source size: a 32 by 16 rectangle with a
        // source size of 0 by 0 is stored with 32 by 16 for both.
        out.frames.push_back(frame);
    }
    return true;
}

} // namespace engine
