#pragma once

#include "game/records/CarCollisionType.h"

// One counted collision, as the level layer reports it to the race scene.
struct CollisionInfo {
    CarCollisionType type = CarCollisionType::PersonHit;
    double points = 0.0; // added to the score where the race scene uses it
    bool endsGame = false; // the attempt ends now
};
