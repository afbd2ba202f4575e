/*
 * Puts a mission or lesson board together and reports which button closed it. init() keeps the
 * stage and flags, builds the board through PopupFrame and fills it with text, pictures, buttons
 * and stars; nothing is shown until showPopup(). Between the two, callers can still change the
 * message or add nodes to the board. A button's touch goes through PopupFrame::handleButtonTouch
 * to close(), which passes the answer and the stored callback to PopupFrame::close.
 */
#include "game/popups/InstructionsPopupLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"

#include <algorithm>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Stage;

namespace {

// The message wraps this much narrower than the board.
constexpr float MessageMargin = 40.0f;

} // namespace

InstructionsPopupLayer* InstructionsPopupLayer::create(const Stage& stage, const Size& boardSize,
                                                       InstructionsPopupInformationType type,
                                                       InstructionsPopupLayerButtonOptions options,
                                                       const std::string& title, const std::string& message,
                                                       const Color4B& background, bool pauseGame, bool removeOnClose,
                                                       ResultCallback callback)
{
    return createProtected<InstructionsPopupLayer>([&](InstructionsPopupLayer& popup) {
        return popup.init(stage, boardSize, type, options, title, message, background, pauseGame, removeOnClose,
                          std::move(callback));
    });
}

bool InstructionsPopupLayer::init(const Stage& stage, const Size& boardSize, InstructionsPopupInformationType,
                                  InstructionsPopupLayerButtonOptions options, const std::string& title,
                                  const std::string& message, const Color4B& background, bool pauseGame,
                                  bool removeOnClose, ResultCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    // These are stored before anything is built, because updateMessageLabel() wraps by _boardSize
    // and addStars() reads both _stage and _boardSize.
    _stage = stage;
    _pauseGame = pauseGame;
    _removeOnClose = removeOnClose;
    _boardSize = boardSize;

    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    const float visibleHeight = getContentSize().height;
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    _board = PopupFrame::addBoard(this, boardSize);

    const Vec2 titlePosition(bw / 2, bh - 20);
    if (Node* titleLayer = PopupFrame::addTitle(_board, title, bw, titlePosition, 10))
        titleLayer->setScale(0.9f);

    // Stage id 0 marks a driving lesson. It gets no stars, so its text starts higher: on a board
    // 300 high the top edge is at 185 instead of 170.
    const bool lesson = _stage.Id() == 0;
    _message = PopupFrame::createMessageText(message);
    _message->setAnchorPoint(Vec2(0.5f, 1.0f));
    _message->setPosition(bw / 2, bh / 2 + (lesson ? 35.0f : 20.0f));
    _board->addChild(_message, 10);
    // Sets the same text again, this time with the wrap width: a board 400 wide wraps it at 360.
    updateMessageLabel(message);

    if (Sprite* character = Sprite::create("character/grubble-leaning-smile.png")) {
        character->setAnchorPoint(Vec2(0.5f, 0.5f));
        character->setPosition(-35.0f, visibleHeight / 2 - 40.0f);
        character->setScale(0.7f);
        _board->addChild(character, 8);
    }
    if (Sprite* coolBox = Sprite::create("esky.png")) {
        coolBox->setAnchorPoint(Vec2(0.5f, 0.5f));
        coolBox->setPosition(bw, 15.0f);
        const Size size = coolBox->getContentSize();
        if (size.width > 0 && size.height > 0)
            coolBox->setScale(std::min(140.0f / size.width, 140.0f / size.height));
        _board->addChild(coolBox, 10);
    }

    createButtons(_board, options, std::move(callback));
    if (!lesson)
        addStars(titlePosition.y);
    return true;
}

void InstructionsPopupLayer::addStars(float titleY)
{
    const float bw = _boardSize.width;
    for (int k = 0; k < 3; ++k) {
        Sprite* slot = VisualizationManager::CreateStarRatingNotAchieved();
        // Without a slot there is no star either, since both take their position from the slot's
        // width. Their array entries stay null.
        if (slot == nullptr)
            continue;
        const float s = slot->getContentSize().width;
        // At scale 0.25 a star is drawn s / 4 wide, which is also the step between centres, so the
        // three stand edge to edge. With s = 200 they sit at -50, 0 and +50 from the board's
        // middle.
        const Vec2 position(bw / 2 + static_cast<float>(k - 1) * s / 4, titleY - 60.0f);
        slot->setScale(0.25f);
        slot->setPosition(position);
        _board->addChild(slot, 11);
        _starSlots[k] = slot;

        Sprite* star = VisualizationManager::CreateStarRatingAchieved();
        if (star == nullptr)
            continue;
        star->setScale(0.25f);
        star->setPosition(position);
        // The earned star lies over its slot and is created even when hidden, so getEarnedStar()
        // can return it. A rating of 2 shows k = 0 and 1 and hides k = 2.
        star->setVisible(_stage.Rating() >= k + 1);
        _board->addChild(star, 12);
        _earnedStars[k] = star;
    }
}

void InstructionsPopupLayer::updateMessageLabel(const std::string& text)
{
    PopupFrame::setMessage(_message, text, _boardSize.width - MessageMargin);
}

void InstructionsPopupLayer::moveMessageLablePositionUp(float dy)
{
    // The shift is relative, so repeated calls add up; a negative dy moves the text down.
    _message->setPositionY(_message->getPositionY() + dy);
}

void InstructionsPopupLayer::createButtons(Layout* board, InstructionsPopupLayerButtonOptions options,
                                           ResultCallback callback)
{
    if (callback)
        _resultCallback = std::move(callback);
    const int bits = static_cast<int>(options);
    // Ok | Next gives 1 | 8 = 9. Other values, such as Ok | Cancel = 3, leave here with the
    // callback already stored but no button to trigger it.
    if (bits != 1 && bits != 9)
        return;
    Widget* ok = PopupFrame::addButton(board, "Ok", 11, [this](Widget* sender, Widget::TouchEventType type) {
        onButtonOkTouched(sender, type);
    });
    Widget* next = nullptr;
    if (bits == 9)
        next = PopupFrame::addButton(board, "Next", 11, [this](Widget* sender, Widget::TouchEventType type) {
            onButtonCancelTouched(sender, type);
        });
    PopupFrame::placeButtons(board->getContentSize(), ok, next);
}

void InstructionsPopupLayer::showPopup()
{
    PopupFrame::show(this, _pauseGame);
}

// Answers true for whatever touch arrives; init() gives this to makeModal as the popup's touch
// handler.
bool InstructionsPopupLayer::onTouch(Touch*, Event*) { return true; }

void InstructionsPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] { close(InstructionsPopupLayerButtonOptions::Ok); });
}

void InstructionsPopupLayer::onButtonCancelTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] { close(InstructionsPopupLayerButtonOptions::Cancel); });
}

// Both buttons end here and differ only in the answer. _pauseGame is the same value showPopup()
// used, so opening and closing agree about the pause.
void InstructionsPopupLayer::close(InstructionsPopupLayerButtonOptions answer)
{
    // Without remove-on-close the owner removes the board (the driving school does).
    PopupFrame::close(this, _pauseGame, _resultCallback, answer, _removeOnClose);
}
