#include "engine/base/GeometryText.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Reads every number of the text in order; false when anything but numbers, braces, commas
// and blanks is found, or a number is not finite as a float (strtof gives infinity for
// overflow and reads "nan" and "inf" as numbers).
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
        if (end == p || !std::isfinite(value))
            return false;
        numbers.push_back(value);
        p = end;
    }
    return true;
}

bool readExactly(const std::string& text, std::size_t count, std::vector<float>& numbers)
{
    return readNumbers(text, numbers) && numbers.size() == count;
}

} // namespace

bool parsePoint(const std::string& text, Vec2& out)
{
    std::vector<float> n;
    if (!readExactly(text, 2, n))
        return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool parseSize(const std::string& text, Size& out)
{
    std::vector<float> n;
    if (!readExactly(text, 2, n))
        return false;
    out = Size(n[0], n[1]);
    return true;
}

bool parseRect(const std::string& text, Rect& out)
{
    std::vector<float> n;
    if (!readExactly(text, 4, n))
        return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

Vec2 pointFromString(const std::string& text)
{
    Vec2 point;
    return parsePoint(text, point) ? point : Vec2();
}

Size sizeFromString(const std::string& text)
{
    Size size;
    return parseSize(text, size) ? size : Size();
}

Rect rectFromString(const std::string& text)
{
    Rect rect;
    return parseRect(text, rect) ? rect : Rect();
}

} // namespace engine
