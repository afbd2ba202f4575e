// The achievements gallery against the game's own seeded database: 60 achievements on 7
// pages, the locked cells, the paging, the overview and a failed load.
#include "tests/frontend_records/StoreTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/VBox.h"
#include "frontend/records/AchievementOverviewPopupLayer.h"
#include "frontend/records/UnlockedAchievementsScene.h"
#include "game/popups/PopupLayer.h"

using namespace engine;

// Pushes the gallery over the running scene and compares the cells it built with the entries it
// loaded. The helper openGallery leads from the pushed scene to the gallery inside it, and cellsOf
// turns a page's node tree into vectors that the tests index as [column][row]. Tests that need
// other rows change the tables through database before they open the gallery, because the expected
// entries and pages are those of the tables at opening.
class UnlockedAchievementsSceneTest : public RecordsScreenTest {
protected:
    UnlockedAchievementsScene* openGallery()
    {
        // What createScene returns is the outer scene that the director runs; the gallery is
        // looked up inside it. The result may be null, so callers assert on it before use.
        Scene* gallery = UnlockedAchievementsScene::createScene();
        Director::getInstance()->pushScene(gallery);
        harness().step();
        return findFirst<UnlockedAchievementsScene>(gallery);
    }

    // The cells of a page, column by column.
    static std::vector<std::vector<Layout*>> cellsOf(PageView* pages, int page)
    {
        std::vector<std::vector<Layout*>> columns;
        for (Node* column : pages->getPages().at(static_cast<std::size_t>(page))->getChildren()) {
            // Added before the column's children are read, so a column without cells still yields
            // an empty vector. The check on the last page depends on that.
            columns.emplace_back();
            // A child that is not a Layout goes in as null instead of being skipped, which keeps
            // the row numbers in step with the nodes.
            for (Node* cell : column->getChildren())
                columns.back().push_back(dynamic_cast<Layout*>(cell));
        }
        return columns;
    }

    static bool locked(Node* cell) { return cell->getChildByName(UnlockedAchievementsScene::LockName) != nullptr; }
};

TEST_F(UnlockedAchievementsSceneTest, SixtyAchievementsMakeSevenPagesWithTheLastOneShort)
{
    // Unlocks the two achievements with the lowest Ids, so entries 0 and 1 are owned and entry 2
    // is the first locked one. Without ORDER BY the choice of rows would be open.
    database->exec("INSERT INTO PlayerAchievement (AchievementId) SELECT Id FROM Achievement ORDER BY Id LIMIT 2");
    UnlockedAchievementsScene* gallery = openGallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->getEntries().size(), 60u);
    EXPECT_TRUE(gallery->getEntries()[0].unlocked);
    EXPECT_TRUE(gallery->getEntries()[1].unlocked);
    EXPECT_FALSE(gallery->getEntries()[2].unlocked);

    const PagedGrid& grid = gallery->getGrid();
    // Three columns of three cells make nine to a page: six pages take 54 of the 60 entries and
    // the seventh takes the other 6.
    EXPECT_EQ(grid.getPageCount(), 7);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 1 of 7");
    EXPECT_TRUE(grid.getNextButton()->isVisible());
    EXPECT_FALSE(grid.getPreviousButton()->isVisible());

    const auto first = cellsOf(grid.getPageView(), 0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0][0]->getName(), gallery->getEntries()[0].achievement.Code());
    // Filling row by row would put entry 1 here. Entry 3 shows that the first column took entries
    // 0, 1 and 2.
    EXPECT_EQ(first[1][0]->getName(), gallery->getEntries()[3].achievement.Code()) << "columns fill top to bottom";
    EXPECT_FALSE(locked(first[0][0])) << "an owned achievement shows only the trophy";
    EXPECT_TRUE(locked(first[0][2])) << "a locked one shows the lock over it";

    const auto last = cellsOf(grid.getPageView(), 6);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].size(), 3u);
    EXPECT_EQ(last[1].size(), 3u);
    // The six entries left over fill two columns. The third is still built, only without cells.
    EXPECT_EQ(last[2].size(), 0u);
    EXPECT_TRUE(played("available_achievements.mp3"));
    EXPECT_GT(saveScreen("achievements-scene", nullptr, Director::getInstance()->getRunningScene()), 480 * 320);
}

TEST_F(UnlockedAchievementsSceneTest, TurningPagesMovesTheLabelAndTheButtons)
{
    UnlockedAchievementsScene* gallery = openGallery();
    ASSERT_NE(gallery, nullptr);
    PagedGrid& grid = gallery->getGrid();
    tapNode(grid.getNextButton());
    // The label is read after a second of frames, when the page has had time to settle, not in the
    // middle of the scroll.
    harness().stepSeconds(1.0f);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 2 of 7");
    EXPECT_TRUE(grid.getPreviousButton()->isVisible());
    // Page indexes start at 0 while the label counts from 1, so index 6 reads as page 7.
    grid.getPageView()->scrollToPage(6);
    harness().stepSeconds(1.0f);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 7 of 7");
    EXPECT_FALSE(grid.getNextButton()->isVisible());
    EXPECT_TRUE(grid.getPreviousButton()->isVisible());
}

TEST_F(UnlockedAchievementsSceneTest, ALockedCellStillOpensItsOverviewWhichClosesItself)
{
    UnlockedAchievementsScene* gallery = openGallery();
    ASSERT_NE(gallery, nullptr);
    const auto& entry = gallery->getEntries()[0];
    // Nothing was inserted into PlayerAchievement in this test, so even the first entry is locked.
    ASSERT_FALSE(entry.unlocked);
    Layout* cell = cellsOf(gallery->getGrid().getPageView(), 0)[0][0];
    tapNode(cell);
    harness().stepSeconds(0.5f);
    AchievementOverviewPopupLayer* overview = findFirst<AchievementOverviewPopupLayer>(gallery);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(showsText(overview, entry.achievement.Description()));
    EXPECT_GT(saveScreen("achievement-overview", nullptr, Director::getInstance()->getRunningScene()), 480 * 320);

    // Closing takes the popup out of its parent, which may drop the last reference to it. This one
    // keeps the object alive for the getParent check.
    RefPtr<AchievementOverviewPopupLayer> kept(overview);
    tapNode(findButton(overview, "Close"));
    harness().step();
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(UnlockedAchievementsSceneTest, AnEmptyTableGivesOnePageAndAFailedLoadSaysSo)
{
    // The rows that refer to achievements go first, so no PlayerAchievement row points to a
    // deleted achievement in between.
    database->exec("DELETE FROM PlayerAchievement; DELETE FROM Achievement");
    UnlockedAchievementsScene* empty = openGallery();
    ASSERT_NE(empty, nullptr);
    // No entries still count as one page, not zero, and with no neighbouring page both paging
    // buttons stay hidden.
    EXPECT_EQ(empty->getGrid().getPageCount(), 1);
    EXPECT_EQ(empty->getGrid().getPageLabel()->getString(), "Page 1 of 1");
    EXPECT_FALSE(empty->getGrid().getNextButton()->isVisible());
    EXPECT_FALSE(empty->getGrid().getPreviousButton()->isVisible());

    // A missing table makes the load itself fail, unlike the empty tables above, which load well
    // and give no entries.
    database->exec("DROP TABLE PlayerAchievement");
    UnlockedAchievementsScene* failed = openGallery();
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(findFirst<PopupLayer>(failed), nullptr);
    // After a failed load there are no pages, but the home button exists, so the player still has
    // a way out.
    EXPECT_EQ(failed->getGrid().getPageView(), nullptr);
    EXPECT_NE(failed->getHomeButton(), nullptr);
}
