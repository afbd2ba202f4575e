/*
 * Shows a player's coin balance against the price of one item and, on a "Yes", swaps coins for the
 * unlock. init loads the statistics, and that copy then feeds the text, the choice of buttons and
 * the purchase itself. A press on "Yes" or "Ok" goes through buyItem, while "No" and the close
 * icon report a refusal straight away. All of these end in onPurchaseMade, which hands the outcome
 * and the statistics to the owner's callback; the owner may remove the popup in that call, so the
 * handlers hold a reference to it until they finish.
 */
#include "frontend/store/PurchaseableItemPopupLayer.h"

#include "data/ApplicationConfiguration.h"
#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/TruncateToInt.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/LanguageManager.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Utilities::FormatNumberWithThousandsSeparators;
using QuindleStudios::Vellum2d::Client::Utilities::TruncateToInt;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::CarInfo;
using QuindleStudios::Vellum2d::Client::Model::Level;
using namespace QuindleStudios::Vellum2d::Client::Repository;

namespace {

// Shown in place of the purchase question when the balance is below the price.
const char* const NotEnoughCoinsMessage = "Sorry, you do not have enough coins to make this purchase";

// A hand-edited or damaged database may hold any REAL: clamped, not undefined.
int wholeCoins(double balance) { return TruncateToInt(balance); }

} // namespace

PurchaseableItemPopupLayer* PurchaseableItemPopupLayer::create(const Size& boardSize, const PurchaseableItem& item,
                                                               GameType gameType, const Color4B& background,
                                                               PurchaseCallback callback)
{
    // The callback is moved onward, so this lambda is good for a single call.
    return createProtected<PurchaseableItemPopupLayer>([&](PurchaseableItemPopupLayer& popup) {
        return popup.init(boardSize, item, gameType, background, std::move(callback));
    });
}

// Loads the balance before any of the board is built, because the title, the message and the
// buttons depend on it. The repositories must be set up first, as the statistics are read through
// one of them. Returns false when the base layer fails or the balance cannot be read.
bool PurchaseableItemPopupLayer::init(const Size& boardSize, const PurchaseableItem& item, GameType gameType,
                                      const Color4B& background, PurchaseCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    _item = item;
    _gameType = gameType;
    _purchaseCallback = std::move(callback);
    const std::string name = ApplicationConfiguration::DatabaseName();
    const std::string path = ApplicationConfiguration::PathToDatabase();
    _statisticsRepository = ClientGameStatisticsRepository(name, path);
    _carRepository = ClientCarRepository(name, path);
    _levelRepository = ClientLevelRepository(name, path);
    try {
        _statistics = _statisticsRepository.GetPlayerGameStatisticsOnDevice();
    } catch (const std::exception&) {
        // Without the balance there is nothing to offer: say so over whatever is showing.
        PopupLayer::showErrorPopup(Director::getInstance()->getRunningScene(), "Error making purchase with your coins");
        return false;
    }

    const float bw = boardSize.width;
    const float bh = boardSize.height;
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    _board = PopupFrame::addBoard(this, boardSize);
    PopupFrame::addCloseIcon(_board, Vec2(bw, bh - 10), 10, [this] { onButtonClosedTouched(this); });

    // The whole number is for the texts; hasEnoughCoinsToBuyItem compares the unrounded balance.
    const int balance = wholeCoins(_statistics.CurrentTotalScore());
    const std::string title = "You have " + FormatNumberWithThousandsSeparators(balance) + " coins available.";
    if (TitleLayer* heading = TitleLayer::createForSceneTitle(title, bw)) {
        heading->setAnchorPoint(Vec2(0.5f, 0.5f));
        heading->setPosition(Vec2(bw / 2, bh - 20));
        _board->addChild(heading);
    }

    const bool enough = hasEnoughCoinsToBuyItem();
    const std::string message = enough
        ? LanguageManager::ContinueWithPurchaseUsingAvailableCoinsText(balance, _item.Price)
        : NotEnoughCoinsMessage;
    Text* text = PopupFrame::createMessageText(message);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(Vec2(bw / 2, bh / 2));
    // The 40 taken off leaves 20 on each side of the centred text: a board 300 wide gives the
    // message 260.
    PopupFrame::setMessage(text, message, bw - 40);
    _board->addChild(text, 10);

    // "Yes" and the lone "Ok" share this handler. With too few coins the press fails the balance
    // check in onButtonOkTouched, so "Ok" just reports that nothing was bought.
    const auto ok = [this](Widget* sender, Widget::TouchEventType type) { onButtonOkTouched(sender, type); };
    if (enough) {
        Widget* yes = PopupFrame::addButton(_board, "Yes", 0, ok);
        Widget* no = PopupFrame::addButton(_board, "No", 0, [this](Widget* sender, Widget::TouchEventType type) {
            onButtonCancelTouched(sender, type);
        });
        PopupFrame::placeButtons(boardSize, yes, no);
    } else {
        PopupFrame::placeButtons(boardSize, PopupFrame::addButton(_board, "Ok", 0, ok), nullptr);
    }
    return true;
}

void PurchaseableItemPopupLayer::showPopup() { PopupFrame::show(this, false); }

