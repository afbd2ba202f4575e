// Layouts: box positions with linear-layout margins and gravity, layout again on changes,
// backgrounds (nine-slice or at their own size, solid colour), and missing images.
#include "UiTestSupport.h"

#include "engine/scene/ColorLayer.h"
#include "engine/ui/HBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VBox.h"
#include "engine/ui/WidgetImage.h"

#include <cmath>

using namespace engine;

namespace {

// A layout's anchor is its bottom-left corner, so a cell's position and its corner are the same
// point.
Layout* cell(float width, float height)
{
    Layout* layout = Layout::create();
    layout->setContentSize(Size(width, height));
    return layout;
}

// The bottom-left corner of a node's box in world space.
Vec2 worldCorner(const Node* node) { return node->convertToWorldSpace(Vec2(0, 0)); }

// The tolerance is needed because thirds of 400 and 230 are not exact in floats, and the expected
// values are rounded to three decimals.
void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

} // namespace

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, ThreeColumnPageWithRightMarginsPlacesCellsOnAGrid)
{
    // A page of 400 x 230 with three sizeless columns, each with a right margin of 400/3,
    // holding three cells of 400/3 x 230/3 from top to bottom.
    HBox* page = HBox::create(Size(400, 230));
    scene()->addChild(page);
    std::vector<std::vector<Layout*>> cells(3);
    for (int c = 0; c < 3; ++c) {
        VBox* column = VBox::create();
        // The column has no width of its own, so this margin alone moves the next column on: they
        // start at 0, 133.333 and 266.667. Without it all three would lie on top of each other.
        column->setMargin(Margin(0, 0, 400.0f / 3.0f, 0));
        page->addChild(column);
        for (int r = 0; r < 3; ++r) {
            cells[c].push_back(cell(400.0f / 3.0f, 230.0f / 3.0f));
            column->addChild(cells[c].back());
        }
    }
    // Rows run downwards while y runs upwards. A sizeless column sits at the page's top edge, y
    // 230, and its cells hang below it: 230 - 76.667 = 153.333 for the first row, then 76.667,
    // then 0.
    const float xs[] = {0.0f, 133.333f, 266.667f};
    const float ys[] = {153.333f, 76.667f, 0.0f};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            expectNear(worldCorner(cells[c][r]), Vec2(xs[c], ys[r]),
                       "cell " + std::to_string(c) + "," + std::to_string(r));
        }
    }
}

TEST_F(LayoutTest, TwoColumnPageWithSpacerAboveTheCard)
{
    HBox* page = HBox::create(Size(400, 230));
    page->setPosition(40, 45);
    scene()->addChild(page);
    std::vector<Layout*> cards;
    for (int c = 0; c < 2; ++c) {
        VBox* column = VBox::create();
        column->setMargin(Margin(0, 0, 200, 0));
        // The spacer uses up the first 10 points below the page's top, so the card, as tall as the
        // page itself, reaches 10 points below the page's bottom edge. The box neither shrinks it
        // nor moves it back up.
        column->addChild(cell(200, 10));
        cards.push_back(cell(200, 230));
        column->addChild(cards.back());
        page->addChild(column);
    }
    expectNear(worldCorner(cards[0]), Vec2(40, 45 - 10), "left card");
    // The second column starts one 200-point margin further right: 40 + 200 = 240.
    expectNear(worldCorner(cards[1]), Vec2(240, 45 - 10), "right card");
}

