/*
 * Builds cars in two ways that share no state. A player's car is chosen by text: kindOfCode looks
 * the record's code up in a table of groups, and create passes its arguments on to Car or
 * PoliceCar. A parked car is chosen by number: lookOf turns the type into file and body names,
 * then the second create makes the picture, gives it a body from parkedCarBody and returns the
 * sprite without adding it to a node.
 */
#include "game/objects/CarFactory.h"

#include "codes/CurrentStoreAssetsCodes.h"
#include "game/objects/Car.h"
#include "game/objects/EffectSprite.h"
#include "game/objects/ObjectBodies.h"
#include "game/objects/PhysicsShapeCache.h"
#include "game/objects/PoliceCar.h"

#include "data/Utilities/StringHelper.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Sprite.h"

#include <vector>

using QuindleStudios::Vellum2d::Client::Model::Car;
using QuindleStudios::Vellum2d::Client::Model::CarInfo;
using QuindleStudios::Vellum2d::Client::Model::PoliceCar;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

constexpr float ParkedCarDamping = 2.0f;
const engine::PhysicsMaterial ParkedCarMaterial(0.05f, 0.5f, 0.5f);

using Codes = CurrentStoreAssetsCodes;

// The codes are kept as bare pointers, so they must point to text that lives as long as the table,
// such as string constants.
struct CarCodeGroup {
    CarFactory::CarKind kind;
    std::vector<const char*> codes;
};

// In the catalogue's order; the first group holding the code decides.
const std::vector<CarCodeGroup> CarCodeGroups = {
    {CarFactory::CarKind::Plain,
        {Codes::FreeCarCode1, Codes::FreeCarCode2, Codes::FreeCarCode3, Codes::FreeCarCode4, Codes::FreeCarCode5,
            Codes::FreeCarCode6, Codes::FreeCarCode7, Codes::FreeCarCode8, Codes::FreeCarCode9, Codes::FreeCarCode10}},
    {CarFactory::CarKind::Plain,
        {Codes::AmericanCarExpansionPack1CodeCar1, Codes::AmericanCarExpansionPack1CodeCar2,
            Codes::AmericanCarExpansionPack1CodeCar3, Codes::AmericanCarExpansionPack1CodeCar4,
            Codes::AmericanCarExpansionPack1CodeCar5}},
    {CarFactory::CarKind::Plain,
        {Codes::EuropeanCarExpansionPack1CodeCar1, Codes::EuropeanCarExpansionPack1CodeCar2,
            Codes::EuropeanCarExpansionPack1CodeCar3, Codes::EuropeanCarExpansionPack1CodeCar4,
            Codes::EuropeanCarExpansionPack1CodeCar5}},
    {CarFactory::CarKind::Plain,
        {Codes::AsianCarExpansionPack1CodeCar1, Codes::AsianCarExpansionPack1CodeCar2,
            Codes::AsianCarExpansionPack1CodeCar3, Codes::AsianCarExpansionPack1CodeCar4,
            Codes::AsianCarExpansionPack1CodeCar5}},
    {CarFactory::CarKind::Plain,
        {Codes::RacingCarExpansionPack1CodeCar1, Codes::RacingCarExpansionPack1CodeCar2,
            Codes::RacingCarExpansionPack1CodeCar3}},
    {CarFactory::CarKind::Police,
        {Codes::PoliceCarExpansionPack1CodeCar1, Codes::PoliceCarExpansionPack1CodeCar2,
            Codes::PoliceCarExpansionPack1CodeCar3}},
};

