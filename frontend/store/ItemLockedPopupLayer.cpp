/*
 * Shows why an item is locked and offers up to two ways to get it: an achievement that unlocks it,
 * or a purchase with coins. Creating the popup builds the board and asks two builder methods for
 * an option each; either may answer null and is then left out. The Buy button opens a second
 * popup, whose result returns to onPurchaseReported. From there, or on closing, the owner's
 * refresh callback is told whether something was bought. That callback may remove this popup, so
 * the methods that call it first hold a reference to themselves.
 */
#include "frontend/store/ItemLockedPopupLayer.h"

#include "data/ApplicationConfiguration.h"
#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/store/CurrentStoreAssets.h"
#include "frontend/store/PurchaseableItemPopupLayer.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/GameOverPopupLayer.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"
#include "game/race/AchievementRulesEngine.h"

#include <cstdio>
#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::AchievementRulesEngine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::Achievement;
using QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;

namespace {

// The distance from the left edge of one option to that of the next.
constexpr float OptionSpacing = 155.0f;

// An option's plaque with its caption on the top edge.
Layout* createOptionPlaque(const std::string& caption, float width, float height)
{
    Layout* plaque = Layout::create();
    plaque->setBackgroundImageNineSliceEnabled(true);
    plaque->setBackgroundImage("icons/board-plaque.png");
    plaque->setContentSize(Size(width, height));
    // The title is centred on the plaque's top edge, at y = height, so half of it stands above the
    // plaque. Without a title the plaque is still returned.
    if (TitleLayer* title = TitleLayer::create(caption, width)) {
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        title->setPosition(Vec2(width / 2, height));
        plaque->addChild(title);
    }
    return plaque;
}

// Adds a picture scaled to fit the given size. If the file gives no sprite the parent is left
// unchanged and null is returned, so a plaque can do without its picture.
Sprite* addPicture(Node* parent, const std::string& file, const Vec2& position, const Size& fit)
{
    Sprite* picture = Sprite::create(file);
    if (picture == nullptr)
        return nullptr;
    picture->setPosition(position);
    VisualizationManager::SetScaleForNode(picture, fit, true);
    parent->addChild(picture);
    return picture;
}

} // namespace

ItemLockedPopupLayer* ItemLockedPopupLayer::create(const Size& boardSize, ItemLockedType type, GameType gameType,
                                                   const std::string& code, const std::string& title,
                                                   const Color4B& background, bool pauseGame,
                                                   RefreshCallback callback)
{
    return createProtected<ItemLockedPopupLayer>([&](ItemLockedPopupLayer& popup) {
        return popup.init(boardSize, type, gameType, code, title, background, pauseGame, std::move(callback));
    });
}

bool ItemLockedPopupLayer::init(const Size& boardSize, ItemLockedType type, GameType gameType,
                                const std::string& code, const std::string& title, const Color4B& background,
                                bool pauseGame, RefreshCallback callback)
{
    // Nothing else is set up when the background layer fails, and create's caller gets its result
    // from this return value.
    if (!ColorLayer::initWithColor(background))
        return false;
    _pauseGame = pauseGame;
    _refreshCallback = std::move(callback);
    _gameType = gameType;
    // Must be in place before the options are built below, because the achievement option reads
    // from it.
    _achievementRepository =
        ClientAchievementRepository(ApplicationConfiguration::DatabaseName(), ApplicationConfiguration::PathToDatabase());

    const float bw = boardSize.width;
    const float bh = boardSize.height;
    // The handler captures this popup, whose onTouch accepts every touch.
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    _board = PopupFrame::addBoard(this, boardSize);
    // The close icon is centred 10 points in from the board's top right corner; the lock mirrors
    // it at the top left.
    PopupFrame::addCloseIcon(_board, Vec2(bw - 10, bh - 10), 12, [this] { onButtonClosedTouched(this); });
    if (Sprite* lock = Sprite::create("lock.png")) {
        lock->setPosition(Vec2(10, bh - 10));
        VisualizationManager::SetScaleForNode(lock, Size(80, 80), true);
        _board->addChild(lock, 12);
    }
    // Stays 0 when no heading is made, and the options then sit at the board's exact middle.
    float titleHeight = 0.0f;
    if (TitleLayer* heading = TitleLayer::createForSceneTitle(title, bw)) {
        heading->setAnchorPoint(Vec2(0.5f, 0.5f));
        heading->setPosition(Vec2(bw / 2, bh - 10));
        _board->addChild(heading);
        titleHeight = heading->getContentSize().height;
    }
    _options = createLayoutOptionsForMethodsOnUnlockingItem(boardSize, type, code);
    _options->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Lowered by the heading's height to leave room for it: on a board 280 high with a heading of
    // 40, the centre lies at 140 - 40 = 100.
    _options->setPosition(Vec2(bw / 2, bh / 2 - titleHeight));
    _board->addChild(_options);
    return true;
}

