#include "engine/scene/SpriteSheetParser.h"

#include "engine/base/GeometryText.h"
#include "engine/base/Value.h"
#include "engine/platform/PropertyListReader.h"

#include <cstdint>

namespace engine {

namespace {

bool isDict(const Value& value)
{
    return value.getType() == Value::Type::Map;
}

const Value& entry(const ValueMap& dict, const char* key)
{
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
    const std::string content = value.asString();
    return content == "true" || content == "1" || content == "YES";
}

float number(const ValueMap& dict, const char* key)
{
    return entry(dict, key).asFloat();
}

} // namespace

bool SpriteSheetParser::parse(const std::string& xml, const std::string& fileName, SpriteSheetData& out,
                              std::string& error)
{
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
        out.format = format >= 0 && format <= 3 ? static_cast<int>(format) : -1;
        if (out.format < 0) {
            error = where + ": unknown sheet format " + std::to_string(format);
            return false;
        }
        out.textureFileName = text(meta, "textureFileName");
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
        const ValueMap& dict = value.asValueMap();
        if (has(dict, "textureRect")) { // format 3
            frame.rect = rectFromString(text(dict, "textureRect"));
            frame.rotated = flag(dict, "textureRotated");
            frame.offset = pointFromString(text(dict, "spriteOffset"));
            frame.sourceSize = sizeFromString(text(dict, "spriteSourceSize"));
        } else if (has(dict, "frame")) { // formats 1 and 2
            frame.rect = rectFromString(text(dict, "frame"));
            frame.rotated = flag(dict, "rotated");
            frame.offset = pointFromString(text(dict, "offset"));
            frame.sourceSize = sizeFromString(text(dict, "sourceSize"));
        } else if (has(dict, "width")) { // format 0
            frame.rect = Rect(number(dict, "x"), number(dict, "y"), number(dict, "width"), number(dict, "height"));
            frame.offset = Vec2(number(dict, "offsetX"), number(dict, "offsetY"));
            frame.sourceSize = Size(number(dict, "originalWidth"), number(dict, "originalHeight"));
        } else {
            error = where + ": frame \"" + frame.name + "\" has no rectangle";
            return false;
        }
        if (frame.rect.size.width <= 0.0f || frame.rect.size.height <= 0.0f || frame.rect.origin.x < 0.0f ||
            frame.rect.origin.y < 0.0f) {
            error = where + ": frame \"" + frame.name + "\" has no usable rectangle";
            return false;
        }
        // Untrimmed frames may leave the source size out.
        if (frame.sourceSize.width <= 0.0f || frame.sourceSize.height <= 0.0f)
            frame.sourceSize = frame.rect.size;
        out.frames.push_back(frame);
    }
    return true;
}

} // namespace engine
