/*
 * The fixture shared by the level tests. addLevel writes a background picture, fills the level,
 * car and stage rows, builds the level, hooks up its callbacks and adds it to the scene. The
 * callbacks record into lists and counters of the fixture, which tests compare after calling the
 * level or stepping time.
 */
#pragma once

// A headless race-like scene with a physics world, stand-in assets, a background picture of
// any size made on the fly, and a level layer added to the scene as the race scene adds it.
#include "TestLevelLayer.h"

#include "../support/GameScreenTest.h"
#include "../support/TempFolder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelBuffer.h"
#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GoogleTest makes a new fixture object for each test, so the records and the picture folder are
// not shared between tests.
class LevelTest : public GameScreenTest {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;

protected:

    // The scene needs physics because world() passes its physics world on to the level.
    engine::Scene* makeScene() override { return engine::Scene::createWithPhysics(); }

    engine::PhysicsWorld* world() const { return scene()->getPhysicsWorld(); }

    // A plain picture of that size, written once per test.
    std::string backgroundOfSize(int width, int height)
    {
        engine::PixelBuffer image;
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
        // Walks the buffer four bytes at a time, one pixel per turn; the 255 makes the picture
        // opaque.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 70;
            image.rgba[i + 1] = 70;
            image.rgba[i + 2] = 80;
            image.rgba[i + 3] = 255;
        }
        // The size is part of the name, so levels of different sizes in one test do not overwrite
        // each other's picture.
        const std::string path =
            _pictures.file("background-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        engine::ImageCodec::savePng(image, path);
        return path;
    }

    static Level levelRow(const std::string& picture)
    {
        Level level;
        level.SetId(99);
        level.SetCode("TESTLEVEL1");
        level.SetImageUrl(picture);
        return level;
    }

    // A complete row for a car that can be built. A test that needs a failing one changes a single
    // field, such as the code.
    static CarInfo carRow()
    {
        return CarInfo(1, "FREECAR1", "cars/free/car1.png", "cars/free/car1_n.png", "Family Car", "", "", "", 1.5,
                       300, 4, 1.5, 1.0, 0.5, "physics/free-cars.plist", "car1", 0.85, true);
    }

    static Stage stageRow(const std::string& code, double passRequirement = 30.0)
    {
        Stage stage;
        stage.SetId(1);
        stage.SetCode(code);
        stage.SetPassRequirement(passRequirement);
        return stage;
    }

    // The test level on the running scene, as the race scene builds it.
    TestLevelLayer* addLevel(GameType gameType, const std::string& stageCode, int width = 960, int height = 640)
    {
        // The window stays 480 x 320; width and height set the size of the picture, and through it
        // the size of the level.
        TestLevelLayer* level = TestLevelLayer::create(world(), engine::Color4B::BLACK, engine::Size(480, 320),
                                                       gameType, levelRow(backgroundOfSize(width, height)), carRow());
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and null returned. Callers still have to check for null before going on.
        if (level == nullptr) {
            ADD_FAILURE() << "the test level was not built";
            return nullptr;
        }
        level->setCurrentStage(stageRow(stageCode));
        // Set before the level joins the scene, so nothing raised from then on is missed. A second
        // level in the same test records into the same lists.
        level->setCarHittingSomethingCallback(
            [this](const GameType&, const CollisionInfo& info) { collisions.push_back(info); });
        level->setTimeTrialCallback([this](int done, int required) { laps.emplace_back(done, required); });
        level->setCarTouchedCallback([this]() { carTouches += 1; });
        level->setCarSteeringWheelTouchedCallback([this]() { wheelTouches += 1; });
        level->setCarIsDoingABurnOut([this](bool burningOut) { burnOuts.push_back(burningOut); });
        level->setMissionStatementDismissedCallback([this]() { missionsDismissed += 1; });
        scene()->addChild(level);
        return level;
    }

    // The car's centre on the screen.
    static engine::Vec2 carOnScreen(LevelLayer* level)
    {
        // The car's centre is in background coordinates. Converting through the background keeps a
        // touch on the car even when the camera has shifted it.
        return level->background->convertToWorldSpace(level->car->getPositionOfCarCenter());
    }

    TempFolder& files() { return _pictures; }

    std::vector<CollisionInfo> collisions;
    std::vector<std::pair<int, int>> laps;
    std::vector<bool> burnOuts;
    int carTouches = 0;
    int wheelTouches = 0;
    int missionsDismissed = 0;

private:
    TempFolder _pictures;
};
