// The coin store against the game's own seeded database: the catalogue, the locked-item
// popup's options and refresh, and purchases that take the coins only for what they unlock.
#include "tests/frontend_records/StoreTestSupport.h"

#include "data/Repository/ClientCarRepository.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "frontend/store/CurrentStoreAssets.h"
#include "frontend/store/ItemLockedPopupLayer.h"
#include "frontend/store/PurchaseableItemPopupLayer.h"
#include "game/popups/PopupLayer.h"

#include <optional>
#include <string_view>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::TimeTrial;
using QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository;

namespace {

bool carUnlocked(const std::string& code)
{
    // A new repository is made for each call and the path is asked for again, because a test may
    // replace the database between two calls.
    return ClientCarRepository(SeededDatabase::name(), SeededDatabase::path()).GetCarByCodeOnDevice(code).Unlocked();
}

} // namespace

TEST(CurrentStoreAssetsTest, ListsEveryCarOnceInCatalogueOrderWithItsPrice)
{
    const auto& items = CurrentStoreAssets::getInstance()->getItems();
    // The fixed indexes below, up to 27, are only valid with the full list, so a wrong size has to
    // stop the test here.
    ASSERT_EQ(items.size(), 31u);
    EXPECT_EQ(items.front().Code, "FREECAR1");
    EXPECT_EQ(items.front().Price, 1000);
    EXPECT_EQ(items[6].Price, 35000) << "prices are not sorted";
    EXPECT_EQ(items.back().Code, "RACINGCP1-3");
    EXPECT_EQ(items.back().Price, 1000000);
    EXPECT_EQ(items[27].Name, "Police Car Expansion Pack");
    EXPECT_EQ(CurrentStoreAssets::getInstance(), CurrentStoreAssets::getInstance());
    // The codes are the catalogue class's own constants, known before anything runs.
    static_assert(std::string_view(CurrentStoreAssets::EuropeanCarExpansionPack1CodeCar5) == "EUROCP1-5");
    // Items 19 and 20 are the last European and the first Asian car, so the pair pins the border
    // between the two packs.
    EXPECT_EQ(items[19].Code, CurrentStoreAssets::EuropeanCarExpansionPack1CodeCar5);
    EXPECT_EQ(items[20].Code, CurrentStoreAssets::AsianCarExpansionPack1CodeCar1);
}

TEST(CurrentStoreAssetsTest, FindsAnItemOnlyByItsExactCodeAndType)
{
    const CurrentStoreAssets* store = CurrentStoreAssets::getInstance();
    EXPECT_EQ(store->GetPurchaseableItem("ASIANCP1-3", PurchaseableItemType::Car).Price, 110000);
    // A miss is told by an empty Code in the returned item, so callers must look at that before
    // using the price. The three misses differ from a hit in the type, the letter case and the
    // code itself.
    EXPECT_TRUE(store->GetPurchaseableItem("ASIANCP1-3", PurchaseableItemType::Level).Code.empty());
    EXPECT_TRUE(store->GetPurchaseableItem("asiancp1-3", PurchaseableItemType::Car).Code.empty());
    EXPECT_TRUE(store->GetPurchaseableItem("", PurchaseableItemType::Car).Code.empty());
}

class CoinStoreTest : public RecordsScreenTest {
protected:
    // The callback writes into the fixture, so "reported" stays empty until the popup reports and
    // then holds whether a refresh is wanted.
    ItemLockedPopupLayer* openLockedPopup(const std::string& code)
    {
        ItemLockedPopupLayer* popup =
            ItemLockedPopupLayer::create(Size(350, 280), ItemLockedType::Car, TimeTrial, code,
                                         "Item is currently locked", Color4B(0, 0, 0, 160), false,
                                         [this](bool refresh) { reported = refresh; });
        return showOverScene(popup);
    }

