#pragma once

#include "game/records/DirectionCarIsFacing.h"

namespace engine {
class PhysicsContact;
}

// A course whose gates count in some order: the two-gate lap course, or the ordered
// check-point course. The level owns it; the lap-gates contact hook hands it every contact
// of the car while the stage is played.
class LapCourse {
public:
    virtual ~LapCourse() = default;

    // Back to "no course running"; the level's reset calls it before the base reset, so the
    // mission's set-up (which runs last) may start the course again.
    virtual void restart() = 0;

    // `handleCrossingPhysicsBoundaryForLapMode`: one contact of the car with another shape.
    virtual void handleCrossing(DirectionCarIsFacing direction, engine::PhysicsContact& contact) = 0;
};
