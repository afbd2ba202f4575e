#pragma once

// The race scene on a seeded database with the test level registered for the golf field,
// pushed over a stand-in wizard as the play wizard pushes it, with ways to play it through
// injected touches and read the rows it writes.
#include "tests/game_level/TestLevelLayer.h"
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/PopupTestSupport.h"

#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/director/Director.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelBuffer.h"
#include "game/level/LevelLayer.h"
#include "game/level/LevelLayerFactory.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/popups/PopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"
#include "game/race/RaceScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RaceSceneTest : public PopupTest {
protected:
    using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using CarRepository = QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository;
    using LevelRepository = QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;

    void SetUp() override
    {
        PopupTest::SetUp();
        database = std::make_unique<SeededDatabase>();
        analytics = static_cast<engine::FakeAnalyticsPlugin*>(
            engine::AnalyticsPlugin::install(std::make_unique<engine::FakeAnalyticsPlugin>()));
        LevelLayerFactory::getInstance()->setLevelClass("GOLF1", &TestLevelLayer::create);
        // The golf field's first burnout plays the test level's lap mission (passed within 30 s).
        database->exec(std::string("UPDATE Stage SET Code = '") + TestLevelLayer::LapCode
                       + "', PassRequirement = 30 WHERE Code = 'GOLF1_BurnOut_S1'");
        level = levels().FindByCodeOnDevice("GOLF1");
        car = CarRepository(SeededDatabase::name(), SeededDatabase::path()).GetCarByCodeOnDevice("FREECAR1");
        wizard = engine::Scene::create();
        engine::Director::getInstance()->pushScene(wizard);
        harness().step();
    }

    void TearDown() override
    {
        LevelLayerFactory::getInstance()->removeLevelClass("GOLF1");
        RaceFrontEndHooks::setSettingsSceneFactory(nullptr);
        harness().stepFrames(2);
        database.reset();
        PopupTest::TearDown();
        engine::AnalyticsPlugin::install(nullptr);
    }

    LevelRepository levels() const
    {
        return LevelRepository(SeededDatabase::name(), SeededDatabase::path());
    }
    Stage stageRow(const std::string& code) const { return levels().FindStageByCodeOnDevice(code); }

    // The race pushed over the wizard, as the play wizard pushes it, and entered.
    RaceScene* pushRace(GameType type = GameType::BurnOut, const std::string& stageCode = TestLevelLayer::LapCode)
    {
        engine::Scene* scene = RaceScene::createScene(type, car, level, stageRow(stageCode),
            [this](const GameType& completedType, const Level& completedLevel) {
                completed.emplace_back(completedType, completedLevel.Code());
            });
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr)
            return nullptr;
        raceScene = scene;
        engine::Director::getInstance()->pushScene(scene);
        harness().step();
        return findFirst<RaceScene>(scene);
    }

    // Dismisses the mission statement with a tap on its Ok and lets the traffic light run.
    void startPlaying(RaceScene* race)
    {
        harness().stepSeconds(0.5f);
        auto* mission = findFirst<InstructionsPopupLayer>(race);
        ASSERT_NE(mission, nullptr);
        tapNode(findButton(mission, "Ok"));
        harness().stepSeconds(1.4f);
        ASSERT_EQ(race->getGameState(), GameState::Playing);
    }

    template <class T>
    T* popupOn(RaceScene* race) const
    {
        for (engine::Node* child : race->getChildren())
            if (auto* popup = dynamic_cast<T*>(child))
                return popup;
        return nullptr;
    }

    bool showsErrorPopup(RaceScene* race, const std::string& title) const
    {
        PopupLayer* popup = popupOn<PopupLayer>(race);
        return popup != nullptr && showsText(popup, title);
    }

    // A plain level picture the size of the screen, so that the camera never moves and the
    // level's points are the screen's.
    std::string screenSizedPicture() const
    {
        engine::PixelBuffer image;
        image.width = 480;
        image.height = 320;
        image.rgba.assign(static_cast<std::size_t>(image.width * image.height * 4), 90);
        const std::string path = database->writableFolder().file("screen-sized-level.png");
        engine::ImageCodec::savePng(image, path);
        return path;
    }

    // Drags the car along the course's line to x, a few points a frame, and lets go.
    void dragCarTo(LevelLayer* course, float x)
    {
        engine::Vec2 finger = course->getPositionOfCar();
        harness().touchBegan(finger, 0);
        for (float step = x > finger.x ? 4.0f : -4.0f; std::abs(finger.x - x) > 4.0f;) {
            finger = engine::Vec2(finger.x + step, TestLevelLayer::CourseY);
            harness().touchMoved(finger, 0);
            harness().step();
        }
        harness().stepFrames(30);
        harness().touchEnded(finger, 0);
        harness().stepFrames(5);
    }

    int statistic(const std::string& table, const std::string& column) const
    {
        return database->scalar<int>("SELECT " + column + " FROM " + table);
    }

    // Everything an attempt's save writes, as one text to compare.
    std::string storedAttempts() const
    {
        return database->scalar<std::string>(
            "SELECT (SELECT group_concat(NumberOfGamesPlayed || '/' || CurrentTotalScore || '/' || TotalTimePlayed"
            " || '/' || DateTimeUtcLastPlayed) FROM GameStatistic)"
            " || '|' || (SELECT group_concat(NumberOfGamesPlayed || '/' || CurrentTotalScore) FROM CarStatistic)"
            " || '|' || (SELECT group_concat(NumberOfGamesPlayed || '/' || CurrentTotalScore) FROM LevelStatistic)"
            " || '|' || (SELECT SUM(NumberOfTimesPlayed) FROM Stage)"
            " || '|' || (SELECT COUNT(*) FROM GamePlay)");
    }

    std::unique_ptr<SeededDatabase> database;
    engine::FakeAnalyticsPlugin* analytics = nullptr;
    Level level;
    CarInfo car;
    engine::Scene* wizard = nullptr;
    engine::Scene* raceScene = nullptr;
    std::vector<std::pair<GameType, std::string>> completed;
};
