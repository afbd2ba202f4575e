// Buttons: size from the image or set by hand, nine-slice on and off, images by state and at
// run time, the title and its measured size, children, opacity, and missing images.
#include "UiTestSupport.h"

#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetImage.h"

using namespace engine;

namespace {

// The picture drawn for the image now on show.
Node* shownPicture(Button* button)
{
    // Looks only at direct children, and the dynamic_cast passes over those of other types. The
    // result sits one level further down: the first child of the first visible WidgetImage that
    // has one. An image that holds no picture is skipped, so null means that the button shows
    // nothing at the moment.
    for (Node* child : button->getChildren()) {
        auto* image = dynamic_cast<WidgetImage*>(child);
        if (image != nullptr && image->isVisible() && !image->getChildren().empty()) {
            return image->getChildren().front();
        }
    }
    return nullptr;
}

} // namespace

// The two facebook menu images differ in size from each other and from button.png, so a size check
// also tells which image the button took its size from.
class ButtonTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        writeImage("button.png", 60, 40);
        // Same size as button.png, so a press swaps the picture without moving the button's edges.
        writeImage("buttonHighlighted.png", 60, 40);
        writeImage("icons/menu-facebook-login.png", 120, 50);
        writeImage("icons/menu-facebook-logout.png", 130, 55);
        writeImage("facebook.png", 30, 30);
    }
};

TEST_F(ButtonTest, SizeFollowsTheNormalImageUntilSetByHand)
{
    Button* button = Button::create("icons/menu-facebook-login.png", "icons/menu-facebook-login.png");
    EXPECT_EQ(button->getContentSize(), Size(120, 50));
    EXPECT_TRUE(button->isTouchEnabled());
    button->setNormalImage("icons/menu-facebook-logout.png");
    EXPECT_EQ(button->getContentSize(), Size(130, 55)) << "images changed at run time";

    // From here the button stops following its image: the next line sets a 120 x 50 image, yet the
    // size stays 100 x 40.
    button->setContentSize(Size(100, 40));
    button->setNormalImage("icons/menu-facebook-login.png");
    EXPECT_EQ(button->getContentSize(), Size(100, 40)) << "a size set by hand is kept";
    Node* picture = shownPicture(button);
    ASSERT_NE(picture, nullptr);
    // The bounding box includes the picture's scale. The 120 x 50 image has to shrink by 100/120
    // across and 40/50 down, so the two axes scale separately and the proportions are not kept.
    EXPECT_EQ(picture->getBoundingBox().size, Size(100, 40)) << "scaled to fill without nine-slice";
}

TEST_F(ButtonTest, NineSliceImagesFillTheSizeSetByHand)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png");
    button->setNineSliceEnabled(true);
    // Only the width is chosen here. The height comes from the image's own 40 points, which gives
    // the 100 x 40 checked below.
    button->setContentSize(Size(100, button->getNormalImageSize().height));
    auto* picture = dynamic_cast<NineSliceSprite*>(shownPicture(button));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(100, 40));
    // Nine-slice fills the box by changing the picture's content size. A scale other than 1 would
    // mean that the corners were stretched as well.
    EXPECT_EQ(picture->getScale(), 1.0f);
    button->setContentSize(Size(230, 40));
    // The picture is looked up afresh after the resize, so the test does not depend on the button
    // keeping the same node.
    EXPECT_EQ(dynamic_cast<NineSliceSprite*>(shownPicture(button))->getContentSize(), Size(230, 40));
}

TEST_F(ButtonTest, PressedImageShowsWhileTheFingerIsInside)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png");
    // Centred here, the 60 x 40 button spans x 210 to 270 and y 140 to 180. The move to x 400
    // therefore leaves it, and (245, 165) is back inside.
    button->setPosition(240, 160);
    scene()->addChild(button);
    EXPECT_EQ(button->getShownImage(), "button.png");
    harness().touchBegan(Vec2(240, 160));
    EXPECT_EQ(button->getShownImage(), "buttonHighlighted.png");
    harness().touchMoved(Vec2(400, 160));
    EXPECT_EQ(button->getShownImage(), "button.png");
    // Coming back inside within the same touch brings the pressed image back; no new touchBegan is
    // needed.
    harness().touchMoved(Vec2(245, 165));
    EXPECT_EQ(button->getShownImage(), "buttonHighlighted.png");
    harness().touchEnded(Vec2(245, 165));
    EXPECT_EQ(button->getShownImage(), "button.png");
}

TEST_F(ButtonTest, DisabledButtonShowsItsDisabledImageOrTheNormalOneAndTakesNoTouches)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png");
    button->setPosition(240, 160);
    TouchRecorder recorder;
    button->setTouchEventListener(recorder.listener());
    scene()->addChild(button);
    button->setEnabled(false);
    // No disabled image has been set yet, so the normal one stands in for it.
    EXPECT_EQ(button->getShownImage(), "button.png");
    harness().tap(Vec2(240, 160));
    EXPECT_TRUE(recorder.events.empty());
    // Set while the button is already disabled, so the picture has to change at once and not at
    // the next change of state.
    button->setDisabledImage("facebook.png");
    EXPECT_EQ(button->getShownImage(), "facebook.png");
    button->setEnabled(true);
    harness().tap(Vec2(240, 160));
    // Exactly one pair of events: the tap made while disabled left nothing behind, not even a late
    // Ended.
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
}

