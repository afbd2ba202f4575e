// The player's statistics page against the game's own seeded database: the values, the
// gauge, the achievements count and sharing, also when the page is left mid-capture.
#include "tests/frontend_records/StoreTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "frontend/records/HighScoresScene.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "game/popups/PopupLayer.h"

using namespace engine;

class HighScoresSceneTest : public RecordsScreenTest {
protected:
    // The page is pushed over the fixture's scene, which stays below and comes back on a pop. The
    // step lets the director switch to the page before a test looks at it. The result is null if
    // the scene holds no such page.
    HighScoresScene* openPage()
    {
        Scene* page = HighScoresScene::createScene();
        Director::getInstance()->pushScene(page);
        harness().step();
        return findFirst<HighScoresScene>(page);
    }

    // While the page is up, scene() is still the fixture's scene underneath, so pictures of the
    // page have to name the running scene.
    static Node* running() { return Director::getInstance()->getRunningScene(); }
};

TEST(HighScoresFormatTest, TheGaugeFollowsTheThreeStarShare)
{
    struct Case {
        int threeStars, stages;
        float rotation;
        const char* label;
    };
    // The needle turns 180 degrees from -90 to 90, so 10 of 40 gives -90 + 0.25 x 180 = -45. The
    // label cuts the fraction: 1 of 3 reads 33%. With no stages the share must be 0, without a
    // division by zero.
    const Case cases[] = {
        {0, 0, -90.0f, "0% Grubble"}, // nothing to count reads as no progress
        {0, 40, -90.0f, "0% Grubble"},
        {10, 40, -45.0f, "25% Grubble"},
        {1, 3, -30.0f, "33% Grubble"},
        {40, 40, 90.0f, "100% Grubble"},
    };
    for (const Case& c : cases) {
        const float share = HighScoresScene::threeStarShare(c.threeStars, c.stages);
        // A third has no exact float value, so the angle is compared with a small tolerance.
        EXPECT_NEAR(HighScoresScene::needleRotation(share), c.rotation, 1e-4) << c.threeStars << "/" << c.stages;
        EXPECT_EQ(HighScoresScene::gaugeLabelText(share), c.label) << c.threeStars << "/" << c.stages;
    }
}

TEST(HighScoresFormatTest, PlayTimeShowsHoursMinutesAndSecondsWithoutDays)
{
    EXPECT_EQ(HighScoresScene::formatNumberIntoTime(0), "0 hours, 0 minutes, 0 seconds");
    // This is one day, one hour, one minute and one second. The day is dropped, not turned into 24
    // hours.
    EXPECT_EQ(HighScoresScene::formatNumberIntoTime(86400 + 3600 + 60 + 1), "1 hours, 1 minutes, 1 seconds");
    EXPECT_EQ(HighScoresScene::formatNumberIntoTime(3599), "0 hours, 59 minutes, 59 seconds");
}

TEST_F(HighScoresSceneTest, AFreshDatabaseGetsItsStatisticsRowAndShowsTheDefaults)
{
    database->exec("DELETE FROM GameStatistic");
    HighScoresScene* page = openPage();
    ASSERT_NE(page, nullptr);
    // The row was deleted above, so opening the page must have written a new one, and the page
    // must hold its id, not 0.
    EXPECT_EQ(database->count("GameStatistic"), 1);
    EXPECT_NE(page->getStatistics().Id(), 0);
    ASSERT_NE(page->getList(), nullptr);
    EXPECT_EQ(page->getList()->getItems().size(), 9u);
    EXPECT_TRUE(showsText(page->getList(), " 0"));
    EXPECT_TRUE(showsText(page->getList(), "0 hours, 0 minutes, 0 seconds"));
    EXPECT_TRUE(showsText(page->getList(), "Unlocked 0 of 60"));
    EXPECT_TRUE(showsText(page->getList(), "0% Grubble"));
    ASSERT_NE(page->getNeedle(), nullptr);
    EXPECT_FLOAT_EQ(page->getNeedle()->getRotation(), -90.0f);
    EXPECT_TRUE(played("statistics.mp3"));
}

