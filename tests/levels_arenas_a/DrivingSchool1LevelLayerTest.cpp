// The driving school: no missions, the car at the centre, and the six-page lesson whose
// pages slide in one press at a time and which starts from page 1 whenever it is shown.
#include "tests/levels/LevelTestBed.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/objects/Car.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "levels/arenas/DrivingSchool1LevelLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Each test gets a fresh driving-school level, works its lesson by tapping the Ok button where it
// appears on screen, and reads the outcome from the level and its popup. The search for that
// button walks the popup's node tree depth first and gives null when no button has that title.
// pressOk repeats the search on each call, taps, and steps time until the page slide is over.
// showMissionStatementToPlayer has to come before pressOk and message, since both work on the
// popup it puts up.
engine::Button* findOk(engine::Node* root)
{
    if (auto* button = dynamic_cast<engine::Button*>(root); button != nullptr && button->getTitleText() == "Ok") {
        return button;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Button* found = findOk(child)) {
            return found;
        }
    }
    return nullptr;
}

class DrivingSchoolTest : public LevelTestBed {
protected:
    void SetUp() override
    {
        LevelTestBed::SetUp();
        // A level of another type makes the cast null; the ASSERT below then ends SetUp, and
        // GoogleTest skips the test body.
        level = dynamic_cast<DrivingSchool1LevelLayer*>(createLevel(levelRow("DRIVINGSCHOOL1"), GameType::DrivingShool));
        ASSERT_NE(nullptr, level);
        level->setMissionStatementDismissedCallback([this] { ++dismissed; });
        // The level has no stage rules, so a default-constructed Stage is enough; it is in place
        // before reset runs.
        level->setCurrentStage(Stage());
        level->reset();
    }

    // Presses the lesson's button, as the player does, and lets its slides run out.
    void pressOk()
    {
        // A failed ASSERT returns from pressOk only: the calling test carries on with its own
        // checks.
        ASSERT_NE(nullptr, level->getInstructionsPopup());
        engine::Button* ok = findOk(level->getInstructionsPopup());
        ASSERT_NE(nullptr, ok);
        const engine::Size size = ok->getContentSize();
        // The tap needs a screen point, so the button's centre is converted from its own space: a
        // button of 80 by 40 is tapped at its local (40, 20).
        harness().tap(ok->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
        harness().stepSeconds(0.8f);
    }

    // Reads through the popup without a null check, so call it only while the lesson is up.
    std::string message() const { return level->getInstructionsPopup()->getMessageLabel()->getString(); }

    // Counts everything in the effect log, so clear the audio calls first to count one stretch of
    // play.
    int swooshes() const
    {
        const auto effects = playedEffectFiles();
        return static_cast<int>(std::count(effects.begin(), effects.end(), "swoosh.mp3"));
    }

    DrivingSchool1LevelLayer* level = nullptr;
    int dismissed = 0;
};

TEST_F(DrivingSchoolTest, HasNoMissionsAndKeepsTheCarAtTheCentre)
{
    EXPECT_TRUE(level->stageRules.empty());
    EXPECT_EQ(3, level->lapsRequired);
    const engine::Size size = level->background->getContentSize();
    // Moved away from the centre first, so that the position checked below can only come from
    // reset.
    level->car->setPosition(10.0f, 10.0f);
    level->reset();
    EXPECT_EQ(engine::Vec2(size.width / 2.0f, size.height / 2.0f), level->car->getPosition());
    EXPECT_TRUE(level->people.empty());
    EXPECT_TRUE(level->powerUps.empty());
    EXPECT_TRUE(level->checkPoints.empty());
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(LevelLayer::GamePlay()));
}

