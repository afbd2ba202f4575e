#pragma once

#include "game/records/AirPlaneType.h"

#include "engine/base/Ref.h"

#include <string>

class AirPlane;
class LightEffect;

// Makes the airport's aeroplanes from an AirPlaneType; keeps nothing.
class AirPlaneFactory : public engine::Ref {
public:
    static constexpr const char* PhysicsFile = "physics/planes.plist";

    static AirPlaneFactory* getInstance();
    AirPlaneFactory() = default;
    bool init() { return true; }

    // Type k: "planes/plane<k+1>.png" with its "_n.png" normal map and the body "plane<k+1>"
    // of "physics/planes.plist". The caller sets the tag and position and adds it to the level.
    // Null for a type outside 0 to 8.
    AirPlane* create(const AirPlaneType& type, LightEffect* lightEffect, float rotation, float scale,
        const std::string& name);
};