TEST_F(LayoutTest, MarginsAndGravityInRowsAndColumns)
{
    // Margins are given as left, top, right, bottom. First case: x is 50 + 10 = 60 and y is 100 -
    // 5 - 30 = 65. With Bottom gravity only the bottom margin counts, giving 0 or 15. Centring
    // uses the room the margins leave: (100 - 10 - 30) / 2 = 30. In a column the first child takes
    // 20 points, so y is 100 - 20 - 5 - 30 = 45, and Right gravity gives x 300 - 20 - 40 = 240.
    struct Case {
        bool row;
        Margin margin;
        LinearGravity gravity;
        Vec2 secondCorner; // the second child's bottom-left corner in the box
    };
    // Box 300 x 100; the first child 50 x 20 with no margin; the second 40 x 30.
    const Case cases[] = {
        {true, Margin(10, 5, 0, 0), LinearGravity::None, Vec2(60, 65)},
        {true, Margin(10, 5, 0, 0), LinearGravity::Bottom, Vec2(60, 0)},
        {true, Margin(10, 5, 0, 15), LinearGravity::Bottom, Vec2(60, 15)},
        {true, Margin(0, 10, 0, 0), LinearGravity::CenterVertical, Vec2(50, 30)},
        {false, Margin(10, 5, 0, 0), LinearGravity::None, Vec2(10, 45)},
        {false, Margin(0, 0, 20, 0), LinearGravity::Right, Vec2(240, 50)},
        {false, Margin(0, 0, 0, 0), LinearGravity::CenterHorizontal, Vec2(130, 50)},
    };
    for (const Case& c : cases) {
        // The cast gives the conditional a common type, as HBox* and VBox* do not convert to each
        // other. The box stays at the scene's origin, so world coordinates equal coordinates in
        // the box.
        Layout* box = c.row ? static_cast<Layout*>(HBox::create(Size(300, 100))) : VBox::create(Size(300, 100));
        scene()->addChild(box);
        box->addChild(cell(50, 20));
        Layout* second = cell(40, 30);
        LinearLayoutParams params;
        params.margin = c.margin;
        params.gravity = c.gravity;
        second->setLinearLayoutParams(params);
        box->addChild(second);
        expectNear(worldCorner(second), c.secondCorner, c.row ? "row" : "column");
        // Each case starts without the previous box in the scene.
        box->removeFromParent();
    }
}

TEST_F(LayoutTest, RightAndBottomMarginsPushTheNextChild)
{
    HBox* row = HBox::create(Size(300, 100));
    scene()->addChild(row);
    Layout* first = cell(50, 20);
    first->setMargin(Margin(0, 0, 25, 0));
    row->addChild(first);
    Layout* second = cell(10, 10);
    row->addChild(second);
    // The first child's 50 plus its right margin of 25 gives x 75. The top edges line up at 100,
    // so a height of 10 puts the corner at y 90.
    expectNear(worldCorner(second), Vec2(75, 90), "after a right margin");

    VBox* column = VBox::create(Size(100, 300));
    scene()->addChild(column);
    Layout* top = cell(20, 50);
    top->setMargin(Margin(0, 0, 0, 25));
    column->addChild(top);
    Layout* below = cell(10, 10);
    column->addChild(below);
    expectNear(worldCorner(below), Vec2(0, 300 - 50 - 25 - 10), "after a bottom margin");
}

TEST_F(LayoutTest, BoxLaysOutAgainWhenAChildChangesOrLeaves)
{
    VBox* column = VBox::create(Size(100, 300));
    scene()->addChild(column);
    Layout* a = cell(20, 50);
    Layout* b = cell(20, 50);
    Layout* c = cell(20, 50);
    column->addChild(a);
    column->addChild(b);
    column->addChild(c);
    // The corner of the last child is watched all through this test, because a change to anything
    // above it shows there: 300 - 3 * 50 = 150.
    expectNear(worldCorner(c), Vec2(0, 150), "three stacked");

    // No call asks for a new layout: changing a child's size is enough. The 50 extra points move
    // the last child from 150 to 100.
    a->setContentSize(Size(20, 100));
    expectNear(worldCorner(c), Vec2(0, 100), "first grew");
    b->setMargin(Margin(0, 10, 0, 0));
    expectNear(worldCorner(c), Vec2(0, 90), "margin on the second");
    // The room of the removed child closes up, but the margin on the second child stays: 300 - 10
    // - 50 - 50 = 190.
    column->removeChild(a);
    expectNear(worldCorner(c), Vec2(0, 190), "first removed");
    column->setContentSize(Size(100, 400));
    expectNear(worldCorner(c), Vec2(0, 290), "box grew");
}

