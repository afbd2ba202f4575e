#pragma once

#include <cstdint>

// The car's heading rounded to a side of the screen (within the level's direction tolerance).
enum class DirectionCarIsFacing : std::int32_t {
    Other = 0,
    Up = 1,    // about 90 degrees
    Down = 2,  // about 270 degrees
    Left = 3,  // about 180 degrees
    Right = 4, // about 0 or 360 degrees
};