// The pause choice given at creation is applied only now, when the popup is shown.
void ItemLockedPopupLayer::showPopup() { PopupFrame::show(this, _pauseGame); }

void ItemLockedPopupLayer::onEnter()
{
    ColorLayer::onEnter();
    // The null check keeps a repeated onEnter from registering a second listener, which would
    // handle each event twice.
    if (_unlockedCarsListener == nullptr) {
        _unlockedCarsListener = Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            GameOverPopupLayer::UnlockedCarsEvent, [this](CustomEvent*) { onMarketPurchase(); });
    }
}

void ItemLockedPopupLayer::onExit()
{
    if (_unlockedCarsListener != nullptr) {
        // The listener captures this popup, so it is removed when the popup leaves the stage.
        // Setting the pointer to null lets a later onEnter register again.
        Director::getInstance()->getEventDispatcher()->removeEventListener(_unlockedCarsListener);
        _unlockedCarsListener = nullptr;
    }
    ColorLayer::onExit();
}

// Puts the options that exist side by side in one row. The board size is not used; the row's width
// follows from the number of options.
Node* ItemLockedPopupLayer::createLayoutOptionsForMethodsOnUnlockingItem(const Size&, ItemLockedType type,
                                                                        const std::string& code)
{
    Layout* row = Layout::create();
    float x = 0.0f;
    // The order here is the order on screen: the achievement on the left, the purchase on the
    // right.
    Node* options[] = {createAchievementUnlockedNode(type, code, OptionWidth, OptionHeight),
                       createVirtualPurchaseableItemNode(type, code, OptionWidth, OptionHeight)};
    // A null option takes no space. With both, they start at x = 2.5 and 157.5 and the row is 310
    // wide; with one alone, it starts at 2.5 and the row is 155 wide.
    for (Node* option : options) {
        if (option == nullptr)
            continue;
        // The anchor set on the next line counts for the position only with this switched off.
        option->setIgnoreAnchorPointForPosition(false);
        option->setAnchorPoint(Vec2(0.0f, 1.0f));
        // With the anchor at the top left, y = 210 is the plaque's top edge, leaving 30 of the
        // row's 240 points for the caption that stands above it.
        option->setPosition(Vec2(x + 2.5f, 210.0f));
        row->addChild(option, 10);
        x += OptionSpacing;
    }
    row->setContentSize(Size(x, 240.0f));
    return row;
}

Node* ItemLockedPopupLayer::createAchievementUnlockedNode(ItemLockedType type, const std::string& code, float width,
                                                         float height)
{
    // Achievements are offered for cars only; other locked types go without this option.
    if (type != ItemLockedType::Car)
        return nullptr;
    Achievement achievement;
    try {
        // An empty code means that no achievement unlocks this car, so the repository is not
        // asked.
        const std::string achievementCode = AchievementRulesEngine().GetAchievementCodeForCarWhichPlayerCanUnlock(code);
        if (achievementCode.empty())
            return nullptr;
        achievement = _achievementRepository.FindByCodeOnDevice(achievementCode);
    } catch (const std::exception&) {
        // An achievement that cannot be read is simply not offered; the coin option still is.
        return nullptr;
    }
    // Id 0 marks an achievement that was not found on the device.
    if (achievement.Id() == 0)
        return nullptr;
    Layout* plaque = createOptionPlaque("Unlocked at " + achievement.Title() + " achievement", width, height);
    addPicture(plaque, achievement.ImageUrl(), Vec2(75, 95), Size(130, 130));
    return plaque;
}

