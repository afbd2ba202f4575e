/*
 * Asks the player to agree to one of two sets of permissions, listed on a modal board, and reports
 * the answer through a callback. init lays out the message, the list and a character, then
 * createButtons stores the callback and adds the buttons that options asks for. Each way out ends
 * in PopupFrame::close with that callback: OK answers Yes, while Cancel and the close icon both
 * answer No.
 */
#include "frontend/social/FacebookPermissionsPopupLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

FacebookPermissionsPopupLayer* FacebookPermissionsPopupLayer::create(const Size& boardSize,
                                                                     PopupLayerButtonOptions options,
                                                                     const std::string& title,
                                                                     const std::string& message,
                                                                     const Color4B& background,
                                                                     bool profileAndFriends, ResultCallback callback)
{
    return createProtected<FacebookPermissionsPopupLayer>([&](FacebookPermissionsPopupLayer& popup) {
        return popup.init(boardSize, options, title, message, background, profileAndFriends, std::move(callback));
    });
}

bool FacebookPermissionsPopupLayer::init(const Size& boardSize, PopupLayerButtonOptions options,
                                         const std::string& title, const std::string& message,
                                         const Color4B& background, bool profileAndFriends, ResultCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    // This is the height of the layer, not of the board; it is used below to place the character.
    const float visibleHeight = getContentSize().height;
    Layout* board = PopupFrame::addBoard(this, boardSize);
    // The handler reads _resultCallback when the icon is tapped, so it does not matter that
    // createButtons stores the callback later.
    PopupFrame::addCloseIcon(board, Vec2(bw, bh), 11, [this] { onButtonClosedTouched(nullptr); });
    PopupFrame::addTitle(board, title, bw, Vec2(bw / 2, bh - 10), 10);

    // The message box is as wide as the wrapped text and leaves room below it for the list.
    float messageWidth = bw - 30;
    // This label only measures the text and is not added to the board. If it cannot be created,
    // the box keeps the full wrapping width, 220 on a board 250 wide.
    if (Label* measure = VisualizationManager::CreateDefaultTextLabel(message)) {
        // The width limits the lines and the height of 0 leaves the label free to grow, so the
        // size read next is that of the wrapped text.
        measure->setDimensions(bw - 30, 0);
        messageWidth = measure->getContentSize().width;
    }
    Text* text = PopupFrame::createMessageText(message);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(bw / 2, bh / 2);
    text->setContentSize(Size(messageWidth, bh - 100));
    text->setTextHorizontalAlignment(TextHAlignment::Center);
    board->addChild(text, 10);

    const auto addLine = [&](const std::string& line, float y) {
        if (Label* label = VisualizationManager::CreateDefaultTextLabel(line)) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            label->setPosition(bw / 2, y);
            board->addChild(label, 10);
        }
    };
    if (profileAndFriends) {
        // On a board 270 high the two lines are centred at 145 and 115, 30 apart and around the
        // middle of the board.
        addLine("-Access to your public profile", bh / 2 + 10);
        addLine("-Access to your friend list", bh / 2 - 20);
    } else {
        // One label holds both rows through its line break, so a single position is enough.
        addLine("-Post on your timeline that \nyou are playing this game", bh / 2 - 20);
    }

    if (Sprite* character = VisualizationManager::CreateGrubbleLeaningWithSmile()) {
        character->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The negative x puts the character's centre 35 to the left of the board's edge, so it
        // seems to lean on it. The height follows the layer: with 320 visible, y is 120 in board
        // coordinates.
        character->setPosition(-35.0f, visibleHeight / 2 - 40.0f);
        character->setScale(0.7f);
        board->addChild(character, 10);
    }

    createButtons(board, options, std::move(callback));
    return true;
}

void FacebookPermissionsPopupLayer::createButtons(Layout* board, PopupLayerButtonOptions options,
                                                  ResultCallback callback)
{
    // An empty callback leaves _resultCallback as it was.
    if (callback)
        _resultCallback = std::move(callback);
    PopupLayer::addAnswerButtons(
        board, options, [this](Widget* sender, Widget::TouchEventType type) { onButtonOkTouched(sender, type); },
        [this](Widget* sender, Widget::TouchEventType type) { onButtonCancelTouched(sender, type); });
}

void FacebookPermissionsPopupLayer::showPopup() { PopupFrame::show(this, false); }

bool FacebookPermissionsPopupLayer::onTouch(Touch*, Event*) { return true; }

void FacebookPermissionsPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    // The action is handed to handleButtonTouch with the event type, because the listener is
    // called for several stages of a touch and not just for a finished tap.
    PopupFrame::handleButtonTouch(sender, type,
                                  [this] { PopupFrame::close(this, false, _resultCallback, PopupLayerButtonOptions::Yes); });
}

void FacebookPermissionsPopupLayer::onButtonCancelTouched(Ref* sender, Widget::TouchEventType type)
{
    // The same path as OK, differing only in the answer given to the callback.
    PopupFrame::handleButtonTouch(sender, type,
                                  [this] { PopupFrame::close(this, false, _resultCallback, PopupLayerButtonOptions::No); });
}

void FacebookPermissionsPopupLayer::onButtonClosedTouched(Ref*)
{
    // The icon's handler gets no touch type and does not go through handleButtonTouch, so it plays
    // the click itself before closing.
    SoundManager::PlayButtonClickedEffect();
    PopupFrame::close(this, false, _resultCallback, PopupLayerButtonOptions::No);
}
