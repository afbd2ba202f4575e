// What a player sees of the objects: a car that has laid tyre marks, with head lights and shield,
// a police car, people, an aeroplane and a lit lamp.
#include "ObjectsTestSupport.h"

#include "game/objects/AirPlane.h"
#include "game/objects/AirPlaneFactory.h"
#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/CarParkLight.h"
#include "game/objects/LightEffect.h"
#include "game/objects/Person.h"
#include "game/objects/PersonFactory.h"

#include "engine/director/FrameDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Car;
using QuindleStudios::Vellum2d::Client::Model::GameType;

// Builds one crowded level, renders it off screen and saves the picture. The painter is installed
// before the objects are made, so that the marks laid during the drive are really painted. The
// cars, people, plane and lamp are then placed, the scene runs a little longer, and the result of
// saving must exceed a threshold. The painter is uninstalled at the end, while it still exists.
class ObjectsScreenTest : public ObjectsTest {};

TEST_F(ObjectsScreenTest, ALevelFullOfObjects)
{
    // Real pixels for the tyre marks painted while driving.
    std::string error;
    // The surface has twice the design size in both directions, so one design unit covers two
    // pixels.
    auto painter = SdlRenderer::createOffscreen(960, 640, &error);
    ASSERT_TRUE(painter) << error;
    painter->setDesignResolution(480, 320);
    FrameDrawer::getInstance()->install(painter.get());

    background()->setContentSize(Size(480.0f, 320.0f));
    LightEffect* light = LightEffect::create();
    light->setBrightness(1.0f);
    light->setLightCutoffRadius(600.0f);
    light->setLightPos(Vec3(240.0f, 160.0f, 150.0f));

    Car* car = CarFactory::getInstance()->create(background(), light, freeCar());
    ASSERT_NE(car, nullptr);
    car->setAnchorPoint(Vec2(0.5f, 0.5f));
    car->setPosition(60.0f, 200.0f);
    car->setRotation(90.0f);
    harness().step();
    car->startAccelerating();
    // The first 20 steps go straight along x, 3 units at a time. The other 20 also drop 1.5 a step
    // while the rotation grows from 90 to 128, so the path has a straight part and a bend. The car
    // ends at (180, 170).
    for (int i = 0; i < 40; ++i) {
        car->setPosition(car->getPosition() + Vec2(3.0f, i < 20 ? 0.0f : -1.5f));
        car->setRotation(90.0f + (i < 20 ? 0.0f : 2.0f * (i - 20)));
        harness().step();
    }
    car->turnOnHeadLights();
    car->turnOnShield();

    Car* police = CarFactory::getInstance()->create(background(), light, freeCar("POLICECP1-1"));
    ASSERT_NE(police, nullptr);
    police->setAnchorPoint(Vec2(0.5f, 0.5f));
    police->setPosition(400.0f, 240.0f);

    for (int i = 0; i < 4; ++i) {
        // Doubling the index picks the types with values 0, 2, 4 and 6, for four different kinds
        // of people.
        Person* person = PersonFactory::getInstance()->create(static_cast<PersonType>(i * 2), GameType::Survival, std::to_string(i));
        ASSERT_NE(person, nullptr);
        person->setPosition(250.0f + 30.0f * i, 60.0f);
        // People, plane and lamp are added to the background here, whereas the car factory
        // receives the background as an argument.
        background()->addChild(person, 2);
    }
    AirPlane* plane = AirPlaneFactory::getInstance()->create(AirPlaneType::Plane3, light, 0.0f, 0.6f, "plane");
    ASSERT_NE(plane, nullptr);
    plane->setPosition(420.0f, 90.0f);
    background()->addChild(plane, 2);
    CarParkLight* lamp = CarParkLight::create("levels/light.png");
    ASSERT_NE(lamp, nullptr);
    lamp->setPosition(330.0f, 260.0f);
    lamp->turnOnLight();
    background()->addChild(lamp, 2);
    // The lights, shield and lamp were switched on after the drive, so the scene needs some steps
    // before the picture is taken.
    harness().stepSeconds(0.3f);

    EXPECT_GT(saveScreen("objects_level", painter.get()), 20000);
    // The drawer is a shared instance that was given a plain pointer. It has to let go before the
    // local painter is destroyed at the end of the test.
    FrameDrawer::getInstance()->uninstall();
}
