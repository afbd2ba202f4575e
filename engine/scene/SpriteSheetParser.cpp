#include "engine/scene/SpriteSheetParser.h"

#include "engine/base/GeometryText.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// The value element that follows a <key> in a <dict>.
pugi::xml_node valueAfterKey(pugi::xml_node dict, const char* key)
{
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (std::strcmp(node.name(), "key") == 0 && std::strcmp(node.child_value(), key) == 0) {
            pugi::xml_node value = node.next_sibling();
            while (value && value.type() != pugi::node_element)
                value = value.next_sibling();
            return value;
        }
    }
    return pugi::xml_node();
}

bool isDict(pugi::xml_node node)
{
    return node && std::strcmp(node.name(), "dict") == 0;
}

std::string text(pugi::xml_node dict, const char* key)
{
    const pugi::xml_node value = valueAfterKey(dict, key);
    return value ? std::string(value.child_value()) : std::string();
}

bool has(pugi::xml_node dict, const char* key)
{
    return static_cast<bool>(valueAfterKey(dict, key));
}

bool flag(pugi::xml_node dict, const char* key)
{
    const pugi::xml_node value = valueAfterKey(dict, key);
    if (!value)
        return false;
    if (std::strcmp(value.name(), "true") == 0)
        return true;
    if (std::strcmp(value.name(), "false") == 0)
        return false;
    const std::string content = value.child_value();
    return content == "true" || content == "1" || content == "YES";
}

float number(pugi::xml_node dict, const char* key)
{
    return std::strtof(text(dict, key).c_str(), nullptr);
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
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = where + ": not valid XML (" + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!isDict(root)) {
        error = where + ": not a property list with a dictionary at its root";
        return false;
    }
    const pugi::xml_node frames = valueAfterKey(root, "frames");
    if (!isDict(frames)) {
        error = where + ": no \"frames\" dictionary";
        return false;
    }
    const pugi::xml_node metadata = valueAfterKey(root, "metadata");
    if (isDict(metadata)) {
        out.format = std::atoi(text(metadata, "format").c_str());
        out.textureFileName = text(metadata, "textureFileName");
        if (out.textureFileName.empty())
            out.textureFileName = text(metadata, "realTextureFileName");
    }
    if (out.format < 0 || out.format > 3) {
        error = where + ": unknown sheet format " + std::to_string(out.format);
        return false;
    }

    for (pugi::xml_node key = frames.first_child(); key; key = key.next_sibling()) {
        if (std::strcmp(key.name(), "key") != 0)
            continue;
        SheetFrame frame;
        frame.name = key.child_value();
        pugi::xml_node dict = key.next_sibling();
        while (dict && dict.type() != pugi::node_element)
            dict = dict.next_sibling();
        if (!isDict(dict)) {
            error = where + ": frame \"" + frame.name + "\" is not a dictionary";
            return false;
        }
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
