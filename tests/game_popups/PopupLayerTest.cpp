// The message popup: its buttons and answers, modality, nesting, closing from inside its own
// callback, the pause flag, its sounds and its picture.
#include "tests/support/PopupTestSupport.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/popups/PopupLayer.h"

#include <optional>

using namespace engine;

namespace {

// Opens message popups with different buttons and follows the touches, answers, pause state and
// sounds they produce. The usual path is create, add to the scene, show, and step half a second so
// that the opening is over before a button is tapped. The fixture helper does this and collects
// the answers as integers, while tests about ownership, nesting or exact timing build the popup
// themselves. The director's pause state and the record of played effects are shared, so sounds
// are cleared before they are checked.
const Color4B Dim(0, 0, 0, 160);
const std::string Apology = "Sorry, but something went wrong. This wasn't expected. Can you please try again?";

// One set of option bits with the buttons it should build. The bits are 1 for Yes, 2 for No, 4 for
// Ok and 8 for Cancel, but the answers do not repeat them: Ok reports 1 like Yes, and Cancel
// reports 2 like No.
struct ButtonCase {
    int options;
    std::vector<std::string> titles; // left to right
    std::vector<int> answers;        // one per title
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << "options " << c.options; }

} // namespace

class PopupLayerTest : public PopupTest {
protected:
    // A shown popup over the scene; answers land in `answer`.
    // The test holds a reference, so that a closed popup can still be asked for its parent.
    RefPtr<PopupLayer> showPopup(int options, bool pause = false,
                          PopupLayer::PopupInformationType type = PopupLayer::PopupInformationType::Information)
    {
        PopupLayer* popup = PopupLayer::create(Size(250, 270), type, static_cast<PopupLayerButtonOptions>(options),
                                               "Quit Game?", Apology, Dim, pause,
                                               [this](PopupLayerButtonOptions value) {
                                                   answers.push_back(static_cast<int>(value));
                                               });
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
        // Longer than the opening, which the pause test places between 0.3 and 0.45 s.
        harness().stepSeconds(0.5f);
        return RefPtr<PopupLayer>(popup);
    }

    // Takes the first item of the first menu found directly on the board, or null if the board has
    // no menu. The ordinary buttons are not menu items, so they are not picked up.
    static MenuItem* closeIcon(PopupLayer* popup)
    {
        for (Node* child : popup->getBoard()->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child))
                return dynamic_cast<MenuItem*>(menu->getChildren().front());
        return nullptr;
    }

    std::vector<int> answers;
};

class PopupButtonsTest : public PopupLayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PopupButtonsTest, EachButtonReportsItsAnswerAndClosesThePopup)
{
    const ButtonCase& c = GetParam();
    {
        // This popup only has its titles read and is not closed. It stays on the scene, and the
        // first round below opens its popup over it.
        RefPtr<PopupLayer> popup = showPopup(c.options);
        ASSERT_EQ(buttonTitles(popup.get()), c.titles);
    }
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
        answers.clear();
        // A tap closes the popup, so each button needs a new one.
        RefPtr<PopupLayer> popup = showPopup(c.options);
        Button* button = findButton(popup.get(), c.titles[i]);
        ASSERT_NE(button, nullptr);
        tapNode(button);
        EXPECT_EQ(answers, std::vector<int>{c.answers[i]}) << c.titles[i];
        // The local reference keeps the closed popup alive for this question.
        EXPECT_EQ(popup->getParent(), nullptr) << c.titles[i];
        scene()->removeAllChildren();
    }
}

// 3 and 12 are pairs of bits, 1 | 2 and 4 | 8. No or Cancel alone, and no bits at all, build no
// button, so for those cases the tapping loop does not run.
INSTANTIATE_TEST_SUITE_P(Options, PopupButtonsTest,
                         ::testing::Values(ButtonCase{3, {"Yes", "No"}, {1, 2}},
                                           ButtonCase{12, {"Ok", "Cancel"}, {1, 2}},
                                           ButtonCase{1, {"Yes"}, {1}}, ButtonCase{4, {"Ok"}, {1}},
                                           ButtonCase{2, {}, {}}, ButtonCase{8, {}, {}}, ButtonCase{0, {}, {}}));

