/*
 * Builds a question board with three stacked answer buttons and turns a press on one of them into
 * a single option value. The caller creates it with a callback, adds it to a parent and then calls
 * showPopup. Each button has a small handler of its own, and the three meet in answer, which lets
 * PopupFrame judge the touch and then close the popup with the chosen option.
 */
#include "frontend/home/RatingPopupLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

RatingPopupLayer* RatingPopupLayer::create(const Size& size, const std::string& title, const std::string& message,
                                           const Color4B& color, Callback callback)
{
    // The callback is moved out of the captured parameter, so this initializer can hand it over
    // only once.
    return createProtected<RatingPopupLayer>([&](RatingPopupLayer& popup) {
        return popup.init(size, title, message, color, std::move(callback));
    });
}

bool RatingPopupLayer::init(const Size& size, const std::string& title, const std::string& message,
                            const Color4B& color, Callback resultCallback)
{
    if (!ColorLayer::initWithColor(color))
        return false;
    PopupFrame::makeModal(this, [](Touch*, Event*) { return true; });

    board = PopupFrame::addBoard(this, size);
    PopupFrame::addTitle(board, title, size.width, Vec2(size.width / 2, size.height - 10), 10);

    Text* text = PopupFrame::createMessageText(message);
    PopupFrame::setMessage(text, message, size.width - 30);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(Vec2(size.width / 2, size.height / 2 + 60));
    board->addChild(text, 10);

    const struct {
        const char* caption;
        void (RatingPopupLayer::*handler)(Ref*, Widget::TouchEventType);
    } buttons[] = {
        {"Yes", &RatingPopupLayer::onButtonOkTouched},
        {"Not yet", &RatingPopupLayer::onButtonCancelTouched},
        {"Don't remind me again", &RatingPopupLayer::onButtonNeverTouched},
    };
    // y drops by 50 per entry even when a button could not be made, so the others keep their
    // places. On a board 300 high the rows sit at 165, 115 and 65.
    float y = size.height / 2 + 15;
    for (const auto& entry : buttons) {
        if (Button* button = VisualizationManager::CreateDefaultButton(entry.caption)) {
            button->setContentSize(Size(200, 40));
            button->setPosition(Vec2(size.width / 2, y));
            // Copied into the lambda because the table is local to init and is gone by the time a
            // button is touched.
            auto handler = entry.handler;
            button->setTouchEventListener(
                [this, handler](Ref* sender, Widget::TouchEventType type) { (this->*handler)(sender, type); });
            board->addChild(button);
        }
        y -= 50;
    }
    callback = std::move(resultCallback);

    if (Sprite* character = Sprite::create("character/grubble-leaning-smile.png")) {
        character->setAnchorPoint(Vec2(0.5f, 0.5f));
        character->setPosition(Vec2(-35, getContentSize().height / 2 - 40));
        character->setScale(0.7f);
        board->addChild(character, 10);
    }
    return true;
}

void RatingPopupLayer::showPopup()
{
    PopupFrame::show(this, false);
}

void RatingPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    answer(sender, type, RatingPopupLayerButtonOptions::Ok);
}

void RatingPopupLayer::onButtonCancelTouched(Ref* sender, Widget::TouchEventType type)
{
    answer(sender, type, RatingPopupLayerButtonOptions::Cancel);
}

void RatingPopupLayer::onButtonNeverTouched(Ref* sender, Widget::TouchEventType type)
{
    answer(sender, type, RatingPopupLayerButtonOptions::Never);
}

void RatingPopupLayer::answer(Ref* sender, Widget::TouchEventType type, RatingPopupLayerButtonOptions option)
{
    // The closing step is passed on rather than run here, so handleButtonTouch decides which touch
    // type counts as a press.
    PopupFrame::handleButtonTouch(sender, type, [this, option]() {
        PopupFrame::close<RatingPopupLayerButtonOptions>(this, false, callback, option);
    });
}
