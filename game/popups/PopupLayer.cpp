/*
 * Assembles a message box from the PopupFrame parts and turns whichever control the player uses
 * into a single answer. init makes the layer modal and creates the board before the icon, title,
 * text and buttons, which are all added to that board. The button and icon handlers all end in
 * close, which passes the stored callback and pause flag on to PopupFrame::close. Building does
 * not show the popup: it must be added to a parent and then started with showPopup.
 */
#include "game/popups/PopupLayer.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

namespace {

// Compares the whole value and does not test single bits: Yes | No is 3 and matches only 3, while
// a mix such as Yes | Cancel, 9, matches none of the sets used below.
bool has(PopupLayerButtonOptions options, int bits) { return static_cast<int>(options) == bits; }

} // namespace

const char* const PopupLayer::UnexpectedErrorMessage =
    "Sorry, but something went wrong. This wasn't expected. Can you please try again?";

PopupLayer* PopupLayer::showErrorPopup(Node* parent, const std::string& title, std::function<void()> onOk)
{
    // The answer is ignored, so `onOk` runs for the close icon as well as for the Ok button.
    PopupLayer* popup = create(Size(250, 270), PopupInformationType::Error, PopupLayerButtonOptions::Ok, title,
                               UnexpectedErrorMessage, VisualizationManager::PopupBackgroundColor(), false,
                               [onOk = std::move(onOk)](PopupLayerButtonOptions) {
                                   if (onOk)
                                       onOk();
                               });
    // When null is returned the popup was never shown, so `onOk` will not run and the caller has
    // to carry on by itself.
    if (popup == nullptr || parent == nullptr)
        return nullptr;
    parent->addChild(popup, PopupZOrder);
    popup->showPopup();
    return popup;
}

PopupLayer* PopupLayer::create(const Size& boardSize, PopupInformationType type, PopupLayerButtonOptions options,
                               const std::string& title, const std::string& message, const Color4B& background,
                               bool pauseGame, ResultCallback callback)
{
    return createProtected<PopupLayer>([&](PopupLayer& popup) {
        return popup.init(boardSize, type, options, title, message, background, pauseGame, std::move(callback));
    });
}

bool PopupLayer::init(const Size& boardSize, PopupInformationType type, PopupLayerButtonOptions options,
                      const std::string& title, const std::string& message, const Color4B& background,
                      bool pauseGame, ResultCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    // The same flag drives the pause in showPopup and the resume in close, which keeps the two
    // paired.
    _pauseGame = pauseGame;

    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    _board = PopupFrame::addBoard(this, boardSize);
    // The icon is centred on the board's top right corner and lies one level above the title,
    // which it may overlap.
    PopupFrame::addCloseIcon(_board, Vec2(boardSize.width, boardSize.height), 11,
                             [this] { onButtonClosedTouched(nullptr); });
    PopupFrame::addTitle(_board, title, boardSize.width, Vec2(boardSize.width / 2, boardSize.height - 10), 10);

    Text* text = PopupFrame::createMessageText(message);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(boardSize.width / 2, boardSize.height / 2);
    // The wrap width leaves a margin of 15 on either side: a board 250 wide wraps its message at
    // 220.
    PopupFrame::setMessage(text, message, boardSize.width - 30);
    _board->addChild(text, 10);

    createButtons(_board, options, std::move(callback));

    // The error voice starts while the popup is being built, before the swoosh of showPopup.
    if (type == PopupInformationType::Error)
        PopupFrame::playEffect("unexpected_error.mp3");
    return true;
}

void PopupLayer::createButtons(Layout* board, PopupLayerButtonOptions options, ResultCallback callback)
{
    // An empty callback leaves the stored one unchanged. The handlers below do not use the
    // argument; they reach the member when the popup closes.
    if (callback)
        _resultCallback = std::move(callback);
    addAnswerButtons(
        board, options, [this](Widget* sender, Widget::TouchEventType type) { onButtonOkTouched(sender, type); },
        [this](Widget* sender, Widget::TouchEventType type) { onButtonCancelTouched(sender, type); });
}

void PopupLayer::addAnswerButtons(Layout* board, PopupLayerButtonOptions options, Widget::TouchEventListener positive,
                                  Widget::TouchEventListener negative)
{
    const char* first = nullptr;
    const char* second = nullptr;
    if (has(options, 3)) {
        first = "Yes";
        second = "No";
    } else if (has(options, 12)) {
        first = "Ok";
        second = "Cancel";
    } else if (has(options, 1)) {
        first = "Yes";
    } else if (has(options, 4)) {
        first = "Ok";
    } else {
        // Any other value, such as No alone, builds no text button, which leaves the close icon as
        // the way out.
        return;
    }
    Widget* left = PopupFrame::addButton(board, first, 0, std::move(positive));
    // A null second button tells placeButtons to centre the first one.
    Widget* right = second != nullptr ? PopupFrame::addButton(board, second, 0, std::move(negative)) : nullptr;
    // The board must already have its final size here, since the positions are computed from it
    // once.
    PopupFrame::placeButtons(board->getContentSize(), left, right);
}

void PopupLayer::showPopup()
{
    PopupFrame::show(this, _pauseGame);
}

// Returning true claims the touch; only a claimed touch is swallowed and kept from the nodes
// below.
bool PopupLayer::onTouch(Touch*, Event*) { return true; }

void PopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] { close(PopupLayerButtonOptions::Yes); });
}

void PopupLayer::onButtonCancelTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] { close(PopupLayerButtonOptions::No); });
}

void PopupLayer::onButtonClosedTouched(Ref*)
{
    // The icon is a menu item and does not go through handleButtonTouch, so its click sound is
    // played here.
    SoundManager::PlayButtonClickedEffect();
    close(PopupLayerButtonOptions::No);
}

void PopupLayer::close(PopupLayerButtonOptions answer)
{
    // This must stay the last statement: the popup may be released by the time the call returns,
    // so no member may be used after it.
    PopupFrame::close(this, _pauseGame, _resultCallback, answer);
}