TEST_F(PopupLayerTest, TwoButtonsMeetAtTheBoardsCentreLineOnItsBottomEdge)
{
    RefPtr<PopupLayer> popup = showPopup(3);
    Button* yes = findButton(popup.get(), "Yes");
    Button* no = findButton(popup.get(), "No");
    ASSERT_TRUE(yes && no);
    const float bh = yes->getContentSize().height;
    // The board is 250 wide, so the right edge of Yes and the left edge of No must both fall on
    // 125.
    EXPECT_FLOAT_EQ(yes->getPositionX() + yes->getContentSize().width / 2, 125.0f);
    EXPECT_FLOAT_EQ(no->getPositionX() - no->getContentSize().width / 2, 125.0f);
    // A centre at half the button's height puts its lower edge at 0, the bottom of the board.
    EXPECT_FLOAT_EQ(yes->getPositionY(), bh / 2);
    RefPtr<PopupLayer> single = showPopup(4);
    Button* ok = findButton(single.get(), "Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->getPositionX(), 125.0f);
}

TEST_F(PopupLayerTest, TheCloseIconReportsNoAndClosesEvenWithoutButtonsOrCallback)
{
    // No option bits are set, so the close icon is the only way out of this popup.
    RefPtr<PopupLayer> popup = showPopup(0);
    MenuItem* icon = closeIcon(popup.get());
    ASSERT_NE(icon, nullptr);
    // Drops the sound of the opening, so that what is found afterwards comes from the tap.
    clearEffects();
    tapNode(icon);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(played("button.mp3"));

    // Closing must also work when there is no callback to call.
    PopupLayer* silent = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                            PopupLayerButtonOptions::Ok, "Title", "Text", Dim, false, nullptr);
    scene()->addChild(silent, PopupLayer::PopupZOrder);
    silent->showPopup();
    harness().stepSeconds(0.5f);
    tapNode(findButton(silent, "Ok"));
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(PopupLayerTest, NothingUnderThePopupCanBePressed)
{
    int pressed = 0;
    Button* below = Button::create("button.png");
    below->setPosition(240, 160);
    // Counts only the start of a touch, so a full tap adds one.
    below->setTouchEventListener([&](Widget*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::Began)
            ++pressed;
    });
    scene()->addChild(below);
    RefPtr<PopupLayer> popup = showPopup(4);
    harness().tap(Vec2(240, 160)); // the message, over the button below
    harness().tap(Vec2(10, 10));   // the dimmed edge of the screen
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(answers.empty());
    // Closes the popup, and the same point is then tapped again. This shows that the button below
    // could be pressed all along and that the popup was what stopped it.
    tapNode(findButton(popup.get(), "Ok"));
    harness().tap(Vec2(240, 160));
    EXPECT_EQ(pressed, 1) << "the button works again once the popup is gone";
}

