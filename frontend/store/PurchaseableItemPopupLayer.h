#pragma once

#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "frontend/store/PurchaseableItem.h"

#include <functional>

namespace engine {
class Event;
class Layout;
class Ref;
class Touch;
} // namespace engine

// The coin purchase of one catalogue item: shows the balance, asks "Yes"/"No" when the coins
// are enough (a single "Ok" otherwise), then takes the coins and unlocks the item. It reports
// the result through its callback and never removes itself: its owner does.
class PurchaseableItemPopupLayer : public engine::ColorLayer {
public:
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using PurchaseCallback = std::function<void(bool purchased, const GameStatistic& statistics)>;

    // Null when it cannot be built, also when the player's balance cannot be read (the error
    // popup then shows over the running scene).
    static PurchaseableItemPopupLayer* create(const engine::Size& boardSize, const PurchaseableItem& item,
                                              GameType gameType, const engine::Color4B& background,
                                              PurchaseCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const PurchaseableItem& item, GameType gameType,
                      const engine::Color4B& background, PurchaseCallback callback);

    void showPopup();

    bool hasEnoughCoinsToBuyItem() const;
    // Looks the item up, then takes the price and unlocks it. On a failed unlock the old
    // balance is written back and the error popup shows. True when the item was unlocked.
    bool buyItem();

    const GameStatistic& getStatistics() const { return _statistics; }
    engine::Layout* getBoard() const { return _board; }

    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonCancelTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);

protected:
    PurchaseableItemPopupLayer() = default;

    void onPurchaseMade(bool purchased, const GameStatistic& statistics);
    bool onTouch(engine::Touch* touch, engine::Event* event);

private:
    // Unlocks the looked-up row; false when there is none.
    bool unlockItem();
    void showPurchaseError();

    PurchaseableItem _item;
    GameStatistic _statistics;
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository _statisticsRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository _carRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository _levelRepository;
    GameType _gameType = QuindleStudios::Vellum2d::Client::Model::TimeTrial;
    PurchaseCallback _purchaseCallback;
    engine::Layout* _board = nullptr; // child
};
