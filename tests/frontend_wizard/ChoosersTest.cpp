// The car, level and stage pages of the wizard on a seeded database: pages and locks, taps on
// locked items with their sayings and guards, the "unlocked_cars" refresh and failed reads.
#include "tests/frontend_wizard/WizardTestBed.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/PageView.h"
#include "frontend/store/ItemLockedPopupLayer.h"
#include "game/popups/PopupLayer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

class ChoosersTest : public WizardTestBed {
protected:
    // Counts the plays of the locked saying in the recorded effects; tests call clearEffects first
    // so that the number covers their own taps only.
    int lockedSayings() const
    {
        const std::vector<std::string> effects = playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), "locked.mp3"));
    }
    // Whether a cell shows "lock.png".
    static bool showsLock(Node* cell)
    {
        // Searches depth first through all descendants, since the lock may sit at any depth in the
        // card. Only the file name is compared, so the folder the texture was loaded from does not
        // matter. The cell itself must not be null.
        for (Node* child : cell->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite != nullptr && sprite->getTexture() != nullptr
                && std::filesystem::path(sprite->getTexture()->getPath()).filename() == "lock.png")
                return true;
            if (showsLock(child))
                return true;
        }
        return false;
    }
    // Looks only at the first two cars, because a page holds two cards and the tap must land on
    // the page on show. Each call reads the database again, so once a test unlocks the car a later
    // call may return another one; such tests keep their own copy. With no locked car it records a
    // failure and returns an empty CarInfo.
    CarInfo lockedCar()
    {
        const std::vector<CarInfo> all = cars().GetCarsOnDevice();
        for (std::size_t i = 0; i < 2 && i < all.size(); ++i)
            if (!all[i].Unlocked())
                return all[i];
        ADD_FAILURE() << "no locked car on the first page";
        return CarInfo();
    }
};

TEST_F(ChoosersTest, EveryCarTwoToAPageWithOnlyTheButtonsTowardsAnotherPage)
{
    WizardScene* wizard = openWizard();
    ChooseCarScene* page = wizard->getCarChooser();
    const int count = static_cast<int>(cars().GetCarsOnDevice().size());
    // 31 cars at two to a page fill 15 pages and leave one car for a sixteenth, whose index is 15.
    ASSERT_EQ(count, 31);
    EXPECT_EQ(page->getGrid().getPageCount(), 16);
    const PagedGrid& grid = page->getGrid();
    EXPECT_EQ(grid.getPageView()->getPage(15)->getChildren()[0]->getChildrenCount(), 2u) << "spacer and card";
    // The last page still has its second cell, but with nothing in it, as the 31st car stands
    // alone.
    EXPECT_EQ(grid.getPageView()->getPage(15)->getChildren()[1]->getChildrenCount(), 0u);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 1 of 16");
    // On the first page there is nowhere to go back to, so only the next button shows.
    EXPECT_TRUE(grid.getNextButton()->isVisible());
    EXPECT_FALSE(grid.getPreviousButton()->isVisible());
    EXPECT_TRUE(showsLock(harness().findByName(lockedCar().Code(), page)));
    EXPECT_FALSE(showsLock(harness().findByName(openCar().Code(), page)));
}

TEST_F(ChoosersTest, ALockedCarPlaysTheSayingAndIgnoresCarTapsForAWhile)
{
    WizardScene* wizard = openWizard();
    // Choosing a game type brings the wizard to the car page, where the cards can then be pressed.
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    ChooseCarScene* page = wizard->getCarChooser();
    clearEffects();
    pressNamed(page, lockedCar().Code());
    EXPECT_EQ(lockedSayings(), 1);
    EXPECT_TRUE(page->isBusyChoosing());
    auto* popup = dynamic_cast<ItemLockedPopupLayer*>(page->getItemLockedPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), page);
    // The popup must be about the car that was pressed, not merely be open.
    EXPECT_EQ(popup->getItem().Code, lockedCar().Code());
    EXPECT_TRUE(showsText(popup, "Item is currently locked"));
    // The close handler is called directly, and the step gives the popup time to leave the page
    // before it is searched for.
    popup->onButtonClosedTouched(popup);
    harness().step();
    EXPECT_EQ(findFirst<ItemLockedPopupLayer>(page), nullptr);
    // The popup is already gone here, so it is the busy flag and not a covering layer that
    // swallows this tap.
    pressNamed(page, openCar().Code());
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::CarPage) << "taps wait for the saying";
    // 2.5 seconds outlast the wait. The same press on the same open car now moves on to the
    // levels, so time was the only obstacle.
    harness().stepSeconds(2.5f);
    EXPECT_FALSE(page->isBusyChoosing());
    pressNamed(page, openCar().Code());
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
}

