#pragma once

// Game objects on a level's background inside a running physics scene, with the build's
// stand-in assets and recorded sounds.
#include "tests/support/GameScreenTest.h"

#include "data/Model/CarInfo.h"
#include "game/objects/PhysicsShapeCache.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class ObjectsTest : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        PhysicsShapeCache::getInstance()->removeAllShapes(); // no bodies from an earlier test
        scene()->getPhysicsWorld()->setGravity(engine::Vec2(0.0f, 0.0f));
        _background = engine::Node::create();
        _background->setContentSize(engine::Size(960.0f, 640.0f));
        scene()->addChild(_background);
    }

    engine::Scene* makeScene() override { return engine::Scene::createWithPhysics(); }

    engine::Node* background() const { return _background; }
    engine::PhysicsWorld* world() const { return scene()->getPhysicsWorld(); }

    // The seeded row of the first free car.
    static QuindleStudios::Vellum2d::Client::Model::CarInfo freeCar(const std::string& code = "FREECAR1")
    {
        QuindleStudios::Vellum2d::Client::Model::CarInfo car;
        car.SetId(1);
        car.SetCode(code);
        car.SetImageUrl("cars/free/car1.png");
        car.SetDisplacementMapImageUrl("cars/free/car1_n.png");
        car.SetMake("Family Car");
        car.SetMass(330.0);
        car.SetPitch(1.2);
        car.SetGain(0.8);
        car.SetPathToPhysicsFile("physics/free-cars.plist");
        car.SetPhysicObjectName("car1");
        car.SetScale(0.85);
        return car;
    }

private:
    engine::Node* _background = nullptr;
};
