// The menu screens beside the wizard: the driving lessons and their boards, high scores, the
// achievements with every overview, settings, the coin store's popups and other apps.
#include "tests/layout/LayoutTestBed.h"

#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "engine/director/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "frontend/otherapps/OtherAppsScene.h"
#include "frontend/records/AchievementOverviewPopupLayer.h"
#include "frontend/records/HighScoresScene.h"
#include "frontend/records/UnlockedAchievementsScene.h"
#include "frontend/settings/SettingsScene.h"
#include "frontend/store/CurrentStoreAssets.h"
#include "frontend/store/ItemLockedPopupLayer.h"
#include "frontend/store/PurchaseableItemPopupLayer.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/InstructionsPopupLayer.h"

namespace {

using namespace QuindleStudios::Vellum2d::Client;

// Opens the menu screens through the Director, with push for whole scenes and showAndCheck for
// popups laid over the running one. Tests that need certain data write it to the database before
// they create the screen.
class RecordsLayout : public LayoutTestBed {
protected:
    // The scene pushed and its opening run out.
    engine::Scene* push(engine::Scene* screen)
    {
        // The pushed scene is not the test bed's own, so callers pass the returned pointer to
        // expectReadable as the root to walk.
        engine::Director::getInstance()->pushScene(screen);
        harness().stepSeconds(1.0f);
        return screen;
    }

    // "Ok" on the topmost board of the lessons.
    void closeBoard(engine::Node* school)
    {
        // Children are searched from the back, so the board added last is the one closed.
        for (auto child = school->getChildren().rbegin(); child != school->getChildren().rend(); ++child)
            if (dynamic_cast<InstructionsPopupLayer*>(*child) != nullptr) {
                tapNode(findButton(*child, "Ok"));
                harness().stepSeconds(0.6f);
                // Leaves the loop straight after the tap, so the iterator isn't used again once
                // closing the board may have changed the children.
                return;
            }
        ADD_FAILURE() << "no lesson board";
    }

    // Shows one popup over the running scene, checks both together and removes the popup again, so
    // the next call starts from the bare scene. It is a template so that showPopup is called on
    // the popup's own type.
    template <class Popup>
    void showAndCheck(Popup* popup, const std::string& screen, bool picture)
    {
        // Checked here so that callers can pass the result of create directly; the screen name
        // tells which popup failed.
        ASSERT_NE(popup, nullptr) << screen;
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        running->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(0.6f);
        expectReadable(screen, running, picture);
        popup->removeFromParentAndCleanup(true);
    }

    // Reads the stored statistic, changes the coin balance and writes the record back, so its
    // other values are kept. Call it before creating the popup that is to show the balance.
    static void setBalance(double coins)
    {
        Repository::ClientGameStatisticsRepository statistics(SeededDatabase::name(), SeededDatabase::path());
        Model::GameStatistic statistic = statistics.GetPlayerGameStatisticsOnDevice();
        statistic.SetCurrentTotalScore(coins);
        statistics.AddOrUpdatePlayersStatisticsToDevice(statistic);
    }
};

TEST_F(RecordsLayout, DrivingLessonsAndEveryLessonBoard)
{
    engine::Scene* lessons = push(DrivingSchoolScene::createScene());
    DrivingSchoolScene* school = findFirst<DrivingSchoolScene>(lessons);
    ASSERT_NE(school, nullptr);
    expectReadable("lessons-welcome", lessons);
    // The scene opens with a welcome board, which has to go before the lesson list can be checked
    // on its own.
    closeBoard(school);
    expectReadable("lessons", lessons);
    for (int lesson = 1; lesson <= 4; ++lesson) {
        // Opens the board by lesson number, 1 to 4, without tapping an item. Each board is closed
        // again, so two never overlap in a check.
        school->showMissionInstructions(lesson);
        harness().stepSeconds(0.6f);
        expectReadable("lesson-" + std::to_string(lesson), lessons);
        closeBoard(school);
    }
}

TEST_F(RecordsLayout, HighScores)
{
    // Written before the scene is created, so that it can read them. Every stage gets a rating of
    // 3 and up to five achievements are unlocked, which gives the list rows to show and scroll.
    database->exec("UPDATE Stage SET Rating = 3");
    database->exec("INSERT INTO PlayerAchievement (AchievementId) SELECT Id FROM Achievement LIMIT 5");
    engine::Scene* screen = push(HighScoresScene::createScene());
    HighScoresScene* page = findFirst<HighScoresScene>(screen);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getList(), nullptr);
    expectReadable("high-scores", screen);
    // The same page is checked a second time at the end of its list, where other rows are in view
    // and some pass under the heading. The step lets the jump take effect before the nodes are
    // walked.
    page->getList()->jumpToBottom();
    harness().step();
    expectReadable("high-scores-bottom", screen);
}