TEST_F(PopupLayerTest, APopupOverAPopupTakesTheTouchFirst)
{
    std::vector<std::string> order;
    const auto make = [&](const std::string& name) {
        // The callback runs after this lambda has returned, so it keeps its own copy of the name
        // and refers only to the list, which lives as long as the test.
        PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                               PopupLayerButtonOptions::Ok, name, "Text", Dim, false,
                                               [&order, name](PopupLayerButtonOptions) { order.push_back(name); });
        scene()->addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
        harness().stepSeconds(0.5f);
        return popup;
    };
    PopupLayer* outer = make("outer");
    PopupLayer* inner = make("inner");
    const Vec2 ok = centreOnScreen(findButton(inner, "Ok"));
    // The two Ok buttons must share one point, or a single tap could not show which popup takes
    // the touch.
    ASSERT_EQ(ok, centreOnScreen(findButton(outer, "Ok")));
    harness().tap(ok);
    EXPECT_EQ(order, std::vector<std::string>{"inner"});
    // The inner popup has gone, so the same point now reaches the outer one.
    harness().tap(ok);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(PopupLayerTest, ACallbackThatRemovesItsOwnPopupIsSafe)
{
    PopupLayer* popup = nullptr;
    int calls = 0;
    // The callback captures the variable, not its value at this moment, so it sees the finished
    // popup when it runs.
    popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                               PopupLayerButtonOptions::Yes | PopupLayerButtonOptions::No, "Quit Game?", "Sure?", Dim,
                               false, [&](PopupLayerButtonOptions) {
                                   ++calls;
                                   popup->removeFromParent();
                                   // Gives up deferred references at once, inside the button's own
                                   // handler, so the popup may be destroyed before that handler
                                   // returns.
                                   AutoreleasePool::getInstance()->drain();
                               });
    scene()->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    harness().stepSeconds(0.5f);
    harness().tap(centreOnScreen(findButton(popup, "No")));
    harness().step();
    // Removing the popup from within its callback must not bring a second answer.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(PopupLayerTest, ACancelledTouchOnlySpringsTheButtonBack)
{
    RefPtr<PopupLayer> popup = showPopup(4);
    Button* ok = findButton(popup.get(), "Ok");
    clearEffects();
    harness().touchBegan(centreOnScreen(ok));
    // The sound belongs to the start of the touch and is still heard, but without a proper end
    // there is no answer and the popup stays.
    harness().touchCancelled(centreOnScreen(ok));
    // Gives the button time to return to its full size.
    harness().stepSeconds(0.3f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_TRUE(played("button.mp3"));
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
}

TEST_F(PopupLayerTest, ThePauseFlagPausesTheGameOnceShownUntilAnyButtonCloses)
{
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                           PopupLayerButtonOptions::Ok, "Paused", "Text", Dim, true, nullptr);
    scene()->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    // At 0.3 s the popup is still opening and the game runs on. By 0.45 s it is shown and the
    // pause has begun.
    harness().stepSeconds(0.3f);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    harness().stepSeconds(0.15f);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    tapNode(findButton(popup, "Ok"));
    EXPECT_FALSE(Director::getInstance()->isPaused());
}

TEST_F(PopupLayerTest, APopupRemovedDuringItsShowNeverPausesTheGame)
{
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                           PopupLayerButtonOptions::Ok, "Paused", "Text", Dim, true, nullptr);
    scene()->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    harness().stepSeconds(0.2f);
    // Removed at 0.2 s, before the pause is due. The next step runs past that moment, so a pause
    // that outlived its popup would show up here, with nothing left on screen to end it.
    popup->removeFromParent();
    harness().stepSeconds(0.5f);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(PopupLayerTest, AnErrorPopupSaysSoWhenBuiltAndSwooshesWhenShown)
{
    clearEffects();
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Error,
                                           PopupLayerButtonOptions::Ok, "Error Loading Settings", Apology, Dim, false,
                                           nullptr);
    // The error voice belongs to create and is heard before the popup is on the scene; the swoosh
    // comes with showPopup.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"unexpected_error.mp3"});
    scene()->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"unexpected_error.mp3", "swoosh.mp3"}));
    clearEffects();
    // Built but not shown, which is enough to see that the Success type has no voice of its own.
    PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Success, PopupLayerButtonOptions::Ok,
                       "Successfully Saved", "All good. It was saved as planned", Dim, false, nullptr);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(PopupLayerTest, ALongMessageWrapsWithinTheBoardAndStaysCentred)
{
    RefPtr<PopupLayer> popup = showPopup(4);
    Text* message = nullptr;
    // Keeps the last text found directly on the board; comparing its string below confirms that it
    // is the message.
    for (Node* child : popup->getBoard()->getChildren())
        if (auto* text = dynamic_cast<Text*>(child))
            message = text;
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), Apology);
    EXPECT_LE(message->getContentSize().width, 250.0f - 30.0f);
    // Taller than two lines of 16 units, so the text has really wrapped and not just been cut to
    // the width.
    EXPECT_GT(message->getContentSize().height, 2 * 16.0f) << "more than one line";
    // Half of 250 by 270, the middle of the board, whatever the number of lines.
    EXPECT_EQ(message->getPosition(), Vec2(125, 135));
    EXPECT_EQ(popup->getPosition(), Vec2(240, 160));
}

TEST_F(PopupLayerTest, ItsPictureShowsTheBoardOverTheDimmedScreen)
{
    // The returned reference is dropped at once, and the scene keeps the popup alive for the
    // picture.
    showPopup(3, false, PopupLayer::PopupInformationType::Error);
    EXPECT_GT(saveScreen("popup-layer"), 250 * 270 * 2);
}
