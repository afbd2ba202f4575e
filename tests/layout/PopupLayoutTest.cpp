// The race's popups as the race opens them: the game-over board passed and failed with the
// longest level name, the pause menu of a race and of a lesson, and the unlocked achievement
// and car popups with every achievement and car of the seeded database.
#include "tests/layout/LayoutTestBed.h"

#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/ExitGamePopupLayer.h"
#include "game/popups/GameOverPopupLayer.h"
#include "game/popups/UnlockedAchievementPopupLayer.h"
#include "game/popups/UnlockedCarPopupLayer.h"
#include "game/popups/UnlockedItemsPopupLayer.h"

#include <algorithm>


namespace {

using namespace QuindleStudios::Vellum2d::Client;

// Puts the race's popups straight on the test's scene, so no race has to be driven. showGameOver
// makes up a finished play and checks the board once it has settled; walkUnlockedItems steps
// through a popup that shows its items one after another.
class PopupLayout : public LayoutTestBed {
protected:
    // The level with the longest name, and its first time-trial stage.
    Level longestNamedLevel()
    {
        std::vector<Level> all = levels().GetLevelsOnDevice();
        // Length is counted in bytes, and the first of several equally long names wins. The result
        // is dereferenced, so the device must hold at least one level.
        return *std::max_element(all.begin(), all.end(),
                                 [](const Level& a, const Level& b) { return a.Name().size() < b.Name().size(); });
    }

    // Builds the board from a made-up result. A pass gets a time of 0.5 and the number of plays
    // the stage asks for; a failure gets 999.99 and a single play.
    void showGameOver(bool passed, const std::string& screen)
    {
        const Level level = longestNamedLevel();
        std::vector<Stage> stages = levels().GetStagesForLevelOnDevice(level);
        // front() below needs a stage. A failed ASSERT leaves just the function it stands in,
        // which must return void, so the helper reports through its assertions.
        ASSERT_FALSE(stages.empty());
        Stage stage = stages.front();
        Repository::ClientGameStatisticsRepository statistics(SeededDatabase::name(), SeededDatabase::path());
        // A fresh record is stored first, because the popup is given the statistics read back from
        // the device.
        statistics.AddOrUpdatePlayersStatisticsToDevice(Model::GameStatistic());
        Model::GamePlay play;
        play.Passed = passed;
        play.TimePlayed = passed ? 0.5 : 999.99;
        // Changes the local copy of the stage; this helper doesn't write it to the database.
        stage.SetNumberOfTimesPlayed(passed ? stage.MaxNumberOfTimesNeededToBePlayed() : 1);
        auto* popup = GameOverPopupLayer::create(engine::Size(450, 300), "Game Over", "Play again?",
            VisualizationManager::PopupBackgroundColor(), statistics.GetPlayerGameStatisticsOnDevice(), play,
            static_cast<GameType>(stage.TypeId()), openCar(), level, stage, [](const GameOptions&, const GameUnlockedItems&) {}, false);
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        // The stars slam in, the unlocked popups are closed as they come, the buttons show.
        for (int second = 0; second < 8; ++second) {
            // Eight rounds of one second, so an unlocked popup that follows another is met in a
            // later round. The cast limits the taps to those popups and leaves the game-over
            // board's own buttons alone; a popup without an "Ok" yet is passed over.
            harness().stepSeconds(1.0f);
            for (engine::Node* child : popup->getChildren())
                if (dynamic_cast<UnlockedItemsPopupLayer*>(child) != nullptr)
                    if (engine::Button* ok = findButton(child, "Ok"))
                        tapNode(ok);
        }
        // Gives whatever the last tap started a second to finish before the check.
        harness().stepSeconds(1.0f);
        expectReadable(screen);
    }

    // Shows each item of the popup in turn, "Ok" after each.
    void walkUnlockedItems(UnlockedItemsPopupLayer* popup, std::size_t count, const std::string& screen)
    {
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(1.0f);
        for (std::size_t item = 0; item < count; ++item) {
            // Names count from 1, as in unlocked-car-1. Later items are checked just as the first
            // is, but get a picture only when something is found.
            expectReadable(screen + "-" + std::to_string(item + 1), nullptr, item == 0);
            // An "Ok" is expected for each item, so count has to equal the number of items the
            // popup was created with.
            tapNode(findButton(popup->getBoard(), "Ok"));
            // Time for the closed item to go and the next to settle; a shorter wait could check a
            // board in motion.
            harness().stepSeconds(1.5f);
        }
    }
};

TEST_F(PopupLayout, GameOverPassed) { showGameOver(true, "game-over-passed"); }

TEST_F(PopupLayout, GameOverFailed) { showGameOver(false, "game-over-failed"); }

TEST_F(PopupLayout, PauseMenus)
{
    // Both menus are the same class and size and differ in their texts. The longer lesson title
    // wraps to two lines, which is what the lesson-menu exceptions account for.
    for (const bool school : {false, true}) {
        auto* menu = ExitGamePopupLayer::create(engine::Size(250, 270),
            school ? "Have you finished practicing?" : "Game Options",
            school ? "Are you sure you want to end your current practice session?" : "What do you want to do?",
            VisualizationManager::PopupBackgroundColor(), [](const GameOptions&) {});
        ASSERT_NE(menu, nullptr);
        scene()->addChild(menu, 99999);
        menu->showPopup();
        harness().stepSeconds(1.0f);
        expectReadable(school ? "lesson-menu" : "pause-menu");
        // Taken off before the next round, or the lesson's menu would be checked with the race's
        // still in the scene.
        menu->removeFromParentAndCleanup(true);
    }
}

TEST_F(PopupLayout, EveryUnlockedAchievement)
{
    Repository::ClientAchievementRepository achievements(SeededDatabase::name(), SeededDatabase::path());
    const std::vector<Model::Achievement> all = achievements.GetAchievementsOnDevice();
    // The same list fills the popup and gives the count, so the walk ends with the last
    // achievement.
    walkUnlockedItems(UnlockedAchievementPopupLayer::create(engine::Size(390, 270), all,
                                                            VisualizationManager::PopupBackgroundColor(), [] {}),
                      all.size(), "unlocked-achievement");
}

TEST_F(PopupLayout, EveryUnlockedCar)
{
    const std::vector<CarInfo> all = cars().GetCarsOnDevice();
    walkUnlockedItems(UnlockedCarPopupLayer::create(engine::Size(290, 255), all,
                                                    VisualizationManager::PopupBackgroundColor(), [] {}),
                      all.size(), "unlocked-car");
}

} // namespace