TEST_F(ChoosersTest, CarsUnlockedWhileThePageIsAwayAreShownOpenOnItsReturn)
{
    WizardScene* wizard = openWizard();
    // Walking on to the stages takes the car page off the scene, which is the state the event has
    // to find it in.
    walkToStages(wizard);
    ChooseCarScene* page = wizard->getCarChooser();
    CarInfo car = lockedCar();
    car.SetUnlocked(true);
    cars().UnlockCarOnDevice(car);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("unlocked_cars");
    // The event only marks the page. The card keeps its lock although the database already says
    // unlocked, since the rebuild is left for the page's return.
    EXPECT_TRUE(page->needsRefreshing());
    EXPECT_TRUE(showsLock(harness().findByName(car.Code(), page))) << "nothing is rebuilt off the scene";

    // Two steps back, from stages to levels and from levels to cars; arriving there rebuilds the
    // cards and clears the mark.
    press(backButtonOf(wizard->getStageChooser()));
    press(backButtonOf(wizard->getLevelChooser()));
    ASSERT_EQ(wizard->getCurrentPage(), WizardScene::CarPage);
    EXPECT_FALSE(page->needsRefreshing());
    EXPECT_FALSE(showsLock(harness().findByName(car.Code(), page)));
}

TEST_F(ChoosersTest, ALockedItemPopupReportingAnUnlockRebuildsTheCardsAndGoes)
{
    WizardScene* wizard = openWizard();
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    ChooseCarScene* page = wizard->getCarChooser();
    CarInfo car = lockedCar();
    pressNamed(page, car.Code());
    auto* popup = dynamic_cast<ItemLockedPopupLayer*>(page->getItemLockedPopup());
    ASSERT_NE(popup, nullptr);
    car.SetUnlocked(true);
    // The unlock is written before the popup reports it. The page is never handed this CarInfo, so
    // the rebuilt card can learn of the change only from the database.
    cars().UnlockCarOnDevice(car);
    // Calling the popup's callback with true stands in for a completed unlock; the page must then
    // both rebuild its cards and remove the popup.
    popup->onRefreshStoreItems(true);
    harness().step();
    EXPECT_EQ(findFirst<ItemLockedPopupLayer>(page), nullptr);
    EXPECT_FALSE(showsLock(harness().findByName(car.Code(), page)));
}

TEST_F(ChoosersTest, AFailedCarReadIgnoresTheTapAndLetsTheNextOneThrough)
{
    WizardScene* wizard = openWizard();
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    ChooseCarScene* page = wizard->getCarChooser();
    // The code is fetched while the database is still in place, because the renamed file makes
    // later reads fail.
    const std::string code = openCar().Code();
    std::filesystem::rename(SeededDatabase::path(), SeededDatabase::path() + ".away");
    pressNamed(page, code);
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::CarPage);
    // The failed read must not leave the busy flag set, or the second tap below would be ignored
    // as well.
    EXPECT_FALSE(page->isBusyChoosing());
    EXPECT_EQ(findFirst<PopupLayer>(page), nullptr) << "nothing is shown";
    // With the file back under its name, the same press succeeds without the page being reopened.
    std::filesystem::rename(SeededDatabase::path() + ".away", SeededDatabase::path());
    pressNamed(page, code);
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
}

TEST_F(ChoosersTest, ALevelShowsItsLockOnlyForTheGameTypeItIsLockedFor)
{
    // The first level: open for time trial, locked for burnout.
    Level level = levels().GetLevelsForGameTypeOnDevice(GameType::TimeTrial).front();
    // One level gets opposite lock states for the two game types, so the page cannot pass by
    // looking at a single flag for both.
    level.SetTimeTrialUnlocked(true);
    level.SetBurnOutUnlocked(false);
    levels().UpdateLevelOnDevice(level);
    database->exec("UPDATE Level SET BurnOut = 1 WHERE Id = " + std::to_string(level.Id()));

    WizardScene* wizard = openWizard();
    ChooseLevelScene* page = wizard->getLevelChooser();
    page->loadLevelsBasedOnGameType(GameType::TimeTrial);
    EXPECT_FALSE(showsLock(harness().findByName(level.Code(), page)));
    // The same page is loaded again for the other game type; the cell is looked up afresh because
    // loading may replace the earlier one.
    page->loadLevelsBasedOnGameType(GameType::BurnOut);
    Node* cell = harness().findByName(level.Code(), page);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(showsLock(cell));

    // The callbacks are called directly in place of taps, which takes the wizard to the level page
    // with burnout as the chosen type.
    wizard->onSelectGameTypeCallback(GameType::BurnOut);
    wizard->onSelectCarCallback(openCar());
    harness().step();
    clearEffects();
    pressNamed(page, level.Code());
    // The counter starts at 0 after clearEffects. The first tap makes it 1, the immediate second
    // leaves it at 1, and the third, after three more seconds, makes it 2. The wizard stays on the
    // level page, as a locked level is not a choice.
    EXPECT_EQ(lockedSayings(), 1);
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
    pressNamed(page, level.Code());
    EXPECT_EQ(lockedSayings(), 1) << "a second tap within 3.3 s is silent";
    harness().stepSeconds(3.0f);
    pressNamed(page, level.Code());
    EXPECT_EQ(lockedSayings(), 2);
}