// Turns the kind of lock into the catalogue's item type and offers the item if the catalogue lists
// it. Kinds other than car and level have no coin price here and give null.
Node* ItemLockedPopupLayer::createVirtualPurchaseableItemNode(ItemLockedType type, const std::string& code,
                                                             float width, float height)
{
    PurchaseableItemType itemType = PurchaseableItemType::None;
    if (type == ItemLockedType::Car)
        itemType = PurchaseableItemType::Car;
    else if (type == ItemLockedType::Level)
        itemType = PurchaseableItemType::Level;
    else
        return nullptr;
    const PurchaseableItem item = CurrentStoreAssets::getInstance()->GetPurchaseableItem(code, itemType);
    // The catalogue answers a miss with a default item, recognised by its empty code.
    if (item.Code.empty())
        return nullptr;
    // Kept in the member because the button is touched long after this method has returned; the
    // purchase popup is then made from it.
    _item = item;

    Layout* plaque = createOptionPlaque(
        "Purchase item for " + FormatNumberWithThousandsSeparators(item.Price) + " coins", width, height);
    addPicture(plaque, "icons/coins.png", Vec2(75, 95), Size(100, 100));
    if (Button* buy = VisualizationManager::CreateDefaultButton("Buy")) {
        // Half the button's height as its y puts its lower edge on the plaque's bottom edge, if
        // its anchor is at its centre.
        buy->setPosition(Vec2(75, buy->getContentSize().height / 2));
        buy->setTouchEventListener(
            [this](Widget* sender, Widget::TouchEventType event) { onBuyUsingVirtualCurrencyButtonTouched(sender, event); });
        plaque->addChild(buy);
        VisualizationManager::RunZoomInAndOutAnimation(buy, 0.8f, 1.05f);
    }
    return plaque;
}

void ItemLockedPopupLayer::onBuyUsingVirtualCurrencyButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    // The touch type is judged by the shared helper; the body below runs only when the helper
    // calls it.
    PopupFrame::handleButtonTouch(sender, type, [this] {
        PurchaseableItemPopupLayer* popup =
            PurchaseableItemPopupLayer::create(Size(350, 280), _item, _gameType,
                                               VisualizationManager::PopupBackgroundColor(),
                                               [this](bool purchased, const PurchaseableItemPopupLayer::GameStatistic&) {
                                                   onPurchaseReported(purchased);
                                               });
        if (popup == nullptr)
            return;
        // Remembered so that onPurchaseReported can take this popup away again when nothing was
        // bought.
        _purchasePopup = popup;
        addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
    });
}

// Receives the purchase popup's result. A purchase is passed on to the owner at once; otherwise
// only the purchase popup goes and this one stays open for another try.
void ItemLockedPopupLayer::onPurchaseReported(bool purchased)
{
    // The owner's callback may remove this popup from its parent; the extra reference keeps it
    // alive until the method ends.
    RefPtr<Node> keepAlive(this);
    if (purchased) {
        // Set before the report, so that a later close also tells the owner to refresh.
        _refresh = true;
        onRefreshStoreItems(true);
        return;
    }
    if (_purchasePopup != nullptr) {
        _purchasePopup->removeFromParentAndCleanup(true);
        // Cleared so that a second report does not touch the popup already removed.
        _purchasePopup = nullptr;
    }
}

void ItemLockedPopupLayer::onButtonClosedTouched(Ref*)
{
    RefPtr<Node> keepAlive(this);
    SoundManager::PlayButtonClickedEffect();
    // The owner hears true if a purchase was reported while this popup was open, and false
    // otherwise. The report comes before the removal, so the popup is still in the scene when the
    // owner reacts.
    onRefreshStoreItems(_refresh);
    removeFromParent();
}

void ItemLockedPopupLayer::onRefreshStoreItems(bool refresh)
{
    if (_refreshCallback) {
        // Called through a copy, so the function stays valid even if the call leads to this
        // popup's member being destroyed or replaced. An empty callback is skipped.
        const RefreshCallback report = _refreshCallback;
        report(refresh);
    }
}

// Claims every touch, wherever it lands, and does nothing with it.
bool ItemLockedPopupLayer::onTouch(Touch*, Event*) { return true; }