// Shown twice: both times it opens on page 1, the presses show pages 2 to 6 in turn, and
// only the press on page 6 closes it and starts play.
TEST_F(DrivingSchoolTest, TheLessonRunsFromPageOneEveryTimeItIsShown)
{
    // The first showing ends on page 6, so finding page 1 in the second proves that showing the
    // lesson rewinds it.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        level->showMissionStatementToPlayer();
        harness().stepSeconds(0.5f);
        ASSERT_NE(nullptr, level->getInstructionsPopup());
        EXPECT_EQ(DrivingSchool1LevelLayer::pageText(1), message());
        EXPECT_EQ(1, level->getCurrentInstructionPage());
        if (showing == 1) {
            EXPECT_GT(saveScreen("driving-school-lesson"), 0);
        }
        // Leaves out whatever sounded while the popup opened; the five page changes from 1 to 6
        // then give exactly five swooshes.
        audio().clearCalls();
        // The label's resting place on page 1; after each slide the label must be back at this
        // very point.
        const engine::Vec2 home = level->getInstructionsPopup()->getMessageLabel()->getPosition();
        for (int page = 2; page <= 6; ++page) {
            pressOk();
            EXPECT_EQ(page, level->getCurrentInstructionPage());
            EXPECT_EQ(DrivingSchool1LevelLayer::pageText(page), message());
            EXPECT_EQ(home, level->getInstructionsPopup()->getMessageLabel()->getPosition());
            EXPECT_TRUE(level->getInstructionsPopup()->getMessageLabel()->isVisible());
            EXPECT_EQ(showing - 1, dismissed);
        }
        EXPECT_EQ(5, swooshes());
        pressOk();
        EXPECT_EQ(showing, dismissed);
        EXPECT_EQ(nullptr, level->getInstructionsPopup());
        // The level's pointer is already null here; this also proves that the popup node itself
        // has left the level's children.
        EXPECT_TRUE(std::none_of(level->getChildren().begin(), level->getChildren().end(),
            [](engine::Node* child) { return dynamic_cast<InstructionsPopupLayer*>(child) != nullptr; }));
    }
}

TEST_F(DrivingSchoolTest, APressOnPageFiveAndAnotherAtOnceCloseTheLesson)
{
    level->showMissionStatementToPlayer();
    harness().stepSeconds(0.5f);
    for (int page = 2; page <= 5; ++page) {
        pressOk();
    }
    ASSERT_EQ(5, level->getCurrentInstructionPage());
    engine::Button* ok = findOk(level->getInstructionsPopup());
    ASSERT_NE(nullptr, ok);
    // Worked out once and used for both taps, so the second needs no search for the button in the
    // middle of a slide.
    const engine::Vec2 centre = ok->convertToWorldSpace(
        engine::Vec2(ok->getContentSize().width / 2.0f, ok->getContentSize().height / 2.0f));
    harness().tap(centre);
    // The page number moves on at the press, not at the end of the slide, which is why the next
    // tap counts as the press on page 6.
    EXPECT_EQ(6, level->getCurrentInstructionPage());
    harness().tap(centre); // the slide to page 6 has not finished; the popup closes all the same
    EXPECT_EQ(1, dismissed);
    EXPECT_EQ(nullptr, level->getInstructionsPopup());
    harness().stepSeconds(1.0f); // the stopped slide runs nothing more
}

} // namespace

namespace {

TEST_F(DrivingSchoolTest, ALessonTakenAwayByTheSceneLeavesTheLevelSafe)
{
    level->showMissionStatementToPlayer();
    harness().stepSeconds(0.5f);
    pressOk();
    InstructionsPopupLayer* first = level->getInstructionsPopup();
    first->removeFromParentAndCleanup(true);
    // Gives anything still scheduled on the detached popup time to run; its text must stay that of
    // page 2.
    harness().stepSeconds(0.5f);
    EXPECT_EQ(DrivingSchool1LevelLayer::pageText(2), first->getMessageLabel()->getString());
    // The first lesson was never dismissed, so the level has to replace it and go back from page 2
    // to page 1.
    level->showMissionStatementToPlayer();
    EXPECT_EQ(1, level->getCurrentInstructionPage());
    EXPECT_EQ(DrivingSchool1LevelLayer::pageText(1), message());
}

} // namespace
