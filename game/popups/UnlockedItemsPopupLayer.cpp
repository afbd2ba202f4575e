/*
 * Drives the life of an unlocked-item popup: the frame is built once, the opening animation brings
 * on the first item, and "Ok" then walks through the subclass's queue until it is empty and the
 * popup closes. The queue itself is reached through the virtual methods only, so nothing here
 * knows what kind of item is shown. "Ok" on the last item and the close icon both end in close().
 */
#include "game/popups/UnlockedItemsPopupLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/ui/Layout.h"
#include "game/look/SoundManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

bool UnlockedItemsPopupLayer::initFrame(const Size& boardSize, const Color4B& background, ClosedCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    _boardSize = boardSize;
    _closedCallback = std::move(callback);
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    _board = PopupFrame::addBoard(this, boardSize);
    _contentLayout = Layout::create();
    _contentLayout->setContentSize(boardSize);
    _contentLayout->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The layout lies over the board as its sibling, not its child. slideContentIn can therefore
    // move the item alone while the board and "Ok" stay in place.
    _contentLayout->setPosition(_board->getPosition());
    addChild(_contentLayout);

    if (Widget* ok = PopupFrame::addButton(_board, "Ok", 10, [this](Widget* sender, Widget::TouchEventType type) {
            onButtonOkTouched(sender, type);
        }))
        ok->setPosition(boardSize.width / 2, 0);
    return true;
}

void UnlockedItemsPopupLayer::addTitle(float width, float scale, const Vec2& position)
{
    _title = PopupFrame::addTitle(_contentLayout, "", width, position, 10);
    if (_title != nullptr)
        _title->setScale(scale);
}

void UnlockedItemsPopupLayer::addCloseIcon(const Vec2& position, int z)
{
    PopupFrame::addCloseIcon(_contentLayout, position, z, [this] { onButtonClosedTouched(nullptr); });
}

void UnlockedItemsPopupLayer::showPopup()
{
    PopupFrame::runShowAnimation(this, [this] {
        // The item goes on before onOpened, so an override finds it already in place.
        showNext(true);
        onOpened();
        PopupFrame::playEffect("achievement-unlocked.mp3", 1.1f);
        PopupFrame::playEffect(SoundManager::YouLittleRipperSoundEffect(), 1.0f);
    });
    SoundManager::PlaySwooshEffect(1.0f);
}

void UnlockedItemsPopupLayer::slideContentIn(FiniteTimeAction* atHome)
{
    const float w = Director::getInstance()->getVisibleSize().width;
    // The three jumps add up to zero, so the layout ends where it began. With w = 960 it goes to
    // -960, then +960, then 0, and it is hidden while it crosses from left to right.
    std::vector<FiniteTimeAction*> steps{JumpBy::create(0.3f, Vec2(-w, 0), 0.0f, 1), Hide::create(),
                                         JumpBy::create(0.0f, Vec2(2 * w, 0), 0.0f, 1), Show::create(),
                                         JumpBy::create(0.3f, Vec2(-w, 0), 0.0f, 1)};
    if (atHome != nullptr)
        steps.push_back(atHome);
    steps.push_back(Call::create([] { SoundManager::PlaySwooshEffect(1.0f); }));
    _contentLayout->runAction(Sequence::create(steps));
}

bool UnlockedItemsPopupLayer::onTouch(Touch*, Event*) { return true; }

void UnlockedItemsPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] {
        // The item on screen is still in the queue, hence two checks: the first guards the drop,
        // the second looks at what is left. Two items leave one to slide in; one item leaves none
        // and the popup closes.
        if (hasItems())
            dropShownItem();
        if (hasItems())
            showNext(false);
        else
            close();
    });
}

void UnlockedItemsPopupLayer::onButtonClosedTouched(Ref*) { close(); }

void UnlockedItemsPopupLayer::onClosed()
{
    if (_closedCallback) {
        // Calling a copy keeps the function object alive even if the callback replaces the member.
        const ClosedCallback callback = _closedCallback;
        callback();
    }
}

void UnlockedItemsPopupLayer::close()
{
    // The owner goes on with its next step from the callback and may drop this popup there.
    RefPtr<UnlockedItemsPopupLayer> keepAlive(this);
    onClosed();
    removeFromParent();
}