bool PurchaseableItemPopupLayer::hasEnoughCoinsToBuyItem() const
{
    // An exact match is enough: 100 coins buy an item priced 100 and leave 0. The price is widened
    // to double, so a fractional balance such as 99.5 does not pass for 100.
    return _statistics.CurrentTotalScore() >= static_cast<double>(_item.Price);
}

bool PurchaseableItemPopupLayer::buyItem()
{
    // Checked again here because the method is public and can be called without the button
    // handler.
    if (!hasEnoughCoinsToBuyItem())
        return false;
    const double balanceBefore = _statistics.CurrentTotalScore();
    // Tells the catch block whether the balance in memory has been lowered and must be restored.
    bool charged = false;
    try {
        // Look the item up first: coins are never taken for something that is not there.
        CarInfo car;
        Level level;
        if (_item.Type == PurchaseableItemType::Car) {
            car = _carRepository.GetCarByCodeOnDevice(_item.Code);
            // An Id of 0 marks a row that was not found. The method then ends with the coins
            // untouched and without the error popup, which is kept for exceptions.
            if (car.Id() == 0)
                return false;
        } else if (_item.Type == PurchaseableItemType::Level) {
            level = _levelRepository.FindByCodeOnDevice(_item.Code);
            if (level.Id() == 0)
                return false;
        } else {
            // An item of type None has nothing to unlock, so it is turned away before the charge.
            return false;
        }
        // The charge is saved before the unlock, so a failed save leaves the item locked. With 250
        // coins and a price of 100, 150 is stored first; if the unlock then throws, 250 is written
        // back.
        _statistics.SetCurrentTotalScore(balanceBefore - _item.Price);
        // Set before the save, so that a throw from the save itself also restores the balance in
        // memory.
        charged = true;
        _statisticsRepository.AddOrUpdatePlayersStatisticsToDevice(_statistics);
        if (_item.Type == PurchaseableItemType::Car) {
            car.SetUnlocked(true);
            _carRepository.UnlockCarOnDevice(car);
        } else {
            // Levels are unlocked for the game type given to init; the car branch does not use it.
            _levelRepository.UnlockLevelOnDevice(level, _gameType);
        }
        return true;
    } catch (const std::exception&) {
        if (charged) {
            // The unlock failed after the coins were taken: give them back.
            _statistics.SetCurrentTotalScore(balanceBefore);
            try {
                _statisticsRepository.AddOrUpdatePlayersStatisticsToDevice(_statistics);
            } catch (const std::exception&) {
                // The save of the lowered balance is what failed, so the stored one is intact.
            }
        }
        // Reached for an exception from the lookup as well, when no coins had been taken.
        showPurchaseError();
        return false;
    }
}

// Tells the player that the purchase broke off. The popup goes on the scene that holds this layer,
// or on the running scene when this layer is not in one.
void PurchaseableItemPopupLayer::showPurchaseError()
{
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Error,
                                           PopupLayerButtonOptions::Ok, "Error making purchase with your coins",
                                           "Ouch. Something went wrong making your purchase. Can you try again?",
                                           VisualizationManager::PopupBackgroundColor(), false,
                                           [](PopupLayerButtonOptions) {});
    // Over the whole scene, not inside this popup: its owner takes it down as soon as the
    // failure is reported, and the error must outlive it.
    Node* parent = getScene() != nullptr ? static_cast<Node*>(getScene()) : Director::getInstance()->getRunningScene();
    if (popup == nullptr || parent == nullptr)
        return;
    parent->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}

void PurchaseableItemPopupLayer::onPurchaseMade(bool purchased, const GameStatistic& statistics)
{
    // The callback is optional. It runs from a local copy, so the function being executed stays
    // intact even if the member changes during the call.
    if (_purchaseCallback) {
        const PurchaseCallback report = _purchaseCallback;
        report(purchased, statistics);
    }
}

void PurchaseableItemPopupLayer::onButtonOkTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] {
        // The owner may take the popup down inside the callback, which could release its last
        // reference. This one keeps the object valid until the lambda ends; without it, members
        // could be used after deletion.
        RefPtr<Node> keepAlive(this);
        const bool purchased = hasEnoughCoinsToBuyItem() && buyItem();
        if (purchased)
            SoundManager::PlayEffect("you_bet_ya.mp3");
        // A copy, so the callback's reference does not point into the popup. After a purchase it
        // holds the lowered balance.
        const GameStatistic statistics = _statistics;
        onPurchaseMade(purchased, statistics);
    });
}

void PurchaseableItemPopupLayer::onButtonCancelTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] {
        RefPtr<Node> keepAlive(this);
        // No purchase was tried, so the statistics go out as they were loaded.
        onPurchaseMade(false, GameStatistic(_statistics));
    });
}

void PurchaseableItemPopupLayer::onButtonClosedTouched(Ref*)
{
    // Same guard as for the buttons: the owner may remove the popup while it is being told.
    RefPtr<Node> keepAlive(this);
    onPurchaseMade(false, GameStatistic(_statistics));
}

// Claims each touch wherever it lands; init hands this to makeModal as the popup's touch handler.
bool PurchaseableItemPopupLayer::onTouch(Touch*, Event*) { return true; }
