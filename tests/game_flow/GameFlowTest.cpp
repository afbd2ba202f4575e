// One stage of every game type played through the real screens with injected touches: the
// home menu's play button, the wizard's game type, car, level and stage, the race's mission
// "Ok" and traffic light, the car dragged about, the end and the game-over board with its
// rows in the database, then play again, the next stage and home again.
#include "tests/frontend_wizard/WizardTestBed.h"

#include "data/Model/Configuration.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "engine/director/Director.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/plugin/FakeSocialPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/ui/Button.h"
#include "frontend/home/HomeScene.h"
#include "frontend/wizard/ChooseCarScene.h"
#include "frontend/wizard/ChooseGameTypeScene.h"
#include "frontend/wizard/ChooseLevelScene.h"
#include "frontend/wizard/ChooseStageScene.h"
#include "frontend/wizard/WizardScene.h"
#include "game/level/LevelLayer.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"
#include "game/popups/GameOverPopupLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/popups/UnlockedItemsPopupLayer.h"
#include "game/race/RaceScene.h"

#include <gtest/gtest.h>

namespace {

using namespace QuindleStudios::Vellum2d::Client;
using Model::GameState;

class GameFlow : public WizardTestBed, public ::testing::WithParamInterface<Model::GameType> {
protected:
    void SetUp() override
    {
        WizardTestBed::SetUp();
        engine::AnalyticsPlugin::install(std::make_unique<engine::FakeAnalyticsPlugin>());
        engine::SocialPlugin::install(std::make_unique<engine::FakeSocialPlugin>());
        // A later start: home greets instead of sending the player to the lessons.
        Model::Configuration configuration;
        configuration.SetShowInstructionOnStartUp(false);
        Repository::ClientConfigurationRepository(SeededDatabase::name(), SeededDatabase::path())
            .SaveOrCreateConfigurationOnDevice(configuration);
    }

    void TearDown() override
    {
        harness().stepFrames(2);
        WizardTestBed::TearDown();
        engine::AnalyticsPlugin::install(nullptr);
        engine::SocialPlugin::install(nullptr);
    }

    engine::Button* menuButton(HomeScene* home, const std::string& image) const
    {
        for (engine::Node* child : home->getChildren())
            if (auto* button = dynamic_cast<engine::Button*>(child); button && button->getNormalImage() == image)
                return button;
        return nullptr;
    }

    // The first level open for the game type that has its class, and its first open stage.
    bool openLevelAndStage(GameType type, Level& level, Stage& stage) const
    {
        for (const Level& candidate : levels().GetLevelsForGameTypeOnDevice(type)) {
            if (!LevelLayerFactory::getInstance()->hasLevelClass(candidate.Code()))
                continue;
            for (const Stage& first : levels().GetStagesForLevelOnDevice(candidate, type)) {
                if (first.Unlocked()) {
                    level = candidate;
                    stage = first;
                    return true;
                }
            }
        }
        return false;
    }

    // Drags the car a little way and back, as a player's finger does.
    void dragTheCar(RaceScene* race)
    {
        LevelLayer* level = race->getLevelLayer();
        const engine::Vec2 car = level->background->convertToWorldSpace(level->car->getPosition());
        harness().drag(car, car + engine::Vec2(40.0f, 10.0f), 8);
        harness().stepSeconds(0.5f);
        harness().drag(car + engine::Vec2(40.0f, 10.0f), car, 8);
        harness().stepSeconds(0.5f);
    }

