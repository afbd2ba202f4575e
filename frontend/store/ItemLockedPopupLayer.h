#pragma once

#include "data/Model/GameType.h"
#include "data/Repository/ClientAchievementRepository.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "frontend/store/PurchaseableItem.h"

#include <functional>
#include <string>

namespace engine {
class CustomEventListener;
class Event;
class Layout;
class Node;
class Ref;
class Touch;
} // namespace engine

class PurchaseableItemPopupLayer;

// What a locked-item popup is about.
enum class ItemLockedType : int { Car = 0, Level = 1 };

// Says how a locked item can be had: the achievement that gives it and, when the catalogue
// lists it, a coin price with a "Buy" button that opens the purchase popup. Its close reports,
// through the refresh callback, whether something was unlocked while it was up (by a purchase
// or by the "unlocked_cars" event), so that its owner reloads.
class ItemLockedPopupLayer : public engine::ColorLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using RefreshCallback = std::function<void(bool refresh)>;

    static constexpr float OptionWidth = 150.0f;
    static constexpr float OptionHeight = 190.0f;

    static ItemLockedPopupLayer* create(const engine::Size& boardSize, ItemLockedType type, GameType gameType,
                                        const std::string& code, const std::string& title,
                                        const engine::Color4B& background, bool pauseGame, RefreshCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, ItemLockedType type, GameType gameType, const std::string& code,
                      const std::string& title, const engine::Color4B& background, bool pauseGame,
                      RefreshCallback callback);

    void showPopup();

    void onEnter() override;
    void onExit() override;

    // The row of ways to unlock the item: achievement first, then coins, 155 apart.
    engine::Node* createLayoutOptionsForMethodsOnUnlockingItem(const engine::Size& boardSize, ItemLockedType type,
                                                               const std::string& code);
    // Null when the option does not apply.
    engine::Node* createAchievementUnlockedNode(ItemLockedType type, const std::string& code, float width,
                                                float height);
    engine::Node* createVirtualPurchaseableItemNode(ItemLockedType type, const std::string& code, float width,
                                                    float height);

    void onBuyUsingVirtualCurrencyButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);
    void onRefreshStoreItems(bool refresh);
    void onMarketPurchase() { _refresh = true; }

    bool needsRefresh() const { return _refresh; }
    const PurchaseableItem& getItem() const { return _item; }
    PurchaseableItemPopupLayer* getPurchasePopup() const { return _purchasePopup; }
    engine::Layout* getBoard() const { return _board; }
    engine::Node* getOptions() const { return _options; }

protected:
    ItemLockedPopupLayer() = default;

    bool onTouch(engine::Touch* touch, engine::Event* event);

private:
    void onPurchaseReported(bool purchased);

    bool _refresh = false;
    bool _pauseGame = false;
    GameType _gameType = QuindleStudios::Vellum2d::Client::Model::TimeTrial;
    PurchaseableItem _item;
    PurchaseableItemPopupLayer* _purchasePopup = nullptr; // child while open
    QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository _achievementRepository;
    engine::CustomEventListener* _unlockedCarsListener = nullptr;
    RefreshCallback _refreshCallback;
    engine::Layout* _board = nullptr; // child
    engine::Node* _options = nullptr; // child of the board
};