TEST_F(ButtonTest, TitleIsCentredAndItsSizeIsReadable)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png");
    button->setNineSliceEnabled(true);
    button->setContentSize(Size(100, 40));
    button->setTitleText("Ok");
    EXPECT_EQ(button->getTitleSize(), Size(0, 0)) << "no font yet";
    button->setTitleFontName(fontPath());
    button->setTitleFontSize(22);
    button->setTitleColor(Color3B(78, 32, 15));
    // Kept as the yardstick for the longer title and the smaller font below, both of which must be
    // measured again without any explicit call.
    const Size small = button->getTitleSize();
    EXPECT_GT(small.width, 10.0f);
    EXPECT_GT(small.height, 15.0f);
    ASSERT_NE(button->getTitleLabel(), nullptr);
    // The centre of the 100 x 40 button, in its own coordinates, which start at the bottom-left
    // corner.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(50, 20));
    EXPECT_EQ(button->getTitleLabel()->getTextColor(), Color4B(78, 32, 15, 255));

    button->setTitleText("Don't remind me again");
    EXPECT_GT(button->getTitleSize().width, small.width * 4);
    button->setTitleFontSize(18);
    EXPECT_LT(button->getTitleSize().height, small.height);
    EXPECT_EQ(button->getTitleText(), "Don't remind me again");

    // Sized after its title, as the update notice's button is.
    const Size title = button->getTitleSize();
    // The title is measured first and the button sized from it. The label must then move to the
    // new centre, since a resize changes where the middle is.
    button->setContentSize(Size(title.width * 1.5f, title.height * 2.5f));
    EXPECT_GT(button->getContentSize().width, 100.0f);
    EXPECT_EQ(button->getTitleLabel()->getPosition(),
              Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
}

TEST_F(ButtonTest, ChildrenStayAboveTheImagesAndRemovingThemKeepsTheButtonWhole)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png");
    button->setTitleFontName(fontPath());
    button->setTitleText("Share");
    Sprite* icon = Sprite::create("facebook.png");
    ASSERT_NE(icon, nullptr);
    icon->setScale(0.5f);
    // In the button's coordinates x 0 is the left edge and y is 40 / 2 + 5 = 25, so half of the
    // icon hangs outside the button.
    icon->setPosition(0, button->getContentSize().height / 2 + 5);
    button->addChild(icon);
    EXPECT_EQ(button->getChildren().back(), icon) << "drawn last";
    // Takes away only what was added with addChild. The button's own images and title label are
    // kept, as the checks below show.
    button->removeAllChildren();
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_NE(shownPicture(button), nullptr);
    EXPECT_NE(button->getTitleLabel(), nullptr);
    EXPECT_GT(button->getTitleSize().width, 0.0f);
}

TEST_F(ButtonTest, OpacityReachesTheImages)
{
    Button* button = Button::create("button.png");
    scene()->addChild(button);
    button->setOpacity(100);
    // The opacity has to pass through two levels, from the button to the WidgetImage and on to the
    // picture inside it.
    EXPECT_EQ(shownPicture(button)->getDisplayedOpacity(), 100);
}

TEST_F(ButtonTest, MissingImagesLeaveAWorkingButtonThatNamesThem)
{
    // Comes before the create call, because loading the images there is what raises the errors.
    expectAssetErrors();
    Button* button = Button::create("icons/gone.png", "icons/gone-too.png");
    button->setName("login");
    EXPECT_EQ(button->getMissingImages(), (std::vector<std::string>{"icons/gone.png", "icons/gone-too.png"}));
    // Only the latest message is looked at, so the name to find is that of the second image.
    EXPECT_NE(AssetErrors::getInstance()->last().find("icons/gone-too.png"), std::string::npos);
    EXPECT_EQ(button->getContentSize(), Size(0, 0));
    button->setNineSliceEnabled(true);
    // With no image the button has no size and could not be hit. This gives it a box from (140,
    // 140) to (340, 180) around the tap point.
    button->setContentSize(Size(200, 40));
    button->setPosition(240, 160);
    TouchRecorder recorder;
    button->setTouchEventListener(recorder.listener());
    scene()->addChild(button);
    harness().tap(Vec2(240, 160));
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));

    button->setTitleFontName("no-such-font.ttf");
    button->setTitleText("Ok");
    // A font that cannot be loaded gives the same zero size as having no font at all.
    EXPECT_EQ(button->getTitleSize(), Size(0, 0));
    EXPECT_NE(AssetErrors::getInstance()->last().find("no-such-font.ttf"), std::string::npos);
    // No check follows: the point is that a step with neither pictures nor a title to show gets
    // through.
    harness().step();
}