    // Plays the attempt to its end, the level raising what a player's driving makes it raise:
    // the last lap of a time trial, the last person hit in a demolition, donuts until the
    // burnout clock runs out; a survival runs until the guards catch the car. Then the board
    // comes up.
    GameOverPopupLayer* playToTheEnd(RaceScene* race, GameType type, bool mustPass = true)
    {
        EXPECT_EQ(GameState::Playing, race->getGameState());
        dragTheCar(race);
        const double limit = race->getStage().PassRequirement();
        switch (type) {
        case GameType::TimeTrial: {
            const int laps = race->getLevelLayer()->getNumberOfLapsInTimeTrialMode();
            race->onTimeTrialCallback(laps, laps);
            break;
        }
        case GameType::Demolition:
            race->onCarHittingSomethingCallback(type, {CarCollisionType::PersonHit, 10, true});
            break;
        case GameType::Survival:
            // The guards chase the car standing still: they catch it before the limit.
            for (float waited = 0; waited < limit + 0.5 && race->getGameState() == GameState::Playing; waited += 0.1f)
                harness().stepSeconds(0.1f);
            if (race->getGameState() == GameState::Playing)
                race->onCarHittingSomethingCallback(type, {CarCollisionType::PersonHit, 0, true});
            break;
        default:
            for (int donut = 0; donut < static_cast<int>(limit) + 1; ++donut)
                race->onCarRotatedCallback();
            harness().stepSeconds(20.0f);
            break;
        }
        EXPECT_EQ(GameState::Stopped, race->getGameState());
        harness().stepSeconds(3.2f);
        if (mustPass) {
            EXPECT_TRUE(race->getGamePlay().Passed) << "played " << race->getGamePlay().TimePlayed << " s of " << limit
                                                    << ", deaths " << race->getGamePlay().NumberOfDeaths;
        }
        GameOverPopupLayer* board = race->getGameOverPopup();
        if (board != nullptr)
            closeUnlockedItemsUntilTheButtonsShow(board);
        return board;
    }

    // Taps "Ok" on each unlocked achievement and car the board shows until its buttons are up.
    void closeUnlockedItemsUntilTheButtonsShow(GameOverPopupLayer* board)
    {
        for (int wait = 0; wait < 60 && !board->getPlayAgainButton()->isVisible(); ++wait) {
            if (auto* unlocked = findFirst<UnlockedItemsPopupLayer>(board)) {
                if (engine::Button* ok = findButton(unlocked, "Ok"); ok != nullptr && ok->isVisible())
                    tapNode(ok);
            }
            harness().stepSeconds(0.5f);
        }
        ASSERT_TRUE(board->getPlayAgainButton()->isVisible());
        harness().stepSeconds(0.5f);
    }