    // The balance is read while the popup is built, so a test must set it before calling this. The
    // callback keeps both the answer and the balance it was handed, to be compared with the stored
    // one. The result is null when the popup could not be built.
    PurchaseableItemPopupLayer* openPurchase(const std::string& code)
    {
        const PurchaseableItem item = CurrentStoreAssets::getInstance()->GetPurchaseableItem(code, PurchaseableItemType::Car);
        PurchaseableItemPopupLayer* popup = PurchaseableItemPopupLayer::create(
            Size(350, 280), item, TimeTrial, Color4B(0, 0, 0, 160),
            [this](bool purchased, const QuindleStudios::Vellum2d::Client::Model::GameStatistic& stats) {
                reported = purchased;
                reportedBalance = stats.CurrentTotalScore();
            });
        return showOverScene(popup);
    }

    // Puts the popup up the way its callers do and lets the show animation finish.
    template <class Popup>
    Popup* showOverScene(Popup* popup)
    {
        // A failed create is handed on as null, so that the calling test can assert on it.
        if (popup == nullptr)
            return nullptr;
        scene()->addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
        harness().stepSeconds(0.5f);
        return popup;
    }

    // "Buy" on the locked-item popup, then the given answer on the purchase popup it opens.
    void answerPurchase(ItemLockedPopupLayer* popup, const std::string& answer)
    {
        tapNode(findButton(popup, "Buy"));
        harness().stepSeconds(0.5f);
        // A fatal assertion in a helper leaves only the helper. The callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_NE(popup->getPurchasePopup(), nullptr);
        tapNode(findButton(popup->getPurchasePopup(), answer));
    }

    // Empty means that no callback has run, which is different from one that ran with false.
    std::optional<bool> reported;
    // The start value is no possible result of the purchases here, where a balance of 0 is one:
    // 1,000 coins less the price of 1,000.
    double reportedBalance = -1;
};

