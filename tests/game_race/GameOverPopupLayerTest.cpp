// The game-over board on a seeded database: the settlement when it enters, the show with its
// stars, the unlocked popups in turn, the buttons and what they report, sharing, its picture.
#include "tests/game_race/GameOverBoardTestBed.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/popups/UnlockedAchievementPopupLayer.h"
#include "game/popups/UnlockedCarPopupLayer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace QuindleStudios::Vellum2d::Client;
using Model::GamePlay;
using Model::GameStatistic;
using Model::GameType;

namespace {

// Time results are cut to two decimals, 12.344 becoming 12.34, and a burnout shows its donut count
// instead of the time. The separator starts at four digits: 999 stays as it is and 1234 becomes
// 1,234.
TEST(GameOverResultText, ShowsSecondsWithTwoDecimalsAndDonutsWithSeparators)
{
    EXPECT_EQ(GameOverPopupLayer::resultValueText(GameType::TimeTrial, attempt(59.5, true)), "59.50 seconds");
    EXPECT_EQ(GameOverPopupLayer::resultValueText(GameType::Survival, attempt(12.344, true)), "12.34 seconds");
    EXPECT_EQ(GameOverPopupLayer::resultValueText(GameType::BurnOut, attempt(0, true, 1234)), "1,234");
    EXPECT_EQ(GameOverPopupLayer::resultValueText(GameType::BurnOut, attempt(0, true, 999)), "999");
}

// With limits of 10, 8 and 6 s, an attempt of 7.0 s meets the first two and misses the third,
// hence two stars. No frame is stepped before the checks: the rating and the unlocked second stage
// are in the database as soon as the board has entered the scene.
TEST_F(GameOverPopupLayerTest, APassSettlesWhenItEntersAndSaysSo)
{
    GameOverPopupLayer* popup = showBoard(attempt(7.0, true));

    EXPECT_EQ(popup->getStars(), 2);
    EXPECT_EQ(titleOf(popup->getTopTitle()), "School Car Park Stage Passed!");
    EXPECT_TRUE(popup->isNextStageAvailable());
    EXPECT_EQ(database->scalar<int>("SELECT Rating FROM Stage WHERE Code = 'CARPARK1_TimeTrial_S1'"), 2);
    EXPECT_EQ(database->scalar<int>("SELECT Unlocked FROM Stage WHERE Code = 'CARPARK1_TimeTrial_S2'"), 1);
    EXPECT_EQ(unlockedCarsEvents, 0);

    // Entering again (a scene pushed over the race and popped) settles nothing twice.
    popup->onEnter();
    EXPECT_EQ(database->scalar<int>("SELECT ThreeStarCompletionCount FROM Stage WHERE Code = 'CARPARK1_TimeTrial_S1'"), 0);
}

// The buttons are still hidden at 0.55 s and visible at 0.75 s. With no stars to show, nothing
// else delays them.
TEST_F(GameOverPopupLayerTest, AFailureShowsNoStarsNoShareNoNextAndTheButtonsAfterAQuarterSecond)
{
    GameOverPopupLayer* popup = showBoard(attempt(12.0, false));
    EXPECT_EQ(titleOf(popup->getTopTitle()), "Grubble Failure");

    harness().stepSeconds(0.55f);
    EXPECT_FALSE(visible(popup->getPlayAgainButton()));
    harness().stepSeconds(0.2f);
    for (Button* button : {popup->getPlayAgainButton(), popup->getMissionMenuButton(), popup->getHomeButton()})
        EXPECT_TRUE(visible(button));
    EXPECT_FALSE(visible(popup->getShareButton()));
    EXPECT_FALSE(visible(popup->getNextStageButton()));
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(visible(popup->getEarnedStar(k)));
    EXPECT_EQ(titleOf(popup->getRatingTitle()), "Grubble Factor: 0/3");
}

TEST_F(GameOverPopupLayerTest, APassByThePlayCountShowsShareAndNextButNoStars)
{
    // Reaching the maximum play count passes the stage although the attempt itself failed. The 5.0
    // s would be fast enough for three stars, but a failed attempt earns none, so the rating stays
    // at 0/3 while Share and Next appear.
    stage.SetNumberOfTimesPlayed(stage.MaxNumberOfTimesNeededToBePlayed());
    GameOverPopupLayer* popup = showBoard(attempt(5.0, false));
    harness().stepSeconds(1.0f);

    EXPECT_EQ(titleOf(popup->getTopTitle()), "School Car Park Stage Passed!");
    EXPECT_EQ(titleOf(popup->getRatingTitle()), "Grubble Factor: 0/3");
    EXPECT_TRUE(visible(popup->getShareButton()));
    EXPECT_TRUE(visible(popup->getNextStageButton()));
    EXPECT_FALSE(visible(popup->getEarnedStar(0)));
}

// 5.0 s is below the 6 s limit and earns three stars. The checks fall at 0.45, 1.45 and 2.45 s,
// each just after one star has landed and before the next. The buttons are still missing with the
// third star and are there at 3.95 s.
TEST_F(GameOverPopupLayerTest, ThreeStarsSlamInASecondApartBeforeTheButtons)
{
    GameOverPopupLayer* popup = showBoard(attempt(5.0, true));
    harness().stepSeconds(0.45f);
    EXPECT_TRUE(visible(popup->getEarnedStar(0)));
    EXPECT_FALSE(visible(popup->getEarnedStar(1)));
    harness().stepSeconds(1.0f);
    EXPECT_TRUE(visible(popup->getEarnedStar(1)));
    EXPECT_FALSE(visible(popup->getEarnedStar(2)));
    harness().stepSeconds(1.0f);
    EXPECT_TRUE(visible(popup->getEarnedStar(2)));
    EXPECT_FALSE(visible(popup->getPlayAgainButton()));
    EXPECT_EQ(titleOf(popup->getRatingTitle()), "Grubble Factor: 3/3");

    harness().stepSeconds(1.5f);
    EXPECT_TRUE(visible(popup->getPlayAgainButton()));
    // Each landing leaves one child node in its slot; a count of two would mean that a star had
    // landed twice.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(popup->getStarSlot(k)->getChildrenCount(), 1u) << "crack in slot " << k;
    EXPECT_TRUE(played("blast.mp3"));
    EXPECT_GT(saveScreen("game-over-three-stars"), 20000);
}

TEST_F(GameOverPopupLayerTest, TheAchievementPopupComesFirstThenTheCarsThenTheButtons)
{
    // Has to be set before showBoard, because the board compares the statistic with the
    // achievements when it enters.
    statistic.SetNumberOfPeopleHit(1); // XJQNOH1 gives the car FREECAR3
    GameOverPopupLayer* popup = showBoard(attempt(9.5, true));
    EXPECT_EQ(unlockedCarsEvents, 1);
    ASSERT_EQ(popup->getUnlockedCars().size(), 1u);
    EXPECT_DOUBLE_EQ(popup->getGameStatistic().CurrentTotalScore(), 500);

    harness().stepSeconds(1.5f); // one star, then the popups
    auto* achievements = findFirst<UnlockedAchievementPopupLayer>(popup);
    ASSERT_NE(achievements, nullptr);
    // The car popup must not exist yet. It is created only after the achievement popup has closed,
    // so that the player sees one at a time.
    EXPECT_EQ(findFirst<UnlockedCarPopupLayer>(popup), nullptr);
    EXPECT_GT(saveScreen("game-over-achievement"), 20000);

    // Lets the popup finish arriving before its "Ok" is tapped; the wait after the tap gives the
    // board time to open the next one.
    harness().stepSeconds(0.5f);
    tapNode(findButton(achievements, "Ok"));
    harness().stepSeconds(0.6f);
    auto* cars = findFirst<UnlockedCarPopupLayer>(popup);
    ASSERT_NE(cars, nullptr);
    // The buttons hold back until the last popup has closed, so a player cannot leave the board in
    // the middle of the sequence.
    EXPECT_FALSE(visible(popup->getPlayAgainButton()));

    harness().stepSeconds(0.5f);
    tapNode(findButton(cars, "Ok"));
    harness().stepSeconds(0.6f);
    EXPECT_TRUE(visible(popup->getPlayAgainButton()));
}

TEST_F(GameOverPopupLayerTest, EachButtonReportsItsOptionWithEmptyUnlockedItems)
{
    GameOverPopupLayer* popup = showBoard(attempt(9.5, true));
    harness().stepSeconds(2.0f);
    // The order of the taps sets the expected list: mission menu 0, play again 1, next stage 2,
    // home 10. Four presses on one board are possible because it stays in the scene after
    // reporting.
    for (Button* button : {popup->getMissionMenuButton(), popup->getPlayAgainButton(), popup->getNextStageButton(),
             popup->getHomeButton()}) {
        tapNode(button);
        harness().stepSeconds(0.3f);
    }
    EXPECT_EQ(options, (std::vector<int>{0, 1, 2, 10}));
    EXPECT_EQ(popup->getParent(), scene()); // the race scene removes it, not the popup
}

TEST_F(GameOverPopupLayerTest, ShareOpensOneSocialPopupAtATimeWithTheCapturedPicture)
{
    std::vector<std::string> shared;
    std::function<void()> closeShare;
    RaceFrontEndHooks::setSharePopupOpener([&](Node*, const Size& size, const std::string& title, const Color4B&,
                                               const std::string& image, std::function<void()> onClosed) {
        EXPECT_EQ(title, "facebook");
        EXPECT_FLOAT_EQ(size.width, 300);
        shared.push_back(image);
        closeShare = std::move(onClosed);
        return true;
    });
    GameOverPopupLayer* popup = showBoard(attempt(9.5, true));
    harness().stepSeconds(2.0f);
    ASSERT_TRUE(visible(popup->getShareButton()));

    tapNode(popup->getShareButton());
    // The picture is captured over the following frames, so the opener is not called within the
    // tap itself.
    harness().stepFrames(3);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(popup->isSharing());
    tapNode(popup->getShareButton());
    harness().stepFrames(3);
    EXPECT_EQ(shared.size(), 1u);

    closeShare();
    EXPECT_FALSE(popup->isSharing());
    tapNode(popup->getShareButton());
    harness().stepFrames(3);
    EXPECT_EQ(shared.size(), 2u);
}

TEST_F(GameOverPopupLayerTest, ACaptureThatCompletesAfterTheBoardIsGoneIsDropped)
{
    int opened = 0;
    RaceFrontEndHooks::setSharePopupOpener(
        [&](Node*, const Size&, const std::string&, const Color4B&, const std::string&, std::function<void()>) {
            ++opened;
            return true;
        });
    GameOverPopupLayer* popup = showBoard(attempt(9.5, true));
    harness().stepSeconds(2.0f);
    tapNode(popup->getShareButton());
    // Removal may release the last reference to the board, so the pointer is not used after this
    // line. The frames that follow give the pending capture time to complete, and its result must
    // not reach the opener.
    popup->removeFromParent(); // the player chose Play Again before the capture came back
    harness().stepFrames(5);
    EXPECT_EQ(opened, 0);
}

} // namespace
