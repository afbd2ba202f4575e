/*
 * Builds a modal popup about one achievement and removes it again on request. init lays the title,
 * description, picture and both closing controls on one board, whose size sets their positions.
 * The caller adds the created popup to a parent and then calls showPopup. Both controls end in
 * removeFromParent, after which the caller's pointer may dangle.
 */
#include "frontend/records/AchievementOverviewPopupLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

AchievementOverviewPopupLayer* AchievementOverviewPopupLayer::create(const Size& boardSize,
                                                                     const std::string& imageFile,
                                                                     const std::string& title,
                                                                     const std::string& description,
                                                                     const Color4B& background)
{
    return createProtected<AchievementOverviewPopupLayer>([&](AchievementOverviewPopupLayer& popup) {
        return popup.init(boardSize, imageFile, title, description, background);
    });
}

bool AchievementOverviewPopupLayer::init(const Size& boardSize, const std::string& imageFile,
                                         const std::string& title, const std::string& description,
                                         const Color4B& background)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    // The board has to exist before the steps below, which all add their pieces to it.
    _board = PopupFrame::addBoard(this, boardSize);
    PopupFrame::addCloseIcon(_board, Vec2(bw, bh - 20), 11, [this] { onButtonClosedTouched(this); });
    PopupFrame::addTitle(_board, title, bw, Vec2(bw / 2, bh - 10), 10);
    // Wrapping at bw - 30 leaves 15 free on each side. On a 300 by 200 board the text is 270 wide,
    // centred at (150, 40), with the picture centred at (150, 110).
    if (TitleLayer* text = TitleLayer::create(description, bw - 30)) {
        text->setAnchorPoint(Vec2(0.5f, 0.5f));
        text->setPosition(Vec2(bw / 2, 40));
        _board->addChild(text, 10);
    }
    // A picture that cannot be loaded is left out and the popup still opens with its text.
    if (Sprite* picture = Sprite::create(imageFile)) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(Vec2(bw / 2, bh / 2 + 10));
        picture->setScale(0.8f);
        _board->addChild(picture, 11);
    }
    if (Widget* close = PopupFrame::addButton(_board, "Close", 10, [this](Widget* sender, Widget::TouchEventType type) {
            onButtonOkTouched(sender, type);
        })) {
        close->setPosition(Vec2(bw / 2, 0));
    }
    return true;
}

void AchievementOverviewPopupLayer::showPopup() { PopupFrame::show(this, false); }

void AchievementOverviewPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    // The press goes through handleButtonTouch, which decides from the touch type when the removal
    // runs; the close icon calls onButtonClosedTouched directly.
    PopupFrame::handleButtonTouch(sender, type, [this] {
        RefPtr<Node> keepAlive(this);
        removeFromParent();
    });
}

void AchievementOverviewPopupLayer::onButtonClosedTouched(Ref*)
{
    // The parent may hold the last reference. This one keeps the popup, and the control whose
    // callback is still running, alive until the method returns.
    RefPtr<Node> keepAlive(this);
    removeFromParent();
}

// Claims whatever touch arrives, inside or outside the board; init hands this to makeModal.
bool AchievementOverviewPopupLayer::onTouch(Touch*, Event*) { return true; }