    int scalar(const std::string& sql) const { return database->scalar<int>(sql); }
};

TEST_P(GameFlow, OneStageFromHomeToTheBoardAndBackHome)
{
    const GameType type = GetParam();
    Level level;
    Stage stage;
    ASSERT_TRUE(openLevelAndStage(type, level, stage)) << "no open stage with its level class";
    SCOPED_TRACE(stage.Code());
    const std::string suffix = std::to_string(static_cast<int>(type));

    // Home, as the game shows it after the loading scene.
    engine::Scene* homeScene = HomeScene::createScene();
    ASSERT_NE(nullptr, homeScene);
    engine::Director::getInstance()->replaceScene(homeScene);
    harness().stepSeconds(0.5f);
    HomeScene* home = findFirst<HomeScene>(running());
    ASSERT_NE(nullptr, home);
    press(menuButton(home, "icons/menu-play.png"), 1.0f);

    // The wizard: game type, car, level, stage.
    WizardScene* wizard = findFirst<WizardScene>(running());
    ASSERT_NE(nullptr, wizard);
    press(harness().findByTag(type, wizard->getGameTypeChooser()));
    ASSERT_EQ(WizardScene::CarPage, wizard->getCurrentPage());
    pressNamed(wizard->getCarChooser(), cars().GetCarByCodeOnDevice("FREECAR1").Code());
    ASSERT_EQ(WizardScene::LevelPage, wizard->getCurrentPage());
    pressNamed(wizard->getLevelChooser(), level.Code());
    ASSERT_EQ(WizardScene::StagePage, wizard->getCurrentPage());
    pressNamed(wizard->getStageChooser(), std::to_string(stage.Id()), 0.1f);
    harness().stepSeconds(1.0f);
    ASSERT_NE(nullptr, wizard->getRaceScene());
    ASSERT_EQ(wizard->getRaceScene(), running());

    // The race: the mission's "Ok", the traffic light, driving, the end.
    RaceScene* race = findFirst<RaceScene>(running());
    ASSERT_NE(nullptr, race);
    EXPECT_EQ(stage.Code(), race->getStage().Code());
    harness().stepSeconds(0.5f);
    auto* mission = findFirst<InstructionsPopupLayer>(race);
    ASSERT_NE(nullptr, mission);
    press(findButton(mission, "Ok"), 0.1f);
    harness().stepSeconds(1.4f);
    const bool passes = type != GameType::Survival;
    GameOverPopupLayer* board = playToTheEnd(race, type, passes);
    ASSERT_NE(nullptr, board);
    EXPECT_GT(saveScreen("flow_game_over_" + suffix, nullptr, running()), 20000);

    // The settlement is in the database.
    EXPECT_EQ(1, database->count("GamePlay"));
    EXPECT_EQ(stage.Id(), scalar("SELECT StageId FROM GamePlay"));
    EXPECT_EQ(static_cast<int>(type), scalar("SELECT GameTypeId FROM GamePlay"));
    EXPECT_EQ(1, scalar("SELECT NumberOfGamesPlayed FROM GameStatistic"));
    EXPECT_EQ(1, scalar("SELECT NumberOfGamesPlayed FROM CarStatistic WHERE CarId = "
                        + std::to_string(cars().GetCarByCodeOnDevice("FREECAR1").Id())));
    EXPECT_EQ(1, database->count("LevelStatistic", "LevelId = " + std::to_string(level.Id())));
    EXPECT_EQ(1, levels().FindStageByCodeOnDevice(stage.Code()).NumberOfTimesPlayed());
    EXPECT_EQ(passes ? 1 : 0, scalar("SELECT Completed FROM GamePlay"));
    EXPECT_EQ(passes, levels().GetNextStageForLevelOnDevice(stage, level, type).Unlocked());

    // Play again: the same stage from the light.
    press(board->getPlayAgainButton(), 0.1f);
    EXPECT_EQ(nullptr, race->getGameOverPopup());
    EXPECT_EQ(stage.Code(), race->getStage().Code());
    if (auto* again = findFirst<InstructionsPopupLayer>(race); again != nullptr && findButton(again, "Ok") != nullptr
        && again->isVisible()) {
        press(findButton(again, "Ok"), 0.1f);
    }
    harness().stepSeconds(1.6f);
    board = playToTheEnd(race, type, passes);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(2, database->count("GamePlay"));
    EXPECT_EQ(2, levels().FindStageByCodeOnDevice(stage.Code()).NumberOfTimesPlayed());

    // Next stage: the level's following stage of the game type, offered once this one passed.
    if (passes) {
        const Stage next = levels().GetNextStageForLevelOnDevice(stage, level, type);
        ASSERT_NE(0, next.Id());
        press(board->getNextStageButton(), 0.1f);
        EXPECT_EQ(next.Code(), race->getStage().Code());
        EXPECT_EQ(GameState::Ready, race->getGameState());
    } else {
        EXPECT_FALSE(board->getNextStageButton()->isVisible());
        press(board->getPlayAgainButton(), 0.1f);
    }

    // Home: from the next stage's board, back to the home menu.
    if (auto* third = findFirst<InstructionsPopupLayer>(race); third != nullptr && third->isVisible()
        && findButton(third, "Ok") != nullptr) {
        press(findButton(third, "Ok"), 0.1f);
    }
    harness().stepSeconds(1.6f);
    board = playToTheEnd(race, type, false);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(3, database->count("GamePlay"));
    press(board->getHomeButton(), 1.5f);
    EXPECT_EQ(home, findFirst<HomeScene>(running()));
}

INSTANTIATE_TEST_SUITE_P(EveryGameType, GameFlow,
    ::testing::Values(Model::GameType::TimeTrial, Model::GameType::Demolition, Model::GameType::BurnOut,
        Model::GameType::Survival),
    [](const ::testing::TestParamInfo<Model::GameType>& info) {
        switch (info.param) {
        case Model::GameType::TimeTrial: return std::string("TimeTrial");
        case Model::GameType::Demolition: return std::string("Demolition");
        case Model::GameType::BurnOut: return std::string("BurnOut");
        default: return std::string("Survival");
        }
    });

} // namespace
