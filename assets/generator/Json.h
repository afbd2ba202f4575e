#pragma once
// Reading the asset manifest: typed look-ups that fail with the file and key in the message,
// so a typo in the manifest stops the build with a clear error instead of a wrong stand-in.

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace assetgen {

using JsonValue = rapidjson::Value;

class Json {
public:
    // Parses a whole file; throws std::runtime_error naming the file on failure.
    static rapidjson::Document load(const std::string& path);

    static const JsonValue& member(const JsonValue& object, const char* key);
    static bool has(const JsonValue& object, const char* key);
    static std::string string(const JsonValue& object, const char* key);
    static std::string string(const JsonValue& object, const char* key, const std::string& fallback);
    static double number(const JsonValue& object, const char* key);
    static double number(const JsonValue& object, const char* key, double fallback);
    static bool boolean(const JsonValue& object, const char* key, bool fallback);
    // An array of numbers such as [w, h] or [x0, y0, x1, y1].
    static std::vector<double> numbers(const JsonValue& object, const char* key);
    static const JsonValue& array(const JsonValue& object, const char* key);
};

}  // namespace assetgen
