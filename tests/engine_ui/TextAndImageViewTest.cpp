// Text widgets (size following the text, or a box the text wraps in, alignment, the top edge
// kept on new text, missing fonts) and image views.
#include "UiTestSupport.h"

#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace engine;

class TextTest : public UiTest {};

TEST_F(TextTest, SizeFollowsTheTextByDefault)
{
    Text* text = Text::create("Yes", fontPath(), 16);
    ASSERT_NE(text->getLabel(), nullptr);
    // The size of the short text is the yardstick for the checks below, which avoids fixed numbers
    // that depend on the font's metrics.
    const Size shortSize = text->getContentSize();
    EXPECT_GT(shortSize.width, 0.0f);
    EXPECT_EQ(shortSize, text->getLabel()->getContentSize());
    text->setString("Yes, yes and yes again");
    EXPECT_GT(text->getContentSize().width, shortSize.width * 3);
    text->setString("one\ntwo");
    EXPECT_EQ(text->getLabel()->getStringNumLines(), 2);
    EXPECT_GT(text->getContentSize().height, shortSize.height * 1.5f);
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(TextTest, BoxSetByHandWrapsAndAlignsTheText)
{
    Text* text = Text::create("", fontPath(), 16);
    // With following switched off the box belongs to the caller: the text set later must wrap
    // inside 120 points and leave the box alone.
    text->setSizeFollowsText(false);
    text->setContentSize(Size(120, 80));
    text->setTextHorizontalAlignment(TextHAlignment::Center);
    text->setString("Are you sure you want to quit the game?");
    EXPECT_EQ(text->getContentSize(), Size(120, 80));
    ASSERT_NE(text->getLabel(), nullptr);
    EXPECT_GT(text->getLabel()->getStringNumLines(), 1);
    // getTextSize() measures the wrapped text, while getContentSize() gives the box, so the two
    // may differ.
    EXPECT_LE(text->getTextSize().width, 120.0f);
    EXPECT_EQ(text->getLabel()->getHorizontalAlignment(), TextHAlignment::Center);
    // The label sits at the middle of the 120 x 80 box.
    EXPECT_EQ(text->getLabel()->getPosition(), Vec2(60, 40));
}

TEST_F(TextTest, NewTextKeepsTheTopEdgeWithAnchorAtTheTop)
{
    Text* text = Text::create("", fontPath(), 16);
    // With the anchor on the top edge, y 155 is the top of the box, and a taller box can only grow
    // downwards.
    text->setAnchorPoint(Vec2(0.5f, 1.0f));
    text->setPosition(125, 155);
    text->setSizeFollowsText(false);
    scene()->addChild(text);
    for (const char* message : {"Short.", "A longer message that wraps over\nseveral lines of the board."}) {
        // The comparison counts as 0 or 1, so the six letters of the first message give a height
        // of 20 and the longer message gives 60. The lower edge moves from y 135 to 95 while the
        // top stays.
        text->setContentSize(Size(210, 20 + 40 * static_cast<float>(std::string(message).size() > 10)));
        text->setString(message);
        const Rect box = text->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMaxY(), 155.0f) << message;
    }
}

TEST_F(TextTest, MissingFontLeavesTheWidgetWithItsTextAndBox)
{
    expectAssetErrors();
    Text* text = Text::create("Hello", "Marker Missing.ttf", 16);
    // Without a font there is no label at all, so callers have to check getLabel() for null. The
    // widget itself keeps the string, box and colour, which the setters below change with no label
    // present.
    EXPECT_EQ(text->getLabel(), nullptr);
    EXPECT_EQ(text->getString(), "Hello");
    EXPECT_NE(AssetErrors::getInstance()->last().find("Marker Missing.ttf"), std::string::npos);
    text->setSizeFollowsText(false);
    text->setContentSize(Size(100, 20));
    text->setString("Bye");
    EXPECT_EQ(text->getContentSize(), Size(100, 20));
    text->setTextColor(Color4B(78, 32, 15, 255));
    EXPECT_EQ(text->getTextColor(), Color4B(78, 32, 15, 255));
}

class ImageViewTest : public UiTest {};

TEST_F(ImageViewTest, TakesTheImagesSizeOrStretchesToOneSetByHand)
{
    writeImage("1_5.png", 50, 10);
    ImageView* view = ImageView::create("1_5.png");
    EXPECT_TRUE(view->hasImage());
    EXPECT_EQ(view->getContentSize(), Size(50, 10));
    view->setScale(0.7f);
    // The bounding box includes the scale, 50 * 0.7 = 35, while the content size stays unscaled.
    EXPECT_EQ(view->getBoundingBox().size.width, 35.0f);
    view->setContentSize(Size(100, 20));
    // Stretching changes the widget's box only. The image's own size stays available to callers.
    EXPECT_EQ(view->getImageSize(), Size(50, 10));
    EXPECT_FALSE(view->isTouchEnabled());
}

TEST_F(ImageViewTest, MissingImageLeavesAnEmptyViewThatNamesTheFile)
{
    expectAssetErrors();
    ImageView* view = ImageView::create("cars/no-car.png");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->hasImage());
    EXPECT_EQ(view->getContentSize(), Size(0, 0));
    // The name is reported as it was asked for, with its folder, so the missing file can be found.
    EXPECT_EQ(view->getMissingImages(), std::vector<std::string>{"cars/no-car.png"});
    scene()->addChild(view);
    // Runs the scene once with the empty view in it, since a view without an image must also get
    // through a frame.
    harness().step();
}
