/*
 * Builds a title out of two children, a text label and a board sized to fit behind it. The chosen
 * `create` function fixes the style and the width, `build` picks the matching builder, and that
 * builder measures the text, places the label and then adds the board. `setString` throws both
 * children away and runs `build` again, so pointers taken from the getters do not outlive a change
 * of text.
 */
#include "game/overlays/TitleLayer.h"

#include "game/look/VisualizationManager.h"

#include "engine/scene/Label.h"

using namespace engine;

namespace {

const char* const BoardImage = "icons/board-title.png";

} // namespace

TitleLayer* TitleLayer::create(const std::string& text, float width)
{
    return createWith<TitleLayer>([&](TitleLayer& title) { return title.init(text, width); });
}

TitleLayer* TitleLayer::createForSceneTitle(const std::string& text, float width)
{
    return createWith<TitleLayer>([&](TitleLayer& title) { return title.initForSceneTitle(text, width); });
}

bool TitleLayer::initLayout(float width, bool defaultTitle)
{
    if (!Layout::init())
        return false;
    // Stored before `build` runs, because both builders wrap to `_width` and `build` chooses
    // between them by `_defaultTitle`.
    _width = width;
    _defaultTitle = defaultTitle;
    return true;
}

bool TitleLayer::init(const std::string& text, float width)
{
    if (!initLayout(width, true))
        return false;
    build(text);
    return true;
}

bool TitleLayer::initForSceneTitle(const std::string& text, float width)
{
    if (!initLayout(width, false))
        return false;
    build(text);
    return true;
}

void TitleLayer::setString(const std::string& text)
{
    if (_textLabel != nullptr)
        removeChild(_textLabel, true);
    if (_board != nullptr)
        removeChild(_board, true);
    // Cleared before building, since a builder that cannot create its labels returns early. The
    // title then has no text and no board instead of pointers to removed children.
    _textLabel = nullptr;
    _board = nullptr;
    build(text);
}

void TitleLayer::build(const std::string& text)
{
    if (_defaultTitle)
        buildDefault(text);
    else
        buildSceneStyle(text);
    // The title takes the height of the label's box, not of the board, which is taller and sticks
    // out beyond it. Without a label the height is 0.
    const float height = _textLabel != nullptr ? _textLabel->getContentSize().height : 0.0f;
    setContentSize(Size(_width, height));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
}

void TitleLayer::buildDefault(const std::string& text)
{
    // The measuring label wraps the text within the width as it will show at its scale.
    Label* measure = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(text);
    Label* label = VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(text);
    if (measure == nullptr || label == nullptr)
        return;
    const float scale = measure->getScale();
    measure->setOverflow(Label::Overflow::ResizeHeight);
    // Dimensions are in the label's unscaled units, so the width is divided by the scale: a 120
    // wide title at scale 0.5 wraps at 240. A height of 0 leaves the height to follow the number
    // of lines.
    measure->setDimensions(_width / scale, 0.0f);
    label->setOverflow(Label::Overflow::ResizeHeight);
    label->setDimensions(_width / scale, 0.0f);
    const float measuredHeight = measure->getContentSize().height;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(_width / 2.0f, measuredHeight / 2.0f);
    label->setContentSize(Size(_width, measuredHeight * scale));
    // The box is the measured height times the scale in the label's own (scaled) units, so
    // shorter than the text: centred in it, the lines stay centred on the board.
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    addChild(label, 10);
    // Must be set before `addBoard`, which reads the label's position through it.
    _textLabel = label;
    addBoard(label->getContentSize().height + 10.0f);
}

void TitleLayer::buildSceneStyle(const std::string& text)
{
    // A width of 340 leaves 310 for the text. Both labels wrap at that width, but only the second
    // is added to the title; the first just supplies the box size.
    Label* measure = Label::createWithTTF(text, VisualizationManager::DefaultFont, 30.0f, Size(_width - 30.0f, 0.0f));
    Label* label = Label::createWithBMFont("board-title.fnt", text, TextHAlignment::Center, _width - 30.0f, Vec2());
    if (measure == nullptr || label == nullptr)
        return;
    const Size measured = measure->getContentSize();
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(_width / 2.0f, measured.height / 2.0f);
    label->setContentSize(measured);
    // Measured in the TrueType font, drawn in the bitmap one: centred, the lines stay in the
    // middle of the board whichever font is taller.
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    addChild(label, 10);
    _textLabel = label;
    addBoard(label->getContentSize().height + 20.0f);
}

// Needs `_textLabel` to be set. The board shares the label's centre, so the extra height is split
// evenly: a 60 high scene text gets an 80 high board, 10 more above and below. The label's z of 10
// keeps it in front.
void TitleLayer::addBoard(float height)
{
    Layout* board = Layout::create();
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage(BoardImage);
    board->setContentSize(Size(_width, height));
    board->setAnchorPoint(Vec2(0.5f, 0.5f));
    board->setPosition(_textLabel->getPosition());
    addChild(board);
    _board = board;
}
