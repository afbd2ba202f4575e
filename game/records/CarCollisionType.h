#pragma once

#include <cstdint>

// The kinds of collision the level layer reports to the race scene.
enum class CarCollisionType : std::int32_t {
    PersonHit = 1,
    ObstacleCrash = 2,    // the last life was lost on an obstacle
    BoundaryCrash = 3,    // the level's edge, in a stage that forbids touching it
    PowerUpCollected = 4,
    LeftLevel = 100,      // the car's centre is outside the level
};