TEST_F(CoinStoreTest, LockedPopupOffersTheAchievementAndTheCoinsSideBySide)
{
    ItemLockedPopupLayer* popup = openLockedPopup("FREECAR3");
    ASSERT_NE(popup, nullptr);
    Node* options = popup->getOptions();
    ASSERT_EQ(options->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(options->getContentSize().width, 310.0f);
    // The row of 310 is shared in two halves of 155, and each option is placed 2.5 into its half:
    // 2.5 and 155 + 2.5 = 157.5.
    EXPECT_FLOAT_EQ(options->getChildren()[0]->getPositionX(), 2.5f);
    EXPECT_FLOAT_EQ(options->getChildren()[1]->getPositionX(), 157.5f);
    EXPECT_TRUE(showsText(popup, "Purchase item for 30,000 coins"));
    EXPECT_NE(findButton(popup, "Buy"), nullptr);
    EXPECT_TRUE(played("swoosh.mp3"));
    EXPECT_GT(saveScreen("store-locked-car"), 480 * 320);
}

TEST_F(CoinStoreTest, LockedPopupWithoutAnyWayToUnlockShowsAnEmptyRow)
{
    // The code belongs to no car, so there is neither an achievement nor a price to offer. The
    // popup is still built, with a row of no width.
    ItemLockedPopupLayer* popup = openLockedPopup("NOSUCHCAR");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOptions()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(popup->getOptions()->getContentSize().width, 0.0f);
}

TEST_F(CoinStoreTest, UnlockedCarsEventWhileUpMakesTheCloseAskForARefresh)
{
    for (const bool raised : {false, true}) {
        // A value left from the first pass would satisfy the check below even if the second close
        // reported nothing.
        reported.reset();
        // The close takes the popup out of the scene. The reference keeps it alive for the parent
        // check and for the event raised afterwards.
        RefPtr<ItemLockedPopupLayer> popup(openLockedPopup("FREECAR2"));
        ASSERT_NE(popup.get(), nullptr);
        if (raised)
            Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("unlocked_cars");
        popup->onButtonClosedTouched(popup.get());
        ASSERT_TRUE(reported.has_value());
        EXPECT_EQ(*reported, raised);
        EXPECT_EQ(popup->getParent(), nullptr) << "the close removes the popup";
        // Once gone it no longer listens.
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("unlocked_cars");
    }
}

TEST_F(CoinStoreTest, PurchasePopupShowsTheTruncatedBalanceAndTheRightButtons)
{
    struct Case {
        double balance;
        const char* title;
        const char* message;
        std::vector<std::string> buttons;
    };
    // The balance is cut, not rounded: 999.9 shows as 999, where rounding would show 1,000 beside
    // a refusal. A balance equal to the price is enough. 1e300 is held at the largest 32-bit int,
    // 2,147,483,647.
    const Case cases[] = {
        {1500, "You have 1,500 coins available.",
         "You have 1,500 coins available. This item costs 1,000 coins. Continue to buy this?", {"Yes", "No"}},
        {1000, "You have 1,000 coins available.",
         "You have 1,000 coins available. This item costs 1,000 coins. Continue to buy this?", {"Yes", "No"}},
        {999.9, "You have 999 coins available.", "Sorry, you do not have enough coins to make this purchase", {"Ok"}},
        // A hand-edited balance beyond any int is shown clamped, not wrapped.
        {1e300, "You have 2,147,483,647 coins available.",
         "You have 2,147,483,647 coins available. This item costs 1,000 coins. Continue to buy this?", {"Yes", "No"}},
    };
    for (const Case& c : cases) {
        setBalance(c.balance);
        PurchaseableItemPopupLayer* popup = openPurchase("FREECAR1");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(showsText(popup, c.title)) << c.balance;
        EXPECT_TRUE(showsText(popup, c.message)) << c.balance;
        EXPECT_EQ(buttonTitles(popup), c.buttons) << c.balance;
        if (c.balance == 1500) {
            EXPECT_GT(saveScreen("store-purchase"), 480 * 320);
        }
        popup->removeFromParent();
    }
}

TEST_F(CoinStoreTest, PurchasesTakeTheCoinsOnlyForWhatTheyUnlock)
{
    struct Case {
        const char* name;
        double balance;
        const char* setup; // SQL run before the purchase
        bool purchased;
        double balanceAfter;
        bool unlocked;
        bool errorShown;
    };
    // The last two cases fail in different ways. With the row renamed, the unlock finds no car and
    // the purchase is declined without an error popup. With the trigger, the update itself fails
    // and an error is shown. Both leave the 1,500 coins as they were.
    const Case cases[] = {
        {"enough", 1500, "", true, 500, true, false},
        {"exactly the price", 1000, "", true, 0, true, false},
        {"short by a fraction", 999.9, "", false, 999.9, false, false},
        {"car row missing", 1500, "UPDATE Car SET Code = 'GONE' WHERE Code = 'FREECAR1'", false, 1500, false, false},
        {"unlock failing", 1500,
         "CREATE TRIGGER refuse BEFORE UPDATE ON Car BEGIN SELECT RAISE(ABORT, 'refused'); END", false, 1500, false,
         true},
    };
    for (const Case& c : cases) {
        // Assigning alone would build the new copy before the old one is destroyed, so the old one
        // is released first.
        database.reset(); // its folder goes back before the next copy takes over
        database = std::make_unique<SeededDatabase>();
        // The car has to be locked before the case's own SQL runs, as the trigger of the last case
        // would refuse this update too.
        database->exec("UPDATE Car SET Unlocked = 0 WHERE Code = 'FREECAR1'");
        setBalance(c.balance);
        if (*c.setup)
            database->exec(c.setup);
        reported.reset();
        // Sounds of the case before would otherwise count as played for this purchase.
        clearEffects();
        PurchaseableItemPopupLayer* popup = openPurchase("FREECAR1");
        ASSERT_NE(popup, nullptr) << c.name;
        const bool enough = c.balance >= 1000;
        Button* answer = findButton(popup, enough ? "Yes" : "Ok");
        ASSERT_NE(answer, nullptr) << c.name;
        tapNode(answer);
        harness().step();
        ASSERT_TRUE(reported.has_value()) << c.name;
        EXPECT_EQ(*reported, c.purchased) << c.name;
        EXPECT_DOUBLE_EQ(balance(), c.balanceAfter) << c.name;
        // The callback must carry the balance as stored after the purchase, for refused ones too:
        // 999.9 stays 999.9.
        EXPECT_DOUBLE_EQ(reportedBalance, c.balanceAfter) << c.name;
        // The case that renames the row leaves no FREECAR1 to read, so the lock is checked only
        // where the car exists.
        if (database->count("Car", "Code = 'FREECAR1'") == 1) {
            EXPECT_EQ(carUnlocked("FREECAR1"), c.unlocked) << c.name;
        }
        EXPECT_EQ(played("you_bet_ya.mp3"), c.purchased) << c.name;
        // The purchase popup is still in the scene at this point. The search relies on it not
        // counting as a PopupLayer, so that only the error popup can be found.
        PopupLayer* error = findFirst<PopupLayer>(scene());
        EXPECT_EQ(error != nullptr, c.errorShown) << c.name;
        EXPECT_EQ(findFirst<PopupLayer>(popup), nullptr) << "the error stands over the scene, not inside " << c.name;
        EXPECT_EQ(popup->getParent(), scene()) << "the owner removes it, not the popup itself";
        // Both popups go before the next pass, or its search would find this error again.
        popup->removeFromParent();
        if (error != nullptr)
            error->removeFromParent();
    }
}

TEST_F(CoinStoreTest, AFailedPurchaseFromTheLockedPopupShowsItsErrorOnceThePurchasePopupIsGone)
{
    database->exec("UPDATE Car SET Unlocked = 0 WHERE Code = 'FREECAR1'");
    setBalance(1500);
    // The trigger comes last because it refuses every later update of Car, the locking above
    // included.
    database->exec("CREATE TRIGGER refuse BEFORE UPDATE ON Car BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ItemLockedPopupLayer* popup = openLockedPopup("FREECAR1");
    ASSERT_NE(popup, nullptr);
    ASSERT_NO_FATAL_FAILURE(answerPurchase(popup, "Yes"));
    harness().stepSeconds(0.5f);

    EXPECT_EQ(popup->getPurchasePopup(), nullptr) << "the declined purchase popup is gone";
    EXPECT_EQ(popup->getParent(), scene());
    PopupLayer* error = findFirst<PopupLayer>(scene());
    ASSERT_NE(error, nullptr);
    // The error has to hang on the scene. As a child of the purchase popup it would disappear
    // along with it.
    EXPECT_EQ(error->getParent(), scene());
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(showsText(error, "Error making purchase with your coins"));
    EXPECT_DOUBLE_EQ(balance(), 1500) << "the coins come back";
    EXPECT_FALSE(carUnlocked("FREECAR1"));
    // The failed purchase doesn't close the locked popup, so its callback has not run.
    EXPECT_FALSE(reported.has_value());
    EXPECT_GT(saveScreen("store-purchase-error"), 480 * 320);
}

TEST_F(CoinStoreTest, BuyingFromTheLockedPopupRefreshesDecliningOnlyClosesThePurchase)
{
    database->exec("UPDATE Car SET Unlocked = 0 WHERE Code = 'FREECAR1'");
    setBalance(1500);
    ItemLockedPopupLayer* popup = openLockedPopup("FREECAR1");
    ASSERT_NE(popup, nullptr);

    // The same locked popup gets both answers. After "No" it must have let go of the purchase
    // popup, so that "Buy" can open a new one for "Yes".
    ASSERT_NO_FATAL_FAILURE(answerPurchase(popup, "No"));
    harness().step();
    EXPECT_EQ(popup->getPurchasePopup(), nullptr);
    EXPECT_EQ(popup->getParent(), scene()) << "a declined purchase leaves the locked popup up";
    EXPECT_FALSE(reported.has_value());

    ASSERT_NO_FATAL_FAILURE(answerPurchase(popup, "Yes"));
    harness().step();
    ASSERT_TRUE(reported.has_value());
    // The purchase alone makes the locked popup report a refresh, without a tap on its close
    // button. The coins go from 1,500 to 1,500 - 1,000 = 500.
    EXPECT_TRUE(*reported);
    EXPECT_TRUE(popup->needsRefresh());
    EXPECT_DOUBLE_EQ(balance(), 500);
    EXPECT_TRUE(carUnlocked("FREECAR1"));
}

TEST_F(CoinStoreTest, AnUnreadableBalanceShowsTheErrorAndBuildsNoPurchasePopup)
{
    database->exec("DROP TABLE GameStatistic");
    // Without the table there is no balance to read and create returns null, so the helper adds no
    // popup. The PopupLayer found next is the error message put up on the way.
    EXPECT_EQ(openPurchase("FREECAR1"), nullptr);
    EXPECT_NE(findFirst<PopupLayer>(scene()), nullptr);
}
