/*
 * Turns the JSON answer of a failed request into an HttpError, reading the message first and then
 * the keyed messages; writing such JSON is not supported and throws.
 */
#include "data/Services/HttpErrorParser.h"

#include "data/Services/JsonReading.h"

namespace QuindleStudios::Vellum2d::Client::Services {

std::string HttpErrorParser::ToJson(const HttpError&, const bool&)
{
    throw JsonException(Name(), "Not Implemented", "");
}

std::string HttpErrorParser::Name() const
{
    return "HttpErrorParser";
}

HttpError HttpErrorParser::Parse(const rapidjson::Document& document, const bool& flag)
{
    const rapidjson::Value& root = flag ? GetMemberOrThrowJsonException(document, "HttpError") : document;

    HttpError error;
    error.Message = JsonReading::TextMember(root, "Message");

    const rapidjson::Value* modelState = JsonReading::FindMember(root, "ModelState");
    // A missing ModelState, or one that is not an object, leaves Keys empty instead of failing the
    // parse.
    if (modelState && modelState->IsObject()) {
        for (const auto& member : modelState->GetObject()) {
            ErrorKey key;
            key.Key = JsonReading::Text(member.name);
            // A key whose value is not an array is still kept, with no messages.
            if (member.value.IsArray()) {
                for (const auto& message : member.value.GetArray()) {
                    key.Messages.push_back(JsonReading::Text(message));
                }
            }
            error.Keys.push_back(std::move(key));
        }
    }
    return error;
}

} // namespace QuindleStudios::Vellum2d::Client::Services
