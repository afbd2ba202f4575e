/*
 * Reads a property list from disk and copies it into a tree that no longer needs the pugixml
 * document. The loader passes the first node inside the plist element to convert(), which calls
 * itself for the children of arrays and dictionaries. A failure at any depth travels up as an
 * empty optional, so the caller gets the whole tree or nothing.
 */
#include "tests/assets/PlistValue.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace assettest {

namespace {

std::optional<PlistValue> convert(const pugi::xml_node& node)
{
    PlistValue value;
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0) {
        value.type = PlistValue::Type::String;
        value.text = node.text().get();
    } else if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        value.type = name[0] == 'i' ? PlistValue::Type::Integer : PlistValue::Type::Real;
        value.text = node.text().get();
        char* end = nullptr;
        value.number = std::strtod(value.text.c_str(), &end);
        // The end pointer stays at the start when the text is empty or does not begin with a
        // number.
        if (end == value.text.c_str()) {
            return std::nullopt;
        }
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        value.type = PlistValue::Type::Boolean;
        value.boolean = name[0] == 't';
    } else if (std::strcmp(name, "array") == 0) {
        value.type = PlistValue::Type::Array;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            auto item = convert(child);
            if (!item) {
                return std::nullopt;
            }
            value.items.push_back(*item);
        }
    } else if (std::strcmp(name, "dict") == 0) {
        value.type = PlistValue::Type::Dict;
        std::string key;
        bool haveKey = false;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                key = child.text().get();
                haveKey = true;
                continue;
            }
            auto item = convert(child);
            // A value needs a key of its own before it; the flag is cleared after each pair, so
            // two values in a row fail.
            if (!haveKey || !item) {
                return std::nullopt;
            }
            // A key that occurs twice keeps its later value.
            value.entries[key] = *item;
            haveKey = false;
        }
    } else {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<PlistValue> PlistValue::load(const std::string& path)
{
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) {
        return std::nullopt;
    }
    // A missing plist element gives a null node whose first child is null too, so the one check
    // below covers both cases.
    const pugi::xml_node root = document.child("plist").first_child();
    if (!root) {
        return std::nullopt;
    }
    return convert(root);
}

}  // namespace assettest
