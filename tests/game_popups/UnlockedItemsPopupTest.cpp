// The unlocked-achievement and unlocked-car popups: items from the back of the list, one
// closed callback after the last "Ok", the close icon, the bonus text and the car picture.
#include "tests/support/PopupTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/UnlockedAchievementPopupLayer.h"
#include "game/popups/UnlockedCarPopupLayer.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Achievement;
using QuindleStudios::Vellum2d::Client::Model::CarInfo;

namespace {

// The description is derived from the title, and the fields not set here, the code among them,
// keep what the constructor gave them.
Achievement achievement(const std::string& title, double bonus)
{
    Achievement a;
    a.SetTitle(title);
    a.SetDescription("Finish " + title + " without a scratch on the car");
    a.SetBonusPercentage(bonus);
    return a;
}

CarInfo car(const std::string& make, const std::string& image)
{
    CarInfo c;
    c.SetMake(make);
    c.SetImageUrl(image);
    return c;
}

std::string titleOf(UnlockedItemsPopupLayer* popup) { return popup->getTitle()->getTextLabel()->getString(); }

// Looks only at direct children and takes the first item of the first Menu it meets. The result is
// null when no child is a Menu or when that item is not a MenuItem. The menu must hold at least
// one child, because front() on an empty container is undefined.
MenuItem* closeIconOf(Node* content)
{
    for (Node* child : content->getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child))
            return dynamic_cast<MenuItem*>(menu->getChildren().front());
    return nullptr;
}

} // namespace

class UnlockedItemsPopupTest : public PopupTest {
protected:
    // Attaches the popup to the scene before starting it, then lets half a second pass so that the
    // tests look at a settled board. The returned RefPtr holds a reference of its own, which is
    // why a test can still ask for getParent() after the popup has left the scene.
    template <class Popup>
    RefPtr<Popup> show(Popup* popup)
    {
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(0.5f);
        return RefPtr<Popup>(popup);
    }

    // "Ok", then long enough for the slide.
    void pressOk(UnlockedItemsPopupLayer* popup)
    {
        tapNode(findButton(popup->getBoard(), "Ok"));
        harness().stepSeconds(0.8f);
    }

    // GoogleTest builds a new fixture object for each test, so the count starts at zero every
    // time.
    int closed = 0;
};

TEST_F(UnlockedItemsPopupTest, AchievementsComeFromTheBackAndTheCallbackRunsOnceAfterTheLast)
{
    const std::vector<Achievement> list{achievement("First", 100), achievement("Second", 200),
                                        achievement("Third", 300)};
    auto popup = show(UnlockedAchievementPopupLayer::create(Size(390, 270), list,
                                                            VisualizationManager::PopupBackgroundColor(),
                                                            [this] { ++closed; }));
    EXPECT_TRUE(played("achievement-unlocked.mp3"));
    EXPECT_TRUE(played("you_little_ripper.mp3"));
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nThird");
    EXPECT_EQ(popup->getBonusLabel()->getString(), "Bonus: 300 coins");
    EXPECT_GT(saveScreen("unlocked-achievement-popup"), 390 * 270 * 2);
    pressOk(popup.get());
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nSecond");
    EXPECT_EQ(popup->getContentLayout()->getPosition(), popup->getBoard()->getPosition()) << "back home";
    pressOk(popup.get());
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nFirst");
    // "First" is the last item, yet the callback is still outstanding: it belongs to the "Ok" on
    // that item, not to its appearance.
    EXPECT_EQ(closed, 0);
    pressOk(popup.get());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(UnlockedItemsPopupTest, TheCloseIconEndsThePopupAtOnce)
{
    const std::vector<Achievement> list{achievement("First", 100), achievement("Second", 200),
                                        achievement("Third", 300)};
    auto popup = show(UnlockedAchievementPopupLayer::create(Size(390, 270), list,
                                                            VisualizationManager::PopupBackgroundColor(),
                                                            [this] { ++closed; }));
    tapNode(closeIconOf(popup->getContentLayout()));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Showing an item does not take it out of the queue, and neither does the close icon: with
    // "Third" on display, three are still there.
    EXPECT_EQ(popup->getQueue().size(), 3u);
}

TEST_F(UnlockedItemsPopupTest, TheBonusIsWrittenInCoinsWithThousandsSeparators)
{
    // The width of two is a minimum, so 1500 and 5000 get no padding, while the single digit of 0
    // gets one extra space in front of it.
    EXPECT_EQ(UnlockedAchievementPopupLayer::BonusText(1500), "Bonus: 1,500 coins");
    EXPECT_EQ(UnlockedAchievementPopupLayer::BonusText(5000), "Bonus: 5,000 coins");
    EXPECT_EQ(UnlockedAchievementPopupLayer::BonusText(0), "Bonus:  0 coins") << "printf %2.0f pads to two";
}

TEST_F(UnlockedItemsPopupTest, ASingleCarShowsWithoutASlideAndItsOkCloses)
{
    auto popup = show(UnlockedCarPopupLayer::create(Size(290, 255), {car("Ute", "cars/free/car1.png")},
                                                    VisualizationManager::PopupBackgroundColor(),
                                                    [this] { ++closed; }));
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nUte");
    Sprite* picture = popup->getCarPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    // Loading the same file separately gives the size to expect, so no pixel numbers have to
    // follow the artwork when it changes.
    Sprite* reference = Sprite::create("cars/free/car1.png");
    EXPECT_EQ(picture->getContentSize(), reference->getContentSize());
    EXPECT_EQ(popup->getContentLayout()->getNumberOfRunningActions(), 0u);
    EXPECT_GT(saveScreen("unlocked-car-popup"), 290 * 255 * 2);
    pressOk(popup.get());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

// The list is taken from the back, so "Van" with its unloadable picture comes first and "Ute"
// second. Visibility is thus checked going from hidden to shown, which proves that one failed
// picture does not hide the next.
TEST_F(UnlockedItemsPopupTest, ACarPictureThatCannotBeLoadedLeavesThePlaceholderHidden)
{
    // The setting lives in a shared instance and would outlast this test, so the last line has to
    // switch it back. The checks in between are EXPECTs, which do not return early.
    AssetErrors::getInstance()->setQuiet(true);
    auto popup = show(UnlockedCarPopupLayer::create(Size(290, 255),
                                                    {car("Ute", "cars/free/car1.png"), car("Van", "cars/none.png")},
                                                    VisualizationManager::PopupBackgroundColor(),
                                                    [this] { ++closed; }));
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nVan");
    EXPECT_FALSE(popup->getCarPicture()->isVisible());
    pressOk(popup.get());
    EXPECT_EQ(titleOf(popup.get()), "Unlocked Achievement\nUte");
    EXPECT_TRUE(popup->getCarPicture()->isVisible());
    AssetErrors::getInstance()->setQuiet(false);
}
