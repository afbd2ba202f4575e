/*
 * Turns XML property list text into a tree of Values. The text is parsed into a document, the root
 * value element is found, either bare or inside a plist element, and a recursive converter builds
 * dictionaries and arrays from it. Numbers that can't be read stay strings and unknown elements
 * are skipped, while malformed XML, too deep nesting or, for the dictionary form, another kind of
 * root ends in failure. Output values are written only on success, error text only on failure.
 */
#include "engine/platform/PropertyListReader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

bool named(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(node.name(), name) == 0;
}

bool isValueElement(const pugi::xml_node& node)
{
    static const char* const kinds[] = {"dict", "array", "string", "data", "integer", "real", "true", "false"};
    if (node.type() != pugi::node_element)
        return false;
    for (const char* kind : kinds) {
        if (named(node, kind))
            return true;
    }
    return false;
}

// All character data of an element (a comment may split it into pieces).
std::string textOf(const pugi::xml_node& node)
{
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    // For " 42\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Whole text as T, without the locale getting a say in what a decimal point is.
template <typename T>
bool parseWhole(const std::string& text, T& out)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars rejects a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    const std::from_chars_result result = std::from_chars(begin, end, out);
    // Requiring the end pointer makes "12abc" fail instead of reading as 12; a number out of range
    // for T fails too.
    return result.ec == std::errc() && result.ptr == end;
}

Value integerValue(const std::string& raw)
{
    const std::string text = trimmed(raw);
    std::int64_t signedValue = 0;
    // Tries the narrowest reading first: 9223372036854775808 is one too big for signed and lands
    // in the unsigned branch, while 18446744073709551616 or "1.5" falls through to double.
    if (parseWhole(text, signedValue))
        return Value(static_cast<long long>(signedValue));
    // Masks written as unsigned 64-bit numbers keep their bits.
    std::uint64_t unsignedValue = 0;
    if (!text.empty() && text.front() != '-' && parseWhole(text, unsignedValue))
        return Value(static_cast<unsigned long long>(unsignedValue));
    double real = 0.0;
    if (parseWhole(text, real))
        return Value(real);
    // Not a number at all: the untrimmed text is kept so that nothing from the file is lost.
    return Value(raw);
}

Value realValue(const std::string& raw)
{
    double real = 0.0;
    if (parseWhole(trimmed(raw), real))
        return Value(real);
    return Value(raw);
}

class Converter {
public:
    // Expects an element that isValueElement accepts, so the final branch sees only true or false.
    // The depth is 1 for the root and grows by one per container.
    bool convert(const pugi::xml_node& element, Value& out, int depth)
    {
        if (named(element, "dict") || named(element, "array")) {
            // Bounds the recursion, and with it the stack. Only containers count, so a string
            // inside a dict at MaxDepth still passes.
            if (depth > PropertyListReader::MaxDepth) {
                error = "nested deeper than " + std::to_string(PropertyListReader::MaxDepth) + " levels";
                return false;
            }
            return named(element, "dict") ? convertDict(element, out, depth) : convertArray(element, out, depth);
        }
        if (named(element, "string") || named(element, "data"))
            out = Value(textOf(element));
        else if (named(element, "integer"))
            out = integerValue(textOf(element));
        else if (named(element, "real"))
            out = realValue(textOf(element));
        else
            out = Value(named(element, "true"));
        return true;
    }

    std::string error;

private:
    bool convertDict(const pugi::xml_node& element, Value& out, int depth)
    {
        ValueMap map;
        bool haveKey = false;
        std::string key;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (named(child, "key")) {
                // Of two keys in a row the later one wins, and a key with no value after it is
                // dropped.
                key = textOf(child);
                haveKey = true;
                continue;
            }
            const bool keyed = haveKey;
            // A key serves only the next element, even an unknown one; otherwise the value after a
            // skipped element would be filed under the wrong key.
            haveKey = false;
            if (!keyed || !isValueElement(child))
                continue;
            Value value;
            if (!convert(child, value, depth + 1))
                return false;
            // A repeated key keeps its last value.
            map[key] = std::move(value);
        }
        out = Value(std::move(map));
        return true;
    }

    bool convertArray(const pugi::xml_node& element, Value& out, int depth)
    {
        ValueVector items;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            // Skipped elements leave no gap, so later items move up in the array.
            if (!isValueElement(child))
                continue;
            Value value;
            if (!convert(child, value, depth + 1))
                return false;
            items.push_back(std::move(value));
        }
        out = Value(std::move(items));
        return true;
    }
};

} // namespace

bool PropertyListReader::parse(const std::string& xml, Value& root, std::string* error)
{
    pugi::xml_document document;
    // A <string> of blanks keeps them.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    // Empty or blank text fails here as well, since pugixml requires a document element.
    if (!parsed) {
        if (error)
            *error = std::string("not valid XML (") + parsed.description() + " at offset " +
                     std::to_string(parsed.offset) + ")";
        return false;
    }
    pugi::xml_node top = document.document_element();
    if (named(top, "plist")) {
        top = top.first_child();
        // The first value element inside plist is the root; siblings after it are ignored.
        while (top && !isValueElement(top))
            top = top.next_sibling();
    } else if (!isValueElement(top)) {
        top = pugi::xml_node();
    }
    Value result;
    // With no value element found, the result stays a default Value and parse still returns true.
    if (top) {
        Converter converter;
        if (!converter.convert(top, result, 1)) {
            if (error)
                *error = converter.error;
            return false;
        }
    }
    root = std::move(result);
    return true;
}

bool PropertyListReader::parseDictionary(const std::string& xml, ValueMap& root, std::string* error)
{
    Value value;
    if (!parse(xml, value, error))
        return false;
    // Also catches the default Value that parse gives for XML without a property list value.
    if (value.getType() != Value::Type::Map) {
        if (error)
            *error = "not a property list with a dictionary at its root";
        return false;
    }
    root = std::move(value.asValueMap());
    return true;
}

} // namespace engine
