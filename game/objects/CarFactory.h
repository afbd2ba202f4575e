#pragma once

#include "data/Model/CarInfo.h"
#include "game/records/StandardCarType.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine
class LightEffect;
namespace QuindleStudios::Vellum2d::Client::Model {
class Car;
}

// Makes every car on a level: the player's car by its row's code (a police car for the police
// pack), and the parked cars levels scatter as obstacles by StandardCarType. Keeps nothing.
class CarFactory : public engine::Ref {
public:
    // Node and body tag of a parked car: the obstacle tag of the contact rules.
    static constexpr int ParkedCarTag = 50;
    static constexpr const char* StandardCarsPhysicsFile = "physics/standard-cars.plist";

    static CarFactory* getInstance();
    CarFactory() = default;
    bool init() { return true; }

    // The player's car, added to the parent; null (with a logged error) for a code that names
    // no car, or when the car cannot be built.
    QuindleStudios::Vellum2d::Client::Model::Car* create(engine::Node* parent, LightEffect* lightEffect,
        const QuindleStudios::Vellum2d::Client::Model::CarInfo& carInfo);
    // A parked car with its dynamic body; the caller places it and adds it to the level. Plain
    // cars ignore the light. Null for a type that names no car or a missing picture.
    engine::Sprite* create(StandardCarType type, LightEffect* lightEffect, float rotation, float scale,
        const std::string& name, bool plain);

    // 1 to 7, uniformly (the police car, 15, is never drawn).
    static StandardCarType generateRandomCarType();

    // The picture, normal map and body name of a parked car type; false for an unknown type.
    struct StandardCarLook {
        std::string image;
        std::string normalMap;
        std::string bodyName;
    };
    static bool lookOf(StandardCarType type, StandardCarLook& out);

    // Whether a car code makes a police car, a plain car, or nothing.
    enum class CarKind { None, Plain, Police };
    static CarKind kindOfCode(const std::string& code);
};
