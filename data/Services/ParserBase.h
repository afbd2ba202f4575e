#pragma once

#include "data/JsonException.h"
#include "data/Services/IJsonParser.h"

#include <rapidjson/document.h>

#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// Common reading of the web service's JSON: parses the text with RapidJSON and hands the
// document to the subclass. Every failure leaves as a JsonException naming the parser.
// Subclasses read the document through type checks only, since it comes from the network.
template <typename T>
class ParserBase : public IJsonParser<T> {
public:
    T FromJson(const std::string& json, const bool& flag) override;

    virtual std::string Name() const = 0;

protected:
    virtual T Parse(const rapidjson::Document& document, const bool& flag) = 0;

    // The member `name` of `value`; throws JsonException ("<name>Node not found") when the
    // value has no such member or is not an object at all.
    const rapidjson::Value& GetMemberOrThrowJsonException(const rapidjson::Value& value, const std::string& name) const;
};

template <typename T>
T ParserBase<T>::FromJson(const std::string& json, const bool& flag)
{
    // Iterative rather than recursive, so that deeply nested input cannot exhaust the stack;
    // it accepts exactly what the default parse accepts.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseDefaultFlags | rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError()) {
        throw JsonException(Name(), "test", json);
    }
    try {
        return Parse(document, flag);
    } catch (...) {
        throw JsonException(Name(), "error parsing", json);
    }
}

template <typename T>
const rapidjson::Value& ParserBase<T>::GetMemberOrThrowJsonException(const rapidjson::Value& value,
                                                                     const std::string& name) const
{
    if (value.IsObject()) {
        const auto member = value.FindMember(rapidjson::StringRef(name.c_str(), name.size()));
        if (member != value.MemberEnd()) {
            return member->value;
        }
    }
    throw JsonException(Name(), name + "Node not found", "");
}

} // namespace QuindleStudios::Vellum2d::Client::Services