// Takes the unscaled picture size and the scale separately; the scale goes into the fallback box
// alone.
engine::PhysicsBody* parkedCarBody(const CarFactory::StandardCarLook& look, const engine::Size& imageSize, float scale)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    PhysicsShapeCache* shapes = PhysicsShapeCache::getInstance();
    // With no file the test stops here, so the cache is not asked to load it. The request is
    // repeated for each parked car, as no result is kept here.
    if (files->fileExists(CarFactory::StandardCarsPhysicsFile)
        && shapes->addShapesWithFile(CarFactory::StandardCarsPhysicsFile, ObjectBodies::PhysicsFileScale)) {
        if (engine::PhysicsBody* body = shapes->createBodyWithNameAndMaterial(look.bodyName, ParkedCarMaterial)) {
            body->setDynamic(true);
            return body;
        }
    }
    // No file, or a file without this car's body: a box a little inside the scaled picture.
    return ObjectBodies::createInsetBox(imageSize, scale, ParkedCarMaterial);
}

} // namespace

CarFactory* CarFactory::getInstance()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together.
    static CarFactory* instance = [] {
        auto* factory = new CarFactory();
        factory->init();
        return factory;
    }();
    return instance;
}

// Compares without regard to case, so a code that differs in case alone still matches. A police
// code is reached after the 28 plain ones have been tried; a code found nowhere gives None.
CarFactory::CarKind CarFactory::kindOfCode(const std::string& code)
{
    for (const CarCodeGroup& group : CarCodeGroups) {
        for (const char* known : group.codes) {
            if (StringHelper::AreEqualIngnoringCase(code, known)) return group.kind;
        }
    }
    return CarKind::None;
}

Car* CarFactory::create(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    switch (kindOfCode(carInfo.Code())) {
    case CarKind::Plain:
        return Car::createAndAddToParent(parent, lightEffect, carInfo);
    case CarKind::Police:
        return PoliceCar::createAndAddToParent(parent, lightEffect, carInfo);
    case CarKind::None:
        break;
    }
    // Reached for None alone, as the other cases return directly. A null from Car or PoliceCar is
    // passed on without a message from here.
    engine::AssetErrors::getInstance()->report("Car factory: no car has the code \"" + carInfo.Code() + "\"");
    return nullptr;
}

// Leaves out untouched when it returns false.
bool CarFactory::lookOf(StandardCarType type, StandardCarLook& out)
{
    const int number = static_cast<int>(type);
    // Type 3 gives cars/standard/car3.png, cars/standard/car3_n.png and the body name car3. The
    // range has to cover what generateRandomCarType draws, or a drawn type would yield no car.
    if (number >= 1 && number <= 7) {
        const std::string n = std::to_string(number);
        out = {"cars/standard/car" + n + ".png", "cars/standard/car" + n + "_n.png", "car" + n};
        return true;
    }
    if (type == StandardCarType::PoliceCar) {
        // The police picture over the first standard car's body.
        out = {"cars/police/car1.png", "cars/police/car1_n.png", "car1"};
        return true;
    }
    return false;
}

engine::Sprite* CarFactory::create(StandardCarType type, LightEffect* lightEffect, float rotation, float scale,
    const std::string& name, bool plain)
{
    StandardCarLook look;
    if (!lookOf(type, look)) return nullptr;

    engine::Sprite* car = nullptr;
    if (plain) {
        car = engine::Sprite::create(look.image);
    } else if (EffectSprite* lit = EffectSprite::create(look.image)) {
        lit->setEffect(lightEffect, look.normalMap);
        car = lit;
    }
    // Catches a failed load from both branches before the sprite is first used.
    if (car == nullptr) return nullptr;
    car->setTag(ParkedCarTag);
    car->setName(name);

    // The content size is read before setScale, and the scale is passed beside it. If no body can
    // be made, the car is still returned as a picture without one.
    if (engine::PhysicsBody* body = parkedCarBody(look, car->getContentSize(), scale)) {
        car->setPhysicsBody(body);
        ObjectBodies::makeSolid(body, ParkedCarTag, ParkedCarDamping);
    }
    car->setRotation(rotation);
    car->setScale(scale);
    return car;
}

StandardCarType CarFactory::generateRandomCarType() { return static_cast<StandardCarType>(engine::randomInt(1, 7)); }
