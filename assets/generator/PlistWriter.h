#pragma once
// Builds XML property lists (the format of sprite-sheet frame lists, particle systems and
// physics shapes) with pugixml, which takes care of escaping.

#include "assets/generator/Geometry.h"

#include <pugixml.hpp>

#include <string>

namespace assetgen {

class PlistNode {
public:
    explicit PlistNode(pugi::xml_node node) : node_(node) {}

    // In a dictionary: a key followed by a value.
    PlistNode dict(const std::string& key);
    PlistNode array(const std::string& key);
    void string(const std::string& key, const std::string& value);
    void integer(const std::string& key, long long value);
    void real(const std::string& key, double value);
    void boolean(const std::string& key, bool value);

    // In an array.
    PlistNode appendDict();
    PlistNode appendArray();
    void appendString(const std::string& value);

private:
    void key(const std::string& name);

    pugi::xml_node node_;
};

class PlistWriter {
public:
    PlistWriter();
    PlistNode root() { return PlistNode(root_); }
    // Throws when the file cannot be written.
    void save(const std::string& path) const;

    // "{x,y}" with short decimals, as the point-from-string conversion reads it.
    static std::string point(Point p);
    static std::string number(double value);

private:
    pugi::xml_document document_;
    pugi::xml_node root_;
};

}  // namespace assetgen
