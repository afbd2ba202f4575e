#pragma once
// A property list read with pugixml into a small tree, for checking the generated plists.
// The engine's own plist reader can take its place once it exists.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

struct PlistValue {
    enum class Type { String, Integer, Real, Boolean, Array, Dict };

    Type type = Type::String;
    std::string text;
    double number = 0;
    bool boolean = false;
    std::vector<PlistValue> items;
    std::map<std::string, PlistValue> entries;

    // Null when the file is missing or not a property list.
    static std::optional<PlistValue> load(const std::string& path);

    bool has(const std::string& key) const { return entries.count(key) != 0; }
    const PlistValue& at(const std::string& key) const { return entries.at(key); }
    bool isNumber() const { return type == Type::Integer || type == Type::Real; }
};

}  // namespace assettest
