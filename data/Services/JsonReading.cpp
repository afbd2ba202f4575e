/*
 * Looks members up by name and converts them only after a type check, with FindMember as the
 * shared first step of both typed reads.
 */
#include "data/Services/JsonReading.h"

namespace QuindleStudios::Vellum2d::Client::Services {

const rapidjson::Value* JsonReading::FindMember(const rapidjson::Value& object, const char* name)
{
    // RapidJSON's own lookup requires an object, so any other value is answered here with null.
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

int JsonReading::IntMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = FindMember(object, name);
    // IsInt is false for fractions and for numbers outside the int range, so 1.5 and 3000000000
    // both read as 0.
    return value && value->IsInt() ? value->GetInt() : 0;
}

std::string JsonReading::TextMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = FindMember(object, name);
    return value ? Text(*value) : std::string();
}

std::string JsonReading::Text(const rapidjson::Value& value)
{
    // With its length, so that an escaped NUL inside the text does not cut it short.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

} // namespace QuindleStudios::Vellum2d::Client::Services