TEST_F(RecordsLayout, AchievementsAndEveryOverview)
{
    // Unlocks every second achievement by id, 2 and 4 but not 1 and 3, so the pages hold both
    // unlocked and locked ones.
    database->exec("INSERT INTO PlayerAchievement (AchievementId) SELECT Id FROM Achievement WHERE Id % 2 = 0");
    engine::Scene* screen = push(UnlockedAchievementsScene::createScene());
    UnlockedAchievementsScene* gallery = findFirst<UnlockedAchievementsScene>(screen);
    ASSERT_NE(gallery, nullptr);
    const PagedGrid& grid = gallery->getGrid();
    for (int page = 0; page < grid.getPageCount(); ++page) {
        grid.getPageView()->setCurrentPageIndex(page);
        harness().step();
        expectReadable("achievements-page-" + std::to_string(page + 1), screen, page == 0);
    }
    bool first = true;
    // The overviews are built from the gallery's entries instead of by tapping cells. Each is
    // named by its achievement's code, and the first is pictured in any case.
    for (const auto& entry : gallery->getEntries()) {
        showAndCheck(AchievementOverviewPopupLayer::create(engine::Size(250, 270), entry.achievement.ImageUrl(),
                                                           entry.achievement.Title(), entry.achievement.Description(),
                                                           VisualizationManager::PopupBackgroundColor()),
                     "achievement-overview-" + entry.achievement.Code(), first);
        first = false;
    }
}

TEST_F(RecordsLayout, Settings)
{
    // Both values are set before the scene is created, so the check doesn't depend on what the
    // seeded database holds.
    database->exec("UPDATE Configuration SET Vibrate = 1, LeftHandedControls = 0");
    engine::Scene* screen = push(SettingsScene::createScene());
    expectReadable("settings", screen);
}

TEST_F(RecordsLayout, CoinStorePopupsForEveryItem)
{
    bool first = true;
    for (const PurchaseableItem& item : CurrentStoreAssets::getInstance()->getItems()) {
        // An item that is not a level is shown as a car.
        const ItemLockedType type = item.Type == PurchaseableItemType::Level ? ItemLockedType::Level : ItemLockedType::Car;
        showAndCheck(ItemLockedPopupLayer::create(engine::Size(350, 280), type, GameType::BurnOut, item.Code,
                                                  "Item is currently locked", engine::Color4B(0, 0, 0, 160), false,
                                                  [](bool) {}),
                     "store-locked-" + item.Code, first);
        // Checks each item with a large and a small balance. The suffix follows from the balance
        // and not from the item's price: 1000000 is above 100 and gives "-enough", 10 is not and
        // gives "-short".
        for (const double coins : {1000000.0, 10.0}) {
            setBalance(coins);
            showAndCheck(PurchaseableItemPopupLayer::create(engine::Size(350, 280), item, GameType::BurnOut,
                                                            engine::Color4B(0, 0, 0, 160),
                                                            [](bool, const Model::GameStatistic&) {}),
                         "store-purchase-" + item.Code + (coins > 100 ? "-enough" : "-short"), first);
        }
        // Cleared after both balances, so the first item is pictured three times: locked, with
        // many coins and with few.
        first = false;
    }
}

TEST_F(RecordsLayout, OtherApps)
{
    engine::Scene* screen = push(OtherAppsScene::createScene());
    expectReadable("other-apps", screen);
}

} // namespace
