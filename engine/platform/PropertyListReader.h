#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

// Turns the text of an XML property list into values: <dict> (keys from <key>), <array>,
// <string>, <data> (its base64 text kept as a string), <integer> (64 bits; above the signed
// range up to 2^64 - 1 it wraps, so all bits stay set), <real>, <true/> and <false/>.
// Elements of any other kind are skipped, and a <key> whose value is skipped goes with it.
// Number text that does not parse as its kind is kept as a string, so a reader that cares
// can name the bad key; typed reads of such a string give 0.
class PropertyListReader {
public:
    // Containers nested deeper than this fail the whole document: far beyond any real file,
    // and it keeps both the conversion and the values' destruction off the end of the stack.
    static constexpr int MaxDepth = 256;

    // root: the value inside <plist> (or a bare value element at the top of the document);
    // null when there is none. False with the reason in *error for text that is not XML or
    // nests too deeply; root is then left unchanged.
    static bool parse(const std::string& xml, Value& root, std::string* error);

    // As parse, but the root must be a dictionary.
    static bool parseDictionary(const std::string& xml, ValueMap& root, std::string* error);
};

} // namespace engine
