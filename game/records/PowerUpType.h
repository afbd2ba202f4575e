#pragma once

#include <cstdint>

enum class PowerUpType : std::int32_t {
    Tyre = 1,
    Donut = 2,
    Nitro = 3,  // gives a nitro boost
    Shield = 4, // gives 5 s of shield
};
