// Check boxes: tap events, state set by code, the five images, scale, disabled boxes and
// missing images.
#include "UiTestSupport.h"

#include "engine/ui/CheckBox.h"

using namespace engine;

class CheckBoxTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The five files share one size, so the tests tell the images apart by name and never by
        // measurement.
        for (const char* name : {"check_box_normal.png", "check_box_normal_press.png", "check_box_active.png",
                                 "check_box_normal_disable.png", "check_box_active_disable.png"}) {
            writeImage(name, 20, 20);
        }
    }

    // Scaled 2.0 at (100, 100): its box spans (80, 80) to (120, 120).
    CheckBox* makeBox()
    {
        // The order matters, as all five are plain strings: background, pressed background, cross,
        // disabled background, disabled cross.
        CheckBox* box = CheckBox::create("check_box_normal.png", "check_box_normal_press.png", "check_box_active.png",
                                         "check_box_normal_disable.png", "check_box_active_disable.png");
        box->setScale(2.0f);
        box->setPosition(100, 100);
        // The listener captures the fixture and adds to _events, so the order of the entries is
        // the order in which the box reported them.
        box->setCheckBoxEventListener([this](Widget*, CheckBox::EventType type) { _events.push_back(type); });
        scene()->addChild(box);
        return box;
    }

    // Starts empty in each test, because GoogleTest builds a new fixture object for every one.
    std::vector<CheckBox::EventType> _events;
};

TEST_F(CheckBoxTest, TapTogglesAndReportsSelectedThenUnselected)
{
    CheckBox* box = makeBox();
    EXPECT_EQ(box->getContentSize(), Size(20, 20));
    // The point is 15 away from the centre on both axes: within the scaled half-size of 20, but
    // beyond the unscaled 10.
    harness().tap(Vec2(115, 85)); // inside only because of the scale
    EXPECT_TRUE(box->isSelected());
    harness().tap(Vec2(100, 100));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(_events, (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected, CheckBox::EventType::Unselected}));
    // The numbers are fixed too, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(CheckBox::EventType::Selected), 0);
    EXPECT_EQ(static_cast<int>(CheckBox::EventType::Unselected), 1);
}

TEST_F(CheckBoxTest, StateSetByCodeReportsNothing)
{
    CheckBox* box = makeBox();
    // Changes the state and the cross just as a tap does, but without calling the listener.
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(box->getShownCross(), "check_box_active.png");
    box->setSelected(false);
    EXPECT_EQ(box->getShownCross(), "");
    EXPECT_TRUE(_events.empty());
}

TEST_F(CheckBoxTest, LiftedOutsideChangesNothing)
{
    CheckBox* box = makeBox();
    // The touch begins on the box and ends at (200, 200), well past its edge at 120. The box is
    // toggled by the lift, not by the press, so nothing changes.
    harness().drag(Vec2(100, 100), Vec2(200, 200));
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(_events.empty());
}

TEST_F(CheckBoxTest, ImagesFollowPressSelectionAndEnabled)
{
    CheckBox* box = makeBox();
    EXPECT_EQ(box->getShownBackground(), "check_box_normal.png");
    harness().touchBegan(Vec2(100, 100));
    EXPECT_EQ(box->getShownBackground(), "check_box_normal_press.png");
    // One lift does two things: the pressed background goes back to the normal one, and the box
    // becomes selected and shows its cross.
    harness().touchEnded(Vec2(100, 100));
    EXPECT_EQ(box->getShownBackground(), "check_box_normal.png");
    EXPECT_EQ(box->getShownCross(), "check_box_active.png");

    // Disabling swaps both images but keeps the selection, which is why the disabled cross is on
    // show.
    box->setEnabled(false);
    EXPECT_EQ(box->getShownBackground(), "check_box_normal_disable.png");
    EXPECT_EQ(box->getShownCross(), "check_box_active_disable.png");
    harness().tap(Vec2(100, 100));
    EXPECT_TRUE(box->isSelected()) << "a disabled box ignores taps";
    // The single event comes from the touch made before the box was disabled.
    EXPECT_EQ(_events.size(), 1u);
}

TEST_F(CheckBoxTest, MissingImagesLeaveAWorkingBoxThatNamesThem)
{
    expectAssetErrors();
    // Only the background and the cross exist. The missing names are reported in the order of
    // these arguments.
    CheckBox* box = CheckBox::create("check_box_normal.png", "gone-press.png", "check_box_active.png", "gone-disable.png",
                                     "gone-cross-disable.png");
    box->setPosition(100, 100);
    box->setCheckBoxEventListener([this](Widget*, CheckBox::EventType type) { _events.push_back(type); });
    scene()->addChild(box);
    EXPECT_EQ(box->getMissingImages(),
              (std::vector<std::string>{"gone-press.png", "gone-disable.png", "gone-cross-disable.png"}));
    harness().touchBegan(Vec2(100, 100));
    EXPECT_EQ(box->getShownBackground(), "check_box_normal.png") << "no pressed image: the plain one";
    harness().touchEnded(Vec2(100, 100));
    EXPECT_TRUE(box->isSelected());
    box->setEnabled(false);
    // The disabled cross is missing, so the ordinary one stays on show for a selected box.
    EXPECT_EQ(box->getShownCross(), "check_box_active.png");
}
