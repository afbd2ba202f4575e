#pragma once

#include <cstdint>

// The parked cars a level scatters as obstacles: 1 to 7 ordinary cars, 15 the police car.
enum class StandardCarType : std::int32_t {
    Car1 = 1,
    Car2 = 2,
    Car3 = 3,
    Car4 = 4,
    Car5 = 5,
    Car6 = 6,
    Car7 = 7,
    PoliceCar = 15,
};
