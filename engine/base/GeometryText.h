#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

// Geometry written as text in property lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
// Blanks, decimals and negative numbers are accepted; malformed text gives zero values.
Vec2 pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

} // namespace engine
