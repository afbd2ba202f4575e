// What widgets hand the renderer: a page view draws only the page on show (two while a swipe
// moves them), and a whole board of widgets draws without trouble.
#include "UiTestSupport.h"

#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/Widgets.h"

using namespace engine;

class WidgetDrawTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because writeImage() needs the asset folder it creates.
        UiTest::SetUp();
        _renderer = std::make_unique<HeadlessRenderer>(960, 640);
        _renderer->setRecording(true);
        writeImage("cell.png", 50, 50);
        writeImage("board.png", 30, 30);
    }

    // Draw records of one frame.
    std::vector<Renderer::DrawRecord> drawFrame()
    {
        // Old records are dropped first, so the number returned counts the draws of this frame
        // alone.
        _renderer->clearRecords();
        _renderer->beginFrame(RenderColor{});
        // The scene is visited directly with the fixture's own recording renderer, so drawing a
        // frame here does not advance the clock or move an animation.
        scene()->visit(_renderer.get(), AffineTransform::identity(), 0);
        _renderer->endFrame();
        return _renderer->records();
    }

    std::unique_ptr<HeadlessRenderer> _renderer;
};

TEST_F(WidgetDrawTest, PageViewDrawsOnlyThePageOnShowAndTheOneComingIn)
{
    PageView* view = PageView::create();
    view->setContentSize(Size(400, 230));
    view->setPosition(40, 45);
    view->setClippingEnabled(false);
    for (int i = 0; i < 3; ++i) {
        HBox* page = HBox::create();
        // One image per page makes the number of draw records equal to the number of pages drawn.
        page->addChild(ImageView::create("cell.png"));
        view->addPage(page);
    }
    scene()->addChild(view);
    EXPECT_EQ(drawFrame().size(), 1u);

    harness().touchBegan(Vec2(400, 100));
    harness().touchMoved(Vec2(300, 100));
    // The drag has moved the pages 100 points left, so page 0's image of 50 points now lies wholly
    // left of the view. It is still drawn, because whole pages are shown or hidden, not the images
    // on them.
    EXPECT_EQ(drawFrame().size(), 2u);
    harness().touchEnded(Vec2(300, 100));
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    const auto records = drawFrame();
    ASSERT_EQ(records.size(), 1u);
    // The count alone could not tell which page was drawn. The position shows that page 1 has come
    // to rest at x 40, where page 0 began.
    EXPECT_NEAR(records[0].bounds.x, 40.0f, 0.01f) << "page 1's cell at the view's left edge";
}

TEST_F(WidgetDrawTest, BoardOfEveryWidgetDraws)
{
    writeImage("button.png", 60, 40);
    writeImage("sliderTrack.png", 200, 20);
    writeImage("sliderThumb.png", 20, 20);
    Layout* board = Layout::create();
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage("board.png");
    board->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    board->setContentSize(Size(450, 300));
    board->setPosition(15, 10);
    scene()->addChild(board);

    Button* button = Button::create("button.png", "button.png");
    button->setNineSliceEnabled(true);
    button->setContentSize(Size(100, 40));
    button->setTitleFontName(fontPath());
    button->setTitleText("Ok");
    button->setPosition(225, 20);
    board->addChild(button);

    Text* text = Text::create("A message that wraps on the board", fontPath(), 16);
    text->setSizeFollowsText(false);
    text->setContentSize(Size(200, 60));
    text->setPosition(225, 150);
    board->addChild(text);

    CheckBox* box = CheckBox::create("cell.png", "cell.png", "cell.png", "cell.png", "cell.png");
    // The box is selected so that its cross is drawn as well, which adds a record of its own.
    box->setSelected(true);
    box->setPosition(60, 60);
    board->addChild(box);

    Slider* slider = Slider::create("sliderTrack.png", "sliderTrack.png", "sliderThumb.png");
    // At value 0 the progress image would have no width, so a value in the middle gives all three
    // slider images something to draw.
    slider->setValue(0.5f);
    slider->setPosition(225, 250);
    board->addChild(slider);

    ListView* list = ListView::create();
    list->setContentSize(Size(100, 100));
    list->setPosition(330, 100);
    list->pushBackCustomItem(ImageView::create("cell.png"));
    board->addChild(list);

    // Colour, board, button image and title, text, box and cross, track, progress, thumb, list item.
    EXPECT_EQ(drawFrame().size(), 11u);
    // A fully transparent button stays in the scene. The last frame checks only that drawing it
    // causes no fatal failure, not how many records it leaves.
    button->setOpacity(0);
    harness().step();
    EXPECT_NO_FATAL_FAILURE(drawFrame());
}
