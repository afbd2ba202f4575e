#pragma once

#include <cstdint>

// How the level's view follows the car.
enum class CameraMovement : std::int32_t {
    Static = 0,                  // the background stays put
    FollowCar = 1,               // follow every frame, clamped to the level
    FollowCarBeyondDistance = 2, // move only once the car is far enough from the last anchor;
                                 // any value other than 0 and 1 acts so
};