TEST_F(HighScoresSceneTest, StoredValuesShowGroupedAndTheGaugeCountsThreeStarStages)
{
    database->exec("DELETE FROM GameStatistic");
    // 90,061.7 seconds lose the fraction and the whole day of 86,400, which leaves 3,661 seconds,
    // or 1 hour, 1 minute and 1 second.
    database->exec("INSERT INTO GameStatistic (CurrentTotalScore, NumberOfGamesPlayed, TotalTimePlayed, "
                   "NumberOfBurnOuts, Revolutions, NumberOfTimesKilled, NumberOfPeopleHit) "
                   "VALUES (1000000, 1234, 90061.7, 12, 7, 3, 45678)");
    // Every stage gets three stars, so the share is 1 and the needle stands at 90 whatever the
    // number of stages.
    database->exec("UPDATE Stage SET Rating = 3");
    database->exec("INSERT INTO PlayerAchievement (AchievementId) SELECT Id FROM Achievement LIMIT 5");
    HighScoresScene* page = openPage();
    ASSERT_NE(page, nullptr);
    for (const char* text : {"1,000,000", "1,234", "1 hours, 1 minutes, 1 seconds", "12", " 7", " 3", "45,678",
                             "Unlocked 5 of 60", "100% Grubble"})
        EXPECT_TRUE(showsText(page->getList(), text)) << text;
    EXPECT_FLOAT_EQ(page->getNeedle()->getRotation(), 90.0f);
    EXPECT_GT(saveScreen("high-scores-scene", nullptr, running()), 480 * 320);
}

TEST_F(HighScoresSceneTest, StoredNumbersBeyondAnIntAreShownClamped)
{
    database->exec("DELETE FROM GameStatistic");
    // The time is clamped to 2,147,483,647 seconds. The 24,855 whole days in it take
    // 2,147,472,000, and the remaining 11,647 seconds are 3 hours, 14 minutes and 7 seconds.
    database->exec("INSERT INTO GameStatistic (CurrentTotalScore, TotalTimePlayed) VALUES (1e300, 1e300)");
    HighScoresScene* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getList(), nullptr);
    // 2,147,483,647 seconds, the largest int, without the days.
    EXPECT_TRUE(showsText(page->getList(), "3 hours, 14 minutes, 7 seconds"));
}

TEST_F(HighScoresSceneTest, AFailedLoadSaysSoAndBuildsNoList)
{
    database->exec("DROP TABLE GameStatistic");
    HighScoresScene* page = openPage();
    // The page itself is still built when the load fails. Only the list is missing, so code that
    // uses getList() has to allow for null.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getList(), nullptr);
    EXPECT_NE(findFirst<PopupLayer>(page), nullptr);
}

TEST_F(HighScoresSceneTest, ShareCapturesOnceAndOpensOneFacebookPopup)
{
    HighScoresScene* page = openPage();
    ASSERT_NE(page, nullptr);
    tapNode(page->getShareButton());
    // The tap only starts the capture. The picture and the popup come in a later frame, which is
    // why the frames are stepped before looking for them.
    EXPECT_TRUE(page->isCapturing());
    harness().stepFrames(5);
    FacebookPopupLayer* popup = findFirst<FacebookPopupLayer>(page);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(std::filesystem::exists(database->writableFolder().file("GameStats.png")));
    EXPECT_GT(saveScreen("high-scores-share", nullptr, running()), 480 * 320);

    page->onShareOnFacebookButtonTouched(page->getShareButton(), Widget::TouchEventType::Ended);
    harness().stepFrames(5);
    int popups = 0;
    // Finding the first popup can't tell one from two, so the page's direct children are counted.
    for (Node* child : page->getChildren())
        popups += dynamic_cast<FacebookPopupLayer*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(popups, 1) << "a second tap while the popup is up only scrolls to the top";
}

TEST_F(HighScoresSceneTest, ACaptureCompletingAfterThePageWasLeftIsDropped)
{
    HighScoresScene* page = openPage();
    ASSERT_NE(page, nullptr);
    // The handler is called directly, and no frame is stepped before the pop, so the capture is
    // still waiting when the page goes.
    page->onShareOnFacebookButtonTouched(page->getShareButton(), Widget::TouchEventType::Began);
    page->onShareOnFacebookButtonTouched(page->getShareButton(), Widget::TouchEventType::Ended);
    // If the capture were already done, the rest of the test would prove nothing.
    ASSERT_TRUE(page->isCapturing());
    // Nothing here holds the page: the sanitizer catches a completion that reaches it freed.
    Director::getInstance()->popScene();
    // These are as many frames as the successful share above is given, so the capture has time to
    // complete with its page gone.
    harness().stepFrames(5);
    EXPECT_EQ(running(), scene());
    // The popup must not land on the scene that came back either.
    EXPECT_EQ(findFirst<FacebookPopupLayer>(scene()), nullptr);
}
