/*
 * Turns a plane type into picture, normal map and body names that share one number, and has
 * AirPlane build the node.
 */
#include "game/objects/AirPlaneFactory.h"

#include "game/objects/AirPlane.h"

AirPlaneFactory* AirPlaneFactory::getInstance()
{
    static AirPlaneFactory* instance = new AirPlaneFactory();
    return instance;
}

AirPlane* AirPlaneFactory::create(const AirPlaneType& type, LightEffect* lightEffect, float rotation, float scale,
    const std::string& name)
{
    // Names count from 1: type 0 gives plane1, type 8 gives plane9.
    const int index = static_cast<int>(type);
    if (index < 0 || index > 8) return nullptr;
    const std::string body = "plane" + std::to_string(index + 1);
    AirPlane* plane = AirPlane::create("planes/" + body + ".png", "planes/" + body + "_n.png", PhysicsFile, body,
        lightEffect, rotation, scale);
    if (plane != nullptr) plane->setName(name);
    return plane;
}
