#include "engine/base/GeometryText.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Reads every number of the text in order; false when anything but numbers, braces, commas
// and blanks is found.
bool readNumbers(const std::string& text, std::vector<float>& numbers)
{
    const char* p = text.c_str();
    while (*p != '\0') {
        const char ch = *p;
        if (ch == '{' || ch == '}' || ch == ',' || ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p) {
            return false;
        }
        numbers.push_back(value);
        p = end;
    }
    return true;
}

} // namespace

Vec2 pointFromString(const std::string& text)
{
    std::vector<float> n;
    if (!readNumbers(text, n) || n.size() != 2) {
        return Vec2();
    }
    return Vec2(n[0], n[1]);
}

Size sizeFromString(const std::string& text)
{
    std::vector<float> n;
    if (!readNumbers(text, n) || n.size() != 2) {
        return Size();
    }
    return Size(n[0], n[1]);
}

Rect rectFromString(const std::string& text)
{
    std::vector<float> n;
    if (!readNumbers(text, n) || n.size() != 4) {
        return Rect();
    }
    return Rect(n[0], n[1], n[2], n[3]);
}

} // namespace engine
