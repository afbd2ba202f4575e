/*
 * Loads a manifest and reads typed values from it, throwing std::runtime_error when something
 * required is missing or has the wrong type. The required readers go through member; the optional
 * ones ask has first and then apply the same type check, so a fallback covers absence but not a
 * wrong type. References handed out stay valid only while the loaded document lives and is
 * unchanged.
 */
#include "assets/generator/Json.h"

#include <rapidjson/error/en.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

rapidjson::Document Json::load(const std::string& path)
{
    // Binary mode keeps the bytes as stored, so the error offset reported below matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read manifest file " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    if (document.HasParseError()) {
        throw std::runtime_error(path + ": " + rapidjson::GetParseError_En(document.GetParseError()) +
                                 " at offset " + std::to_string(document.GetErrorOffset()));
    }
    // The look-ups work by key, so even a well-formed top-level array is refused.
    if (!document.IsObject()) {
        throw std::runtime_error(path + ": the top level must be an object");
    }
    return document;
}

const JsonValue& Json::member(const JsonValue& object, const char* key)
{
    // The object check comes first because HasMember is only valid on objects. An explicit null
    // counts as present here and is left to the caller's type check.
    if (!object.IsObject() || !object.HasMember(key)) {
        throw std::runtime_error(std::string("manifest entry lacks \"") + key + "\"");
    }
    return object[key];
}

// Unlike member, treats null as absent, so a key set to null takes the fallback.
bool Json::has(const JsonValue& object, const char* key)
{
    return object.IsObject() && object.HasMember(key) && !object[key].IsNull();
}

std::string Json::string(const JsonValue& object, const char* key)
{
    const JsonValue& value = member(object, key);
    if (!value.IsString()) {
        throw std::runtime_error(std::string("manifest key \"") + key + "\" must be a string");
    }
    return value.GetString();
}

std::string Json::string(const JsonValue& object, const char* key, const std::string& fallback)
{
    return has(object, key) ? string(object, key) : fallback;
}

double Json::number(const JsonValue& object, const char* key)
{
    const JsonValue& value = member(object, key);
    if (!value.IsNumber()) {
        throw std::runtime_error(std::string("manifest key \"") + key + "\" must be a number");
    }
    // GetDouble also converts integers, so 18 and 18.0 read the same.
    return value.GetDouble();
}

double Json::number(const JsonValue& object, const char* key, double fallback)
{
    return has(object, key) ? number(object, key) : fallback;
}

bool Json::boolean(const JsonValue& object, const char* key, bool fallback)
{
    if (!has(object, key)) {
        return fallback;
    }
    const JsonValue& value = object[key];
    if (!value.IsBool()) {
        throw std::runtime_error(std::string("manifest key \"") + key + "\" must be true or false");
    }
    return value.GetBool();
}

std::vector<double> Json::numbers(const JsonValue& object, const char* key)
{
    const JsonValue& value = member(object, key);
    if (!value.IsArray()) {
        throw std::runtime_error(std::string("manifest key \"") + key + "\" must be an array of numbers");
    }
    std::vector<double> result;
    for (const JsonValue& item : value.GetArray()) {
        // One wrong item rejects the whole array. An empty array passes, and checking the length
        // is left to the caller.
        if (!item.IsNumber()) {
            throw std::runtime_error(std::string("manifest key \"") + key + "\" must hold numbers only");
        }
        result.push_back(item.GetDouble());
    }
    return result;
}

const JsonValue& Json::array(const JsonValue& object, const char* key)
{
    const JsonValue& value = member(object, key);
    if (!value.IsArray()) {
        throw std::runtime_error(std::string("manifest key \"") + key + "\" must be an array");
    }
    return value;
}

}  // namespace assetgen
