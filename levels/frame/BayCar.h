#pragma once

// A car parked on one of a level's bays: the bay's index and the car's heading in degrees.
struct BayCar {
    int bay;
    float rotation;
};
