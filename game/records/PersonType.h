#pragma once

#include <cstdint>

// The kinds of people a level places (made by PersonFactory).
enum class PersonType : std::int32_t {
    Pedestrian = 0,
    SecurityGuard = 1,
    PoliceOfficer = 2,
    Paramedic = 3,
    Cheerleader = 4,
    Medic = 5,
    Mascot = 6,
    Doctor = 7,
};
