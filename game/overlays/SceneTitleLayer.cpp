/*
 * Lays out a heading and its board from the visible area and the height of the text. If the label
 * cannot be created the board is left out too, but initialisation still succeeds.
 */
#include "game/overlays/SceneTitleLayer.h"

#include "game/look/VisibleRect.h"

#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

SceneTitleLayer* SceneTitleLayer::create(const std::string& text)
{
    return createWith<SceneTitleLayer>([&](SceneTitleLayer& layer) { return layer.init(text); });
}

bool SceneTitleLayer::init(const std::string& text)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    const Size visible = VisibleRect::getVisibleRect().size;
    const float w = visible.width;
    const float h = visible.height;

    if (Label* label = Label::createWithBMFont("board-title.fnt", text, TextHAlignment::Left, 0.0f, Vec2())) {
        const float labelHeight = label->getContentSize().height;
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The board shares this centre and is 1.5 text heights tall, so it reaches slightly past
        // the top edge. For a text 60 high on a screen 640 high, the centre is at 600 and the
        // board spans 555 to 645.
        label->setPosition(w / 2.0f, h - labelHeight / 1.5f);
        addChild(label, 100);

        Layout* board = Layout::create();
        board->setBackgroundImageNineSliceEnabled(true);
        board->setBackgroundImage("icons/board-title.png");
        board->setContentSize(Size(w, labelHeight * 1.5f));
        board->setAnchorPoint(Vec2(0.5f, 0.5f));
        board->setIgnoreAnchorPointForPosition(false);
        board->setPosition(label->getPosition());
        addChild(board, 1);
    }

    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(w / 2.0f, h / 2.0f);
    // With the anchor respected, the position above places the layer's middle at half the visible
    // size.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(w, h));
    return true;
}
