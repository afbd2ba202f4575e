#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

// Geometry written as text in property lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
// Blanks, decimals and negative numbers are accepted. Text is malformed when it holds
// anything else, the wrong count of numbers, or a number that is not finite ("nan", "inf",
// or beyond a float's range such as 4e300).

// False for malformed text, leaving `out` as it was.
bool parsePoint(const std::string& text, Vec2& out);
bool parseSize(const std::string& text, Size& out);
bool parseRect(const std::string& text, Rect& out);

// Malformed text gives zero values.
Vec2 pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

} // namespace engine
