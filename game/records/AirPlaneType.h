#pragma once

#include <cstdint>

// The nine aeroplane looks of the airport: type k uses "planes/plane<k+1>.png".
enum class AirPlaneType : std::int32_t {
    Plane1 = 0,
    Plane2 = 1,
    Plane3 = 2,
    Plane4 = 3,
    Plane5 = 4,
    Plane6 = 5,
    Plane7 = 6,
    Plane8 = 7,
    Plane9 = 8,
};
