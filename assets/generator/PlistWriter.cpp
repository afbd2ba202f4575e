/*
 * Builds a property list as a pugixml tree: the constructor lays down the prologue and the root
 * dictionary, nodes append to it, and save writes the whole tree. Numbers and points pass through
 * one formatter, so they look alike in all files.
 */
#include "assets/generator/PlistWriter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

// A plist pairs a key with the element that follows it, so each named method must append exactly
// one value right after this call.
void PlistNode::key(const std::string& name)
{
    node_.append_child("key").text().set(name.c_str());
}

PlistNode PlistNode::dict(const std::string& name)
{
    key(name);
    // The returned node is a light handle into the same document, so it is usable only while its
    // PlistWriter lives.
    return PlistNode(node_.append_child("dict"));
}

PlistNode PlistNode::array(const std::string& name)
{
    key(name);
    return PlistNode(node_.append_child("array"));
}

void PlistNode::string(const std::string& name, const std::string& value)
{
    key(name);
    node_.append_child("string").text().set(value.c_str());
}

void PlistNode::integer(const std::string& name, long long value)
{
    key(name);
    node_.append_child("integer").text().set(std::to_string(value).c_str());
}

void PlistNode::real(const std::string& name, double value)
{
    key(name);
    node_.append_child("real").text().set(PlistWriter::number(value).c_str());
}

void PlistNode::boolean(const std::string& name, bool value)
{
    key(name);
    // A plist boolean is an empty element whose name is the value.
    node_.append_child(value ? "true" : "false");
}

PlistNode PlistNode::appendDict()
{
    return PlistNode(node_.append_child("dict"));
}

PlistNode PlistNode::appendArray()
{
    return PlistNode(node_.append_child("array"));
}

void PlistNode::appendString(const std::string& value)
{
    node_.append_child("string").text().set(value.c_str());
}

PlistWriter::PlistWriter()
{
    pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    // The document type has to stand after the declaration and before the root element, hence the
    // order of these calls.
    document_.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = document_.append_child("plist");
    plist.append_attribute("version") = "1.0";
    root_ = plist.append_child("dict");
}

void PlistWriter::save(const std::string& path) const
{
    if (!document_.save_file(path.c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string PlistWriter::point(Point p)
{
    return "{" + number(p.x) + "," + number(p.y) + "}";
}

std::string PlistWriter::number(double value)
{
    if (std::fabs(value) < 1e-9) {
        value = 0;  // never "-0"
    }
    char text[32];
    // Six significant digits, not six decimals: 1234.5678 becomes "1234.57" and 1234567 becomes
    // "1.23457e+06".
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace assetgen
