#pragma once

#include <rapidjson/document.h>

#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// Type-checked reads of object members for the parsers. RapidJSON's own accessors assert on
// a value of the wrong type; answers from the network must never get that far, so a member
// that is missing, null or of another type reads as 0 or an empty text.
class JsonReading {
public:
    static const rapidjson::Value* FindMember(const rapidjson::Value& object, const char* name);
    static int IntMember(const rapidjson::Value& object, const char* name);
    static std::string TextMember(const rapidjson::Value& object, const char* name);
    static std::string Text(const rapidjson::Value& value);
};

} // namespace QuindleStudios::Vellum2d::Client::Services
