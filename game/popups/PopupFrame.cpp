/*
 * Builds, shows and closes modal boards through static helpers that keep no state of their own;
 * whatever they make hangs on the node passed in. A popup is first made modal, then filled by the
 * add helpers, and last shown by an animation that brings it up from below the screen. That order
 * matters: makeModal sets the popup's content size, and addBoard centres the board from it. Button
 * touches pass through handleButtonTouch, which decides whether the popup's own action runs.
 */
#include "game/popups/PopupFrame.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundSystem.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"

using namespace engine;

const char* const PopupFrame::MessageFont = "Marker Felt.ttf";

namespace {

const Color3B MessageColor(78, 32, 15);

Size visibleSize() { return Director::getInstance()->getVisibleSize(); }

} // namespace

void PopupFrame::makeModal(Node* popup, std::function<bool(Touch*, Event*)> onTouch)
{
    TouchOneByOneListener* listener = TouchOneByOneListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(onTouch);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, popup);

    const Size size = visibleSize();
    popup->setContentSize(size);
    popup->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the centre, a y of minus one screen height hides the popup completely: on
    // a screen 320 high the centre is at -320 and the top edge at -160. It stays there until the
    // show animation runs.
    popup->setPosition(size.width / 2, -size.height);
    popup->setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layout* PopupFrame::addBoard(Node* popup, const Size& boardSize)
{
    Layout* board = Layout::create();
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage("icons/board.png");
    board->setContentSize(boardSize);
    board->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The position is in the popup's own coordinates, so it is taken from the content size and not
    // from the popup's place on the screen.
    const Size size = popup->getContentSize();
    board->setPosition(size.width / 2, size.height / 2);
    popup->addChild(board);
    return board;
}

Menu* PopupFrame::addCloseIcon(Node* parent, const Vec2& position, int z, std::function<void()> onClosed)
{
    MenuItemImage* item = MenuItemImage::create("icons/close.png", "icons/close.png",
                                                [onClosed = std::move(onClosed)](Ref*) {
                                                    if (onClosed)
                                                        onClosed();
                                                });
    // If the icon cannot be made, an empty menu takes its place, so callers get a menu they can
    // use in either case.
    Menu* menu = item != nullptr ? Menu::createWithItem(item) : Menu::create();
    menu->setPosition(position);
    parent->addChild(menu, z);
    return menu;
}

TitleLayer* PopupFrame::addTitle(Node* parent, const std::string& title, float width, const Vec2& position, int z)
{
    TitleLayer* layer = TitleLayer::createForSceneTitle(title, width);
    // Without a title layer nothing is added and the caller gets null, so the result has to be
    // checked before use.
    if (layer == nullptr)
        return nullptr;
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(position);
    parent->addChild(layer, z);
    return layer;
}

Size PopupFrame::measureMessage(const std::string& message, float wrapWidth)
{
    // The height of 0 leaves the label free to grow with its wrapped lines. The label serves only
    // for measuring and is never added to a parent. A result of 220 by 40 becomes a box of 220 by
    // 42.
    Label* measure = Label::createWithTTF(message, MessageFont, MessageFontSize, Size(wrapWidth, 0));
    if (measure == nullptr)
        return Size(wrapWidth, 2.0f);
    const Size measured = measure->getContentSize();
    return Size(measured.width, measured.height + 2.0f);
}

Text* PopupFrame::createMessageText(const std::string& message)
{
    Text* text = Text::create(message, MessageFont, MessageFontSize);
    text->setTextColor(Color4B(MessageColor, 255));
    // The widget must keep the box that setMessage gives it; if it followed its text, the measured
    // wrap size would be lost.
    text->setSizeFollowsText(false);
    return text;
}

void PopupFrame::setMessage(Text* text, const std::string& message, float wrapWidth)
{
    text->setContentSize(measureMessage(message, wrapWidth));
    text->setTextHorizontalAlignment(TextHAlignment::Center);
    text->setString(message);
}

Widget* PopupFrame::addButton(Node* board, const std::string& caption, int z, Widget::TouchEventListener handler)
{
    Button* button = VisualizationManager::CreateDefaultButton(caption);
    if (button == nullptr)
        return nullptr;
    button->setTouchEventListener(std::move(handler));
    board->addChild(button, z);
    return button;
}

// With centred anchors the two buttons touch at the middle: on a board 250 wide, widths 100 and 80
// give centres at 75 and 165, so both meet at 125. Half the height as y rests them on the bottom
// edge. A single button must be passed as `first` to be placed.
void PopupFrame::placeButtons(const Size& boardSize, Widget* first, Widget* second)
{
    if (first != nullptr && second != nullptr) {
        const Size a = first->getContentSize();
        const Size b = second->getContentSize();
        first->setPosition(boardSize.width / 2 - a.width / 2, a.height / 2);
        second->setPosition(boardSize.width / 2 + b.width / 2, b.height / 2);
    } else if (first != nullptr) {
        const Size a = first->getContentSize();
        first->setPosition(boardSize.width / 2, a.height / 2);
    }
}

// The press effect is handled first, and the action runs only when ButtonPress::handle returns
// true. A sender that is not a widget is ignored, and so is an empty action.
void PopupFrame::handleButtonTouch(Ref* sender, Widget::TouchEventType type, const std::function<void()>& onEnded)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button != nullptr && ButtonPress::handle(button, type, 1.0f) && onEnded)
        onEnded();
}

void PopupFrame::runShowAnimation(Node* popup, std::function<void()> afterShown)
{
    const Size size = visibleSize();
    // ScaleBy multiplies the current scale, so the swell and its reverse cancel out and the popup
    // ends at the scale it began with.
    ScaleBy* swell = ScaleBy::create(0.2f, 1.05f);
    // The jump height of 0 makes the jump a straight slide. The spawn lasts as long as its longer
    // part, 0.2 s, and the way back takes another 0.2 s, so a callback runs after about 0.4 s.
    std::vector<FiniteTimeAction*> steps{
        Spawn::create(JumpTo::create(0.1f, Vec2(size.width / 2, size.height / 2), 0.0f, 1), swell),
        swell->reverse()};
    if (afterShown)
        steps.push_back(Call::create(std::move(afterShown)));
    popup->runAction(Sequence::create(steps));
}

void PopupFrame::show(Node* popup, bool pauseWhenShown)
{
    std::function<void()> afterShown;
    // The pause has to wait for the end of the animation, because a paused director would also
    // halt the actions that bring the popup into view.
    if (pauseWhenShown)
        afterShown = [] { pauseGame(); };
    runShowAnimation(popup, std::move(afterShown));
    playEffect("swoosh.mp3");
}

void PopupFrame::resumeGame() { Director::getInstance()->resume(); }

void PopupFrame::pauseGame() { Director::getInstance()->pause(); }

void PopupFrame::playEffect(const std::string& file, float pitch)
{
    SoundSystem::getInstance()->effects()->play(file, false, pitch, SoundManager::EffectPan, 1.0f);
}
