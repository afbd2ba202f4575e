// The pause menu: buttons inert until they appear, the options they report, a cancelled
// touch, the settings scene and back, and its picture.
#include "tests/support/PopupTestSupport.h"

#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "game/popups/ExitGamePopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"

#include <vector>

using namespace engine;

namespace {

class ExitGamePopupLayerTest : public PopupTest {
protected:
    void TearDown() override
    {
        // The installed factory refers to a local variable of the test that has just ended, so it
        // has to go before anything could call it again. Clearing it also lets the test without a
        // settings scene rely on none being installed.
        RaceFrontEndHooks::setSettingsSceneFactory(nullptr);
        PopupTest::TearDown();
    }

    // The default wait of 0.7 s lies just past the moment the buttons appear, so a test can tap at
    // once. A wait of zero returns the menu while it is still arriving. With withCallback false,
    // the popup receives an empty std::function.
    ExitGamePopupLayer* showMenu(bool withCallback = true, float wait = 0.7f)
    {
        ExitGamePopupLayer::ResultCallback callback;
        if (withCallback)
            callback = [this](const GameOptions& option) { options.push_back(static_cast<int>(option)); };
        ExitGamePopupLayer* menu = ExitGamePopupLayer::create(Size(250, 270), "Game Options",
            "What do you want to do?", Color4B(0, 0, 0, 160), callback);
        EXPECT_NE(menu, nullptr);
        scene()->addChild(menu, 99999);
        menu->showPopup();
        if (wait > 0)
            harness().stepSeconds(wait);
        return menu;
    }

    std::vector<Button*> buttonsOf(ExitGamePopupLayer* menu) const
    {
        return {menu->getPlayButton(), menu->getPlayAgainButton(), menu->getMissionMenuButton(),
            menu->getHomeButton(), menu->getSettingsButton()};
    }

    // Settings opens an empty scene, counted in `created`.
    static void countSettingsScenes(int& created)
    {
        // The counter is captured by reference, so the caller's variable has to live as long as
        // Settings can be pressed.
        RaceFrontEndHooks::setSettingsSceneFactory([&created]() -> Scene* {
            ++created;
            return Scene::create();
        });
    }