TEST_F(LayoutTest, ChildAnchorAndScaleAreHonouredInBoxes)
{
    HBox* row = HBox::create(Size(300, 100));
    scene()->addChild(row);
    Widget* widget = Widget::create(); // anchor (0.5, 0.5)
    widget->setContentSize(Size(40, 20));
    widget->setScale(2.0f);
    row->addChild(widget);
    // The position is that of the anchor, here the centre. Scaled by 2, the widget is 80 x 40, so
    // its centre lies 40 from the left and 20 below the top, at (40, 80).
    EXPECT_EQ(widget->getPosition(), Vec2(40, 80));
    expectNear(worldCorner(widget), Vec2(0, 60), "scaled box at the top-left");
}

TEST_F(LayoutTest, LayoutsSitByTheirBottomLeftCornerAndWidgetsByTheirCentre)
{
    EXPECT_EQ(Layout::create()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(HBox::create()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(Widget::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Layouts ignore touches until told otherwise, which is why the tests below that tap one
    // enable touches first.
    EXPECT_FALSE(Layout::create()->isTouchEnabled());
}

TEST_F(LayoutTest, NineSliceBackgroundFillsTheLayoutAndAPlainOneKeepsItsSizeCentred)
{
    writeImage("icons/board.png", 30, 30);
    Layout* board = Layout::create();
    // Nine-slice is switched on before the image is set, and the size is given last. The picture
    // still has to end up at the layout's final size.
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage("icons/board.png");
    board->setContentSize(Size(250, 270));
    scene()->addChild(board);
    // This is the size of the image itself, not the 250 x 270 it is stretched to.
    EXPECT_EQ(board->getBackgroundImageSize(), Size(30, 30));
    EXPECT_TRUE(board->getMissingImages().empty());

    // The picture node under the background fills the box when nine-slice is on.
    auto pictureOf = [](Layout* layout) -> Node* {
        // Takes the first WidgetImage among the children and the picture inside it. The null
        // result covers both a layout with no background image and an image with no picture.
        for (Node* child : layout->getChildren()) {
            if (auto* image = dynamic_cast<WidgetImage*>(child)) {
                return image->getChildren().empty() ? nullptr : image->getChildren().front();
            }
        }
        return nullptr;
    };
    Node* picture = pictureOf(board);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(250, 270));
    EXPECT_EQ(picture->getBoundingBox().origin, Vec2(0, 0));

    board->setBackgroundImageNineSliceEnabled(false);
    // Looked up again, since the old pointer may no longer be the picture after the mode changes.
    picture = pictureOf(board);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getBoundingBox().size, Size(30, 30));
    // Centred, so the corner is half the layout's size less half the picture's: (110, 120).
    EXPECT_EQ(picture->getBoundingBox().origin, Vec2(125 - 15, 135 - 15));
}

TEST_F(LayoutTest, SolidBackgroundColourCoversTheBoxAndFollowsItsSize)
{
    Layout* layout = Layout::create();
    layout->setContentSize(Size(480, 320));
    // No colour has been given yet, so the layer starts out opaque white.
    layout->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    scene()->addChild(layout);
    ColorLayer* colour = nullptr;
    for (Node* child : layout->getChildren()) {
        // Keeps the first ColorLayer found and passes over the rest.
        colour = colour != nullptr ? colour : dynamic_cast<ColorLayer*>(child);
    }
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getColor4B(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(colour->getContentSize(), Size(480, 320));
    layout->setBackgroundColor(Color3B(0, 0, 255));
    layout->setContentSize(Size(100, 50));
    // The same layer node is checked again without a new search: colour and size are changed in
    // place.
    EXPECT_EQ(colour->getColor4B(), Color4B(0, 0, 255, 255));
    EXPECT_EQ(colour->getContentSize(), Size(100, 50));
    layout->setBackgroundColorType(Layout::BackgroundColorType::None);
    // The background layer counts as a child while it exists, so a count of 0 shows that it was
    // removed and not merely hidden.
    EXPECT_EQ(layout->getChildrenCount(), 0u);
}

TEST_F(LayoutTest, RemovingAllChildrenKeepsTheBackground)
{
    writeImage("panel.png", 10, 10);
    Layout* layout = Layout::create();
    layout->setBackgroundImage("panel.png");
    layout->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    layout->addChild(Layout::create());
    layout->addChild(Layout::create());
    // Two backgrounds, the image and the colour, plus the two layouts added here.
    // removeAllChildren then takes only the latter two.
    EXPECT_EQ(layout->getChildrenCount(), 4u);
    layout->removeAllChildren();
    EXPECT_EQ(layout->getChildrenCount(), 2u);
    EXPECT_EQ(layout->getBackgroundImageSize(), Size(10, 10));
}

TEST_F(LayoutTest, MissingBackgroundImageLeavesAWorkingLayoutThatNamesTheFile)
{
    expectAssetErrors();
    Layout* layout = Layout::create();
    // The name is set before the image, because the error message quotes it and is written when
    // loading fails.
    layout->setName("menu");
    layout->setBackgroundImageNineSliceEnabled(true);
    layout->setBackgroundImage("icons/no-such-board.png");
    layout->setContentSize(Size(200, 100));
    layout->setTouchEnabled(true);
    TouchRecorder recorder;
    layout->setTouchEventListener(recorder.listener());
    scene()->addChild(layout);

    EXPECT_EQ(layout->getMissingImages(), std::vector<std::string>{"icons/no-such-board.png"});
    const std::string message = AssetErrors::getInstance()->last();
    EXPECT_NE(message.find("icons/no-such-board.png"), std::string::npos) << message;
    EXPECT_NE(message.find("\"menu\""), std::string::npos) << message;
    EXPECT_EQ(layout->getBackgroundImageSize(), Size(0, 0));
    // The layout sits at the origin with its corner as the anchor, so (100, 50) is the middle of
    // its 200 x 100 box.
    harness().tap(Vec2(100, 50));
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
    harness().step();
}

namespace {

// A title board as the game builds one: a layout subclass with its own two-phase creation.
class TitleBoard : public Layout {
public:
    // Passes the width on to init, and the caller gets null when init returns false, as it does
    // for a width of 0.
    static TitleBoard* create(float width) { return createWithInit<TitleBoard>(width); }
    bool init(float width)
    {
        // The base class has to be set up before its setters are used below, and its failure ends
        // the creation.
        if (!Layout::init()) {
            return false;
        }
        setContentSize(Size(width, 40));
        // Replaces the bottom-left anchor that Layout::init leaves, so the board is placed by its
        // centre.
        setAnchorPoint(Vec2(0.5f, 0.5f));
        setTouchEnabled(true);
        return width > 0.0f;
    }
};

} // namespace

TEST_F(LayoutTest, LayoutsCanBeSubclassedWithTheirOwnInit)
{
    EXPECT_EQ(TitleBoard::create(0.0f), nullptr);
    TitleBoard* title = TitleBoard::create(200.0f);
    ASSERT_NE(title, nullptr);
    title->setName("title");
    title->setPosition(240, 300);
    TouchRecorder recorder;
    title->setTouchEventListener(recorder.listener());
    scene()->addChild(title);
    EXPECT_EQ(harness().findByName("title"), title);
    // Placed by its centre, the board spans (140, 280) to (340, 320) and the tap hits. With a
    // layout's usual corner anchor it would begin at (240, 300) and the tap would miss.
    harness().tap(Vec2(150, 290));
    ASSERT_EQ(recorder.events.size(), 2u);
    // Each recorded event pairs the widget that sent it with the touch type.
    EXPECT_EQ(recorder.events[1].first, title);
}