TEST_F(ChoosersTest, SevenLevelsMakeTwoPagesWithTheSeventhTopLeft)
{
    WizardScene* wizard = openWizard();
    ChooseLevelScene* page = wizard->getLevelChooser();
    page->loadLevelsBasedOnGameType(GameType::TimeTrial);
    const std::vector<Level>& shown = page->getLevels();
    // Six levels fit on a page and a partly filled page counts as a whole one, so seven levels
    // need two pages.
    const int expected = PagedGrid::pageCountFor(static_cast<int>(shown.size()), 6);
    EXPECT_EQ(page->getGrid().getPageCount(), expected);
    EXPECT_EQ(page->getGrid().getPageLabel()->getString(), "Page 1 of " + std::to_string(expected));
    // Guards both the second page and shown[6] below, which would be out of range with six levels
    // or fewer.
    ASSERT_GT(shown.size(), 6u);
    Layout* second = page->getGrid().getPageView()->getPage(1);
    ASSERT_FALSE(second->getChildren()[0]->getChildren().empty());
    // Indexes start at 0: page 1 is the second page and shown[6] the seventh level, expected as
    // the first entry of the first cell.
    EXPECT_EQ(second->getChildren()[0]->getChildren()[0]->getName(), shown[6].Code());
}

TEST_F(ChoosersTest, AFailedLevelReadOnATapShowsTheLoadingError)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    // Going back from the stages leaves the level page with its cards already loaded, so only the
    // read made by the tap can fail.
    press(backButtonOf(wizard->getStageChooser()));
    ChooseLevelScene* page = wizard->getLevelChooser();
    // The cell is found before the file is moved, since openLevel may need the database.
    Node* cell = harness().findByName(openLevel().Code(), page);
    ASSERT_NE(cell, nullptr);
    std::filesystem::rename(SeededDatabase::path(), SeededDatabase::path() + ".away");
    press(cell);
    PopupLayer* popup = findFirst<PopupLayer>(page);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "Error Loading Levels"));
    // Besides showing the message, the failed read must keep the wizard where it was, as there is
    // no level to go on with.
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
    // The file is put back at the end so that whatever runs after this test body finds the
    // database under its usual name.
    std::filesystem::rename(SeededDatabase::path() + ".away", SeededDatabase::path());
}

TEST_F(ChoosersTest, AFailedStageLoadKeepsTheCellsAndSaysSo)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    ChooseStageScene* page = wizard->getStageChooser();
    const std::size_t before = page->getStages().size();
    // Without at least one stage, the equal sizes compared below would prove nothing.
    ASSERT_GT(before, 0u);
    std::filesystem::rename(SeededDatabase::path(), SeededDatabase::path() + ".away");
    // The load is called directly for the level the wizard already holds; its failure must leave
    // the earlier stages in place rather than an emptied list.
    page->loadStagesBasedOnGameType(wizard->getLevel(), GameType::TimeTrial);
    EXPECT_EQ(page->getStages().size(), before);
    PopupLayer* popup = findFirst<PopupLayer>(page);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "Error Loading Stages"));
    std::filesystem::rename(SeededDatabase::path() + ".away", SeededDatabase::path());
}

TEST_F(ChoosersTest, ALockedStagePlaysTheSayingAndReportsNothing)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    ChooseStageScene* page = wizard->getStageChooser();
    // The iterator points into the page's own vector, so it stays valid only as long as the page
    // does not reload its stages.
    const auto locked = std::find_if(page->getStages().begin(), page->getStages().end(),
                                     [](const Stage& stage) { return !stage.Unlocked(); });
    ASSERT_NE(locked, page->getStages().end());
    // Stage cells are named by their id written as text, unlike car and level cells, which go by
    // their code.
    const std::string name = std::to_string(locked->Id());
    EXPECT_TRUE(showsLock(harness().findByName(name, page)));
    clearEffects();
    pressNamed(page, name);
    EXPECT_EQ(lockedSayings(), 1);
    // No race scene means the tap was not passed on as a choice, and the cleared choosing flag
    // leaves the page ready for another tap.
    EXPECT_EQ(wizard->getRaceScene(), nullptr);
    EXPECT_FALSE(page->isChoosingStage());
}

} // namespace