    std::vector<int> options;
};

// Brackets the moment of appearance: at 0.55 s the five buttons are hidden and a tap on Play
// reports nothing, at 0.70 s they are visible and the same tap reports 4.
TEST_F(ExitGamePopupLayerTest, NoButtonShowsOrReactsBeforeTheBoardHasArrived)
{
    ExitGamePopupLayer* menu = showMenu(true, 0.0f);
    harness().stepSeconds(0.55f);
    for (Button* button : buttonsOf(menu))
        EXPECT_FALSE(button->isVisible());
    tapNode(menu->getPlayButton());
    EXPECT_TRUE(options.empty());

    harness().stepSeconds(0.15f);
    for (Button* button : buttonsOf(menu))
        EXPECT_TRUE(button->isVisible());
    tapNode(menu->getPlayButton());
    EXPECT_EQ(options, std::vector<int>{4});
}

// Two presses with 0.3 s between them must give the same option twice, so a button is not used up
// by its first press. The menu stays attached to the scene, which leaves its removal to whoever
// receives the option.
TEST_F(ExitGamePopupLayerTest, EachButtonReportsItsOptionAsOftenAsPressedAndTheMenuStays)
{
    ExitGamePopupLayer* menu = showMenu();
    const std::vector<std::pair<Button*, int>> cases = {{menu->getPlayButton(), 4}, {menu->getPlayAgainButton(), 1},
        {menu->getMissionMenuButton(), 0}, {menu->getHomeButton(), 10}};
    for (const auto& [button, option] : cases) {
        options.clear();
        tapNode(button);
        harness().stepSeconds(0.3f);
        tapNode(button);
        EXPECT_EQ(options, (std::vector<int>{option, option}));
        EXPECT_EQ(menu->getParent(), scene());
    }
}

TEST_F(ExitGamePopupLayerTest, ACancelledTouchOnlySpringsBack)
{
    ExitGamePopupLayer* menu = showMenu();
    Button* play = menu->getPlayButton();
    // Forgets the sounds played so far, so that "button.mp3" below can only come from this touch.
    clearEffects();
    harness().touchBegan(centreOnScreen(play));
    harness().stepSeconds(0.2f);
    harness().touchCancelled(centreOnScreen(play));
    harness().stepSeconds(0.3f);
    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(played("button.mp3"));
    // 0.5 is the scale the button returns to at rest, not half of a full-sized button.
    EXPECT_FLOAT_EQ(play->getScale(), 0.5f);
}

// The press has to get past the empty callback, since calling an empty std::function would throw.
TEST_F(ExitGamePopupLayerTest, WithoutACallbackAPressOnlyAnimates)
{
    ExitGamePopupLayer* menu = showMenu(false);
    tapNode(menu->getHomeButton());
    harness().stepSeconds(0.3f);
    EXPECT_EQ(menu->getParent(), scene());
}

TEST_F(ExitGamePopupLayerTest, SettingsOpensOverTheRaceAndTheMenuIsAsItWasOnReturn)
{
    int created = 0;
    countSettingsScenes(created);
    ExitGamePopupLayer* menu = showMenu();
    const std::size_t stack = Director::getInstance()->getSceneStackSize();

    tapNode(menu->getSettingsButton());
    // One frame lets the Director carry out the scene change before the stack is measured.
    harness().step();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), stack + 1);
    EXPECT_TRUE(options.empty());

    // Popping brings the race scene back with the menu still in it. The checks that follow make
    // sure the buttons did not go back to their hidden starting state and that they still report.
    Director::getInstance()->popScene();
    harness().stepSeconds(0.2f);
    EXPECT_EQ(harness().runningScene(), scene());
    for (Button* button : buttonsOf(menu))
        EXPECT_TRUE(button->isVisible());
    tapNode(menu->getPlayAgainButton());
    EXPECT_EQ(options, std::vector<int>{1});
}

// The three taps arrive with no frame step between them, so the menu is still the running scene
// for each one and has to ignore the second and third itself. The position is worked out once,
// beforehand. The last part checks that this block is lifted on return, as a lasting one would
// leave the count at 1.
TEST_F(ExitGamePopupLayerTest, SettingsTappedSeveralTimesInOneFrameOpensOnce)
{
    int created = 0;
    countSettingsScenes(created);
    ExitGamePopupLayer* menu = showMenu();
    const std::size_t stack = Director::getInstance()->getSceneStackSize();

    const Vec2 at = centreOnScreen(menu->getSettingsButton());
    for (int tap = 0; tap < 3; ++tap)
        harness().tapInOneFrame(at, tap);
    harness().step();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), stack + 1);

    // Back with one pop, the menu is there and Settings opens again.
    Director::getInstance()->popScene();
    harness().stepSeconds(0.2f);
    EXPECT_EQ(harness().runningScene(), scene());
    tapNode(menu->getSettingsButton());
    harness().step();
    EXPECT_EQ(created, 2);
}

// With no factory set there is no scene to push, so the stack must keep its height.
TEST_F(ExitGamePopupLayerTest, SettingsWithoutAnInstalledSceneDoesNothing)
{
    ExitGamePopupLayer* menu = showMenu();
    const std::size_t stack = Director::getInstance()->getSceneStackSize();
    tapNode(menu->getSettingsButton());
    harness().step();
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), stack);
}

TEST_F(ExitGamePopupLayerTest, DrawsTheBoardWithItsButtons)
{
    showMenu();
    // Adds to the 0.7 s already waited, so that the picture is taken well after the buttons have
    // appeared.
    harness().stepSeconds(0.5f);
    EXPECT_GT(saveScreen("pause-menu"), 10000);
}

} // namespace
