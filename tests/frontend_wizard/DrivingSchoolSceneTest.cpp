// The driving lessons: the greeting board on every entry, one lesson board at a time with its
// demonstration, and the ticks of the lessons seen.
#include "tests/support/PopupTestSupport.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/popups/PlayDonutAnimationLayer.h"
#include "game/popups/PlayTouchSteeringWheelAnimationLayer.h"

#include <vector>

using namespace engine;

namespace {

// Opens the driving lessons over the running scene and checks, tap by tap, which instruction
// boards are up, which demonstration they carry and how often a lesson item is ticked. openLessons
// pushes the scene and returns the school node inside it. The other helpers read that node's
// direct children afresh on each call, so a test asks again after every tap instead of keeping an
// old list. The greeting board comes up on entry and is modal, so closeBoard has to run before a
// lesson can be tapped.
class DrivingSchoolSceneTest : public PopupTest {
protected:
    DrivingSchoolScene* openLessons()
    {
        lessonsScene = DrivingSchoolScene::createScene();
        Director::getInstance()->pushScene(lessonsScene);
        harness().stepSeconds(0.5f);
        return findFirst<DrivingSchoolScene>(lessonsScene);
    }
    std::vector<InstructionsPopupLayer*> boards(DrivingSchoolScene* school) const
    {
        // Filled in child order, which closeBoard relies on when it takes the last entry as the
        // top board.
        std::vector<InstructionsPopupLayer*> found;
        for (Node* child : school->getChildren())
            if (auto* board = dynamic_cast<InstructionsPopupLayer*>(child))
                found.push_back(board);
        return found;
    }
    // Presses "Ok" on the board on top.
    void closeBoard(DrivingSchoolScene* school)
    {
        const std::vector<InstructionsPopupLayer*> open = boards(school);
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on to
        // its own checks with the board still up.
        ASSERT_FALSE(open.empty());
        Button* ok = findButton(open.back(), "Ok");
        ASSERT_NE(ok, nullptr);
        tapNode(ok);
        harness().stepSeconds(0.5f);
    }
    Node* item(DrivingSchoolScene* school, int tag)
    {
        // The tag alone does not decide: a child with the same number that is not a Widget is
        // passed over. With no match the result is null.
        for (Node* child : school->getChildren())
            if (child->getTag() == tag && dynamic_cast<Widget*>(child) != nullptr)
                return child;
        return nullptr;
    }
    // Returns a number and not a yes or no, so that a second tick on the same lesson would show as
    // 2.
    int ticks(Node* lesson) const
    {
        int count = 0;
        for (Node* child : lesson->getChildren())
            count += child->getTag() == DrivingSchoolScene::TickTag ? 1 : 0;
        return count;
    }

    // Holds the scene of the latest openLessons call. A test that enters twice loses the first
    // pointer here, and the fixture never deletes the scene.
    Scene* lessonsScene = nullptr;
};

TEST_F(DrivingSchoolSceneTest, EveryEntryGreetsWithTheBurnoutLessonsBoard)
{
    DrivingSchoolScene* school = openLessons();
    ASSERT_NE(school, nullptr);
    EXPECT_TRUE(played("welcome_to_the_game.mp3"));
    ASSERT_EQ(boards(school).size(), 1u);
    EXPECT_TRUE(showsText(boards(school).front(), "Burnout Lessons"));
    EXPECT_TRUE(showsText(school, "Moving the car using\nSteering Wheel"));

    // This second school goes straight onto the test's own scene, apart from the pushed one.
    scene()->addChild(DrivingSchoolScene::create());
    harness().stepSeconds(0.5f);
    // The bound is 307200, half of 960 * 640 = 614400.
    EXPECT_GT(saveScreen("driving-school"), 960 * 640 / 2);
}

TEST_F(DrivingSchoolSceneTest, OneLessonAtATimeEachWithItsDemonstrationAndOneTick)
{
    DrivingSchoolScene* school = openLessons();
    closeBoard(school);
    ASSERT_TRUE(boards(school).empty());

    Node* steering = item(school, 1);
    ASSERT_NE(steering, nullptr);
    tapNode(steering);
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(school->isShowingLesson());
    ASSERT_EQ(boards(school).size(), 1u);
    InstructionsPopupLayer* lesson = boards(school).front();
    EXPECT_TRUE(showsText(lesson, "Driving the Car"));
    EXPECT_NE(findFirst<PlayTouchSteeringWheelAnimationLayer>(lesson->getLayout()), nullptr);
    EXPECT_EQ(ticks(steering), 1);

    // The board is modal, so a second lesson is opened directly: it is refused.
    school->showMissionInstructions(4);
    // The one board is the steering lesson; had lesson 4 been accepted there would be two.
    EXPECT_EQ(boards(school).size(), 1u);

    closeBoard(school);
    EXPECT_FALSE(school->isShowingLesson());
    tapNode(steering);
    harness().stepSeconds(0.5f);
    EXPECT_EQ(boards(school).size(), 1u) << "a lesson opens again once closed";
    EXPECT_EQ(ticks(steering), 1) << "and keeps a single tick";
    closeBoard(school);

    tapNode(item(school, 4));
    harness().stepSeconds(0.5f);
    ASSERT_EQ(boards(school).size(), 1u);
    EXPECT_NE(findFirst<PlayDonutAnimationLayer>(boards(school).front()->getLayout()), nullptr);
    EXPECT_TRUE(showsText(boards(school).front(), "Make the car do a full rotation"));
}

TEST_F(DrivingSchoolSceneTest, BackLeavesAndANewVisitShowsNoTicks)
{
    // Taken before the push, as afterwards the running scene is the lessons.
    Scene* home = Director::getInstance()->getRunningScene();
    DrivingSchoolScene* school = openLessons();
    closeBoard(school);
    tapNode(item(school, 2));
    harness().stepSeconds(0.5f);
    closeBoard(school);
    Node* back = harness().findByName("back", school);
    ASSERT_NE(back, nullptr);
    tapNode(back);
    harness().step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), home);

    DrivingSchoolScene* again = openLessons();
    // Lesson 2 was opened in the first visit, so a 0 here shows that its tick went with the old
    // school and is not carried into the new one.
    EXPECT_EQ(ticks(item(again, 2)), 0);
}

} // namespace
