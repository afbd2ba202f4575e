/*
 * Prepares the board's inputs through the real repositories, so that what the board settles can be
 * read back from the same database. SetUp fills the statistic, level and stage members; a test may
 * change them until it calls showBoard, which hands them over and attaches the board to the scene,
 * where it settles the result on entering. No time passes in showBoard, so a test steps the
 * harness to the moment it wants to see. TearDown removes the listener and the share hook before
 * the database and the scene go.
 */
#pragma once

// The game-over board on a seeded database (the first car park's first time trial, played
// once), shown over the running scene as the race shows it, with the "unlocked_cars" events
// and the options it reports recorded.
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/PopupTestSupport.h"

#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/GameOverPopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"

#include <memory>
#include <string>
#include <vector>

// One attempt's counters as the board reads them.
inline QuindleStudios::Vellum2d::Client::Model::GamePlay attempt(double seconds, bool passed, int donuts = 0)
{
    QuindleStudios::Vellum2d::Client::Model::GamePlay play;
    play.TimePlayed = seconds;
    play.Passed = passed;
    play.NumberOfDonuts = donuts;
    return play;
}

class GameOverPopupLayerTest : public PopupTest {
protected:
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using GameStatisticsRepository = QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;
    using LevelRepository = QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;

    void SetUp() override
    {
        PopupTest::SetUp();
        database = std::make_unique<SeededDatabase>();
        GameStatisticsRepository statistics(SeededDatabase::name(), SeededDatabase::path());
        // Stores an empty statistic and reads it back, so the member stands for a row that exists
        // and the board has something to update.
        statistics.AddOrUpdatePlayersStatisticsToDevice(GameStatistic());
        statistic = statistics.GetPlayerGameStatisticsOnDevice();
        LevelRepository levels(SeededDatabase::name(), SeededDatabase::path());
        level = levels.FindByCodeOnDevice("CARPARK1");
        stage = levels.FindStageByCodeOnDevice("CARPARK1_TimeTrial_S1"); // 10 / 8 / 6 s
        // One play keeps the stage below the play count that would pass it regardless of the
        // result, so the attempt alone decides unless a test raises the number.
        stage.SetNumberOfTimesPlayed(1);
        unlockedCarsListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            GameOverPopupLayer::UnlockedCarsEvent, [this](engine::CustomEvent*) { ++unlockedCarsEvents; });
    }

    void TearDown() override
    {
        // The listener's lambda captures this fixture, while the dispatcher belongs to the
        // Director and is reached through a shared instance. Left registered, it could be called
        // after the fixture is gone. It is removed before the base class tears down.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(unlockedCarsListener);
        RaceFrontEndHooks::setSharePopupOpener(nullptr);
        database.reset();
        PopupTest::TearDown();
    }

    // Takes the members as they are at the moment of the call, so changes to statistic or stage
    // have to come first. Attaching the board comes before showPopup, which means that the
    // settlement is done by the time the pointer is returned, while the stars and buttons are
    // still to come.
    GameOverPopupLayer* showBoard(const GamePlay& play, GameType type = GameType::TimeTrial)
    {
        GameOverPopupLayer* popup = GameOverPopupLayer::create(engine::Size(450, 300), "Game Over", "Play again?",
            engine::Color4B(0, 0, 0, 160), statistic, play, type, CarInfo(), level, stage,
            [this](const GameOptions& option, const GameUnlockedItems& items) {
                options.push_back(static_cast<int>(option));
                // Checked on each report, so a test that presses several buttons verifies this for
                // every one of them.
                EXPECT_TRUE(items.cars.empty() && items.levels.empty());
            },
            false);
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        return popup;
    }

    static std::string titleOf(TitleLayer* title) { return title->getTextLabel()->getString(); }

    // Null counts as not visible, so a test need not care whether the board leaves a button out or
    // creates it hidden.
    static bool visible(engine::Node* node) { return node != nullptr && node->isVisible(); }

    std::unique_ptr<SeededDatabase> database;
    GameStatistic statistic;
    Level level;
    Stage stage;
    std::vector<int> options;
    int unlockedCarsEvents = 0;
    engine::CustomEventListener* unlockedCarsListener = nullptr;
};
