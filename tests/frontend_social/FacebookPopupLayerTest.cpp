// The social popup against the scripted plug-in: every flow's message, permissions, the busy
// popup, the invitation reward on a real database, results from another thread or after the
// popup closed, the ready flag, the layout without a picture, and the profile picture.
#include "SocialTestSupport.h"

#include "data/JsonException.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/Layout.h"
#include "frontend/social/ConnectingToStoreLayer.h"
#include "frontend/social/FacebookPermissionsPopupLayer.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "frontend/social/RemoteSprite.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupLayer.h"

#include <filesystem>
#include <thread>

using namespace engine;
using QuindleStudios::Vellum2d::Client::JsonException;
using QuindleStudios::Vellum2d::Client::Model::GameStatistic;
using QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;

namespace {

// Drives the social popup through a scripted plug-in, so each test decides what the network
// answers and when. Answers are queued by request kind, usually before the tap that asks for them;
// then the test reads the message popups, the recorded requests and the ready flag. The delivery
// mode can hold an answer back until the test releases it or send it from another thread. A table
// of flows covers the plain results, and the single tests cover sequences, permissions, closing,
// rewards and the profile picture, where the database and files on disk take part as well.
enum class Tap { Login, Post, Share, Invite };

// One row of the flow table. loggedIn is the state before the popup opens, answered is the request
// kind that answer is queued for, and title and text must both appear in the one message popup
// that follows.
struct FlowCase {
    std::string name;
    bool loggedIn;
    Tap action;
    SocialRequestKind answered;
    SocialAnswer answer;
    std::string title;
    std::string text;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FlowCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }

// Ends in a space because the plug-in's own error text is appended to it. A declined login brings
// no such text, so its message is this prefix alone.
const std::string Failure = "Error logging into facebook ";

std::vector<FlowCase> flows()
{
    using K = SocialRequestKind;
    // Post and Share both end in a Share request, which is why their rows queue the same kind. A
    // cancelled share has no row, because the flow test expects exactly one message and that case
    // shows none; it has a test of its own below.
    return {
        {"login_ok", false, Tap::Login, K::Login, SocialAnswer::success(), "Logged into facebook",
         "G'day Stranger. You are now logged into facebook. "},
        {"login_declined", false, Tap::Login, K::Login, SocialAnswer::cancel(), "Error Logging into facebook",
         Failure},
        {"login_failed", false, Tap::Login, K::Login, SocialAnswer::failure("no network"),
         "Error Logging into facebook", Failure + "no network"},
        {"post_ok", true, Tap::Post, K::Share, SocialAnswer::success(), "Share success",
         "Well done mate, that was easy"},
        {"post_failed", true, Tap::Post, K::Share, SocialAnswer::failure("denied"), "Share failed",
         Failure + "denied"},
        {"share_ok", true, Tap::Share, K::Share, SocialAnswer::success(), "Share success",
         "Well done mate, that was easy"},
        {"share_failed", true, Tap::Share, K::Share, SocialAnswer::failure("offline"), "Share failed",
         Failure + "offline"},
        {"invite_ok", true, Tap::Invite, K::InviteFriends, SocialAnswer::success(), "Invitations Succeeded",
         "They were all sent successfully"},
        {"invite_failed", true, Tap::Invite, K::InviteFriends, SocialAnswer::failure("x"), "Invitations Failed",
         "Sorry, but the invitations were not sent"},
    };
}

} // namespace

class FacebookPopupTest : public SocialTest {
protected:
    // An empty imagePath opens the popup without its post button. The returned reference keeps the
    // popup alive after it closes, until the test lets go of it.
    RefPtr<FacebookPopupLayer> open(const std::string& imagePath = "")
    {
        FacebookPopupLayer* popup = FacebookPopupLayer::create(
            Size(300, 270), "facebook", VisualizationManager::PopupBackgroundColor(), imagePath, [this] { ++closed; });
        // EXPECT and not ASSERT, since this function returns a value.
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(0.5f);
        return RefPtr<FacebookPopupLayer>(popup);
    }

    static Widget* buttonFor(FacebookPopupLayer* popup, Tap action)
    {
        switch (action) {
        case Tap::Login:
            return popup->getLoginButton();
        case Tap::Post:
            return popup->getPostButton();
        case Tap::Share:
            return popup->getShareButton();
        case Tap::Invite:
            return popup->getInviteButton();
        }
        // No named Tap value gets here; press would report the null button.
        return nullptr;
    }

    // A tap, the 0.2 s wait before the action, and the answer's frame.
    void press(Node* button)
    {
        ASSERT_NE(button, nullptr);
        // Fails for a button that the current view hides, so a test cannot tap what a player would
        // not see.
        ASSERT_TRUE(button->isVisibleInTree());
        tapNode(button);
        // Of the 0.4 s, 0.2 s pass before the action starts, which leaves another 0.2 s for the
        // answer to arrive and be handled.
        harness().stepSeconds(0.4f);
    }

    // The message popups shown over the social popup, oldest first.
    static std::vector<PopupLayer*> results(FacebookPopupLayer* popup)
    {
        std::vector<PopupLayer*> found;
        // Only direct children count. The vector is a copy, so callers may remove the popups while
        // they loop over it.
        for (Node* child : popup->getChildren())
            if (auto* result = dynamic_cast<PopupLayer*>(child))
                found.push_back(result);
        return found;
    }

    static MenuItem* closeIcon(Node* popup)
    {
        // Takes the first item of the first menu below the node, which serves both the social
        // popup and the permission question. Without a menu the result is null.
        Menu* menu = findFirst<Menu>(popup);
        return menu != nullptr ? dynamic_cast<MenuItem*>(menu->getChildren().front()) : nullptr;
    }

    double coins() const
    {
        // Reads the total from the database file, so it shows what was really saved and needs that
        // file to exist.
        return ClientGameStatisticsRepository("Database.db", databasePath).GetPlayerGameStatisticsOnDevice().CurrentTotalScore();
    }

    // Counts the calls of the close callback that open passes to the popup.
    int closed = 0;
};

class FacebookFlowTest : public FacebookPopupTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FacebookFlowTest, EachResultShowsItsMessageAndFreesTheButtons)
{
    const FlowCase& c = GetParam();
    // Set before opening, because the popup picks its view and asks for the profile picture
    // according to the login state.
    social->setLoggedIn(c.loggedIn);
    // Upper case here and lower case in later tests: with either spelling the share goes ahead
    // without the permission question.
    social->setPermissions({"PUBLISH_ACTIONS"});
    social->queueAnswer(c.answered, c.answer);
    // The picture path is needed for the post rows, as press refuses a hidden button.
    auto popup = open(folder.file("GameResult.png"));
    press(buttonFor(popup.get(), c.action));
    const auto shown = results(popup.get());
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_TRUE(showsText(shown[0], c.title)) << c.name;
    EXPECT_TRUE(showsText(shown[0], c.text)) << c.name;
    EXPECT_TRUE(popup->isReady());
    EXPECT_EQ(popup->getBusyPopup(), nullptr);
    // No answer is queued for the profile request, so it stays open whenever the flow ends logged
    // in. For example, login_ok leaves 1 and login_failed leaves 0.
    EXPECT_EQ(social->unansweredCount(), social->isLoggedIn() ? 1u : 0u) << "only the profile request waits";
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Flows, FacebookFlowTest, ::testing::ValuesIn(flows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(FacebookPopupTest, LoggingInSwitchesTheViewAndEachActionLogsItsEvent)
{
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::success());
    auto popup = open(folder.file("GameResult.png"));
    EXPECT_TRUE(popup->getLoginButton()->isVisible());
    EXPECT_FALSE(popup->getLogoutButton()->isVisible());
    EXPECT_GT(saveScreen("facebook-popup-logged-out"), 300 * 270);
    press(popup->getLoginButton());
    EXPECT_FALSE(popup->getLoginButton()->isVisible());
    EXPECT_TRUE(popup->getPostButton()->isVisible());
    EXPECT_TRUE(popup->getProfileFrame()->isVisible());
    EXPECT_EQ(social->requests(SocialRequestKind::Api).size(), 1u) << "the profile picture is asked for";
    // Closes the login message, which would otherwise still lie over the buttons pressed next.
    tapNode(findButton(results(popup.get())[0], "Ok"));
    harness().stepSeconds(0.3f);

    // Granted before the presses, so the shares go out at once instead of opening the permission
    // question.
    social->setPermissions({"publish_actions"});
    // Two Share answers are queued, one for the post and one for the link, as both use the same
    // request kind.
    social->queueAnswer(SocialRequestKind::Share, SocialAnswer::success());
    social->queueAnswer(SocialRequestKind::Share, SocialAnswer::success());
    social->queueAnswer(SocialRequestKind::InviteFriends, SocialAnswer::success());
    // The order matters: the checks below expect the photo as the first share, the link as the
    // second, and the events in this sequence.
    for (Widget* button : {popup->getPostButton(), popup->getShareButton(), popup->getInviteButton()}) {
        press(button);
        for (PopupLayer* result : results(popup.get()))
            result->removeFromParent();
    }
    EXPECT_GT(saveScreen("facebook-popup-logged-in"), 300 * 270);
    press(popup->getLogoutButton());
    // The names are compared letter by letter and in order. The invitation event is the one
    // without brackets at its end.
    EXPECT_EQ(analytics->events(),
              (std::vector<std::string>{"FacebookPopupLayer::onLogin()", "FacebookPopupLayer::postToFaceBook()",
                                        "FacebookPopupLayer::shareLink()", "FacebookPopupLayer::inviteFriends",
                                        "FacebookPopupLayer::onLogout()"}));
    const auto shares = social->requests(SocialRequestKind::Share);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].share.type, ShareType::Photo);
    EXPECT_EQ(shares[0].share.image, folder.file("GameResult.png"));
    EXPECT_EQ(shares[0].share.text, "How Australian are you?");
    EXPECT_EQ(shares[1].share.type, ShareType::Link);
    EXPECT_TRUE(popup->getLoginButton()->isVisible());
    EXPECT_TRUE(popup->isReady());
}

TEST_F(FacebookPopupTest, WithoutThePermissionThePlayerIsAskedFirst)
{
    // Logged in, but no permission is set, and that is what brings up the question.
    social->setLoggedIn(true);
    auto popup = open(folder.file("GameResult.png"));
    press(popup->getPostButton());
    auto* question = findFirst<FacebookPermissionsPopupLayer>(popup.get());
    ASSERT_NE(question, nullptr);
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(showsText(question, "-Post on your timeline that \nyou are playing this game"));
    EXPECT_GT(saveScreen("facebook-permissions-popup"), 300 * 270);
    // While the question is open the popup counts as busy, so its buttons stay blocked.
    EXPECT_FALSE(popup->isReady());

    // Queued before Yes is pressed, because that press sends the request.
    social->queueAnswer(SocialRequestKind::PublishPermissions, SocialAnswer::success());
    press(findButton(question, "Yes"));
    const auto asked = social->requests(SocialRequestKind::PublishPermissions);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].permissions, std::vector<std::string>{"publish_actions"});
    ASSERT_EQ(results(popup.get()).size(), 1u);
    EXPECT_TRUE(showsText(results(popup.get())[0], "Ok great. Please try that last operation again"));
    EXPECT_TRUE(social->requests(SocialRequestKind::Share).empty()) << "the post is not repeated by itself";
    EXPECT_TRUE(popup->isReady());
}

TEST_F(FacebookPopupTest, APermissionTheNetworkRefusesIsReportedAsAFailedShare)
{
    social->setLoggedIn(true);
    auto popup = open(folder.file("GameResult.png"));
    press(popup->getShareButton());
    auto* question = findFirst<FacebookPermissionsPopupLayer>(popup.get());
    ASSERT_NE(question, nullptr);
    harness().stepSeconds(0.5f);
    // The player agrees but the network refuses. The refusal text goes behind the same prefix as
    // other share errors, giving "Error logging into facebook refused".
    social->queueAnswer(SocialRequestKind::PublishPermissions, SocialAnswer::failure("refused"));
    press(findButton(question, "Yes"));
    ASSERT_EQ(results(popup.get()).size(), 1u);
    EXPECT_TRUE(showsText(results(popup.get())[0], "Share failed"));
    EXPECT_TRUE(showsText(results(popup.get())[0], "Error logging into facebook refused"));
    EXPECT_TRUE(popup->isReady());
    EXPECT_TRUE(social->requests(SocialRequestKind::Share).empty());
}

TEST_F(FacebookPopupTest, TheDesktopStandInAnswersOnALaterFrame)
{
    // Takes the scripted plug-in away before the popup opens, so nothing is queued or recorded
    // through social in this test.
    SocialPlugin::install(nullptr);
    auto popup = open();
    press(popup->getLoginButton());
    // The answer comes on a later frame, so a few more frames run before the message is looked
    // for.
    harness().stepFrames(2);
    ASSERT_FALSE(results(popup.get()).empty());
    EXPECT_TRUE(showsText(results(popup.get())[0], "Logged into facebook"));
    EXPECT_TRUE(popup->getLogoutButton()->isVisible());
    harness().stepFrames(2);
    EXPECT_EQ(popup->getDownloadedPicture(), nullptr) << "its profile answer has no picture";
    press(popup->getLogoutButton());
}

TEST_F(FacebookPopupTest, ADeclinedPermissionQuestionFreesTheButtons)
{
    social->setLoggedIn(true);
    auto popup = open(folder.file("GameResult.png"));
    // The question has to come up again in the second round: a refusal is not remembered, and the
    // buttons must be free for it.
    for (const std::string answer : {"No", "close"}) {
        press(popup->getShareButton());
        auto* question = findFirst<FacebookPermissionsPopupLayer>(popup.get());
        ASSERT_NE(question, nullptr);
        harness().stepSeconds(0.5f);
        // Button and MenuItem pointers have no common type for the conditional operator. Casting
        // one to Node lets the other convert.
        press(answer == "No" ? static_cast<Node*>(findButton(question, "No")) : closeIcon(question));
        EXPECT_TRUE(popup->isReady()) << answer;
        EXPECT_EQ(findFirst<FacebookPermissionsPopupLayer>(popup.get()), nullptr);
    }
    // Neither way of declining sends anything to the network.
    EXPECT_TRUE(social->requests(SocialRequestKind::PublishPermissions).empty());
}

TEST_F(FacebookPopupTest, ALinkShareShowsTheBusyPopupUntilTheAnswerAndACancelSaysNothing)
{
    social->setLoggedIn(true);
    social->setPermissions({"publish_actions"});
    // Holding the answer keeps the request open, so the busy popup stays long enough to be
    // checked.
    social->setDeliveryMode(DeliveryMode::Held);
    social->queueAnswer(SocialRequestKind::Share, SocialAnswer::cancel());
    auto popup = open();
    press(popup->getShareButton());
    ConnectingToStoreLayer* busy = popup->getBusyPopup();
    ASSERT_NE(busy, nullptr);
    harness().stepSeconds(0.5f);
    EXPECT_GT(saveScreen("facebook-busy-popup"), 250 * 270);
    tapNode(closeIcon(popup.get()));
    EXPECT_EQ(closed, 0) << "the busy popup swallows the close icon below it";
    EXPECT_TRUE(played("let-your-mates-know.mp3"));

    social->deliverHeld();
    // The handling of a delivered answer is checked only after a frame has run.
    harness().step();
    EXPECT_EQ(popup->getBusyPopup(), nullptr);
    EXPECT_TRUE(results(popup.get()).empty());
    EXPECT_TRUE(popup->isReady());
}

TEST_F(FacebookPopupTest, EachSuccessfulInvitationPaysOnceAndAFailedSavePaysNothing)
{
    social->setLoggedIn(true);
    auto popup = open();
    // The checks use the difference to this total, so they do not depend on the coins in the
    // seeded database.
    const double start = coins();
    social->queueAnswer(SocialRequestKind::InviteFriends, SocialAnswer::success());
    press(popup->getInviteButton());
    EXPECT_DOUBLE_EQ(coins(), start + 5000);
    EXPECT_TRUE(showsText(results(popup.get())[0], "Reward of 5,000 coins"));
    EXPECT_TRUE(played("achievement-unlocked.mp3"));
    social->queueAnswer(SocialRequestKind::InviteFriends, SocialAnswer::success());
    // Clears the old message, so that index 0 of the next results is the new one and the invite
    // button is free to tap.
    results(popup.get())[0]->removeFromParent();
    press(popup->getInviteButton());
    // The second reward comes on top of the first: 5,000 twice, not once and not three times.
    EXPECT_DOUBLE_EQ(coins(), start + 10000);

    social->queueAnswer(SocialRequestKind::InviteFriends, SocialAnswer::failure("x"));
    results(popup.get())[0]->removeFromParent();
    press(popup->getInviteButton());
    // A failed invitation leaves the total at the 10,000 already earned.
    EXPECT_DOUBLE_EQ(coins(), start + 10000);

    results(popup.get())[0]->removeFromParent();
    // The network will report success, but the reward can no longer be saved. coins() is not used
    // after this line, as it reads the same file.
    std::filesystem::remove(databasePath);
    clearEffects();
    social->queueAnswer(SocialRequestKind::InviteFriends, SocialAnswer::success());
    press(popup->getInviteButton());
    ASSERT_EQ(results(popup.get()).size(), 1u);
    EXPECT_TRUE(showsText(results(popup.get())[0], "Error Loading Game Statistics"));
    // Searches the whole popup, so the reward text must not appear next to the error either.
    EXPECT_FALSE(showsText(popup.get(), "Reward of 5,000 coins"));
    EXPECT_TRUE(played("unexpected_error.mp3"));
}

TEST_F(FacebookPopupTest, AResultFromAnotherThreadIsHandledOnTheMainThread)
{
    social->setDeliveryMode(DeliveryMode::ForeignThread);
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::success());
    auto popup = open();
    clearEffects();
    press(popup->getLoginButton());
    // Waits until the other thread has handed over its result; the frame after it lets the main
    // thread handle it.
    social->waitForDeliveries();
    harness().step();
    ASSERT_EQ(results(popup.get()).size(), 1u);
    const auto effects = audio().calls(AudioPlayerKind::Effects, AudioOp::Play);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(effects.empty());
    for (const AudioCall& call : effects)
        EXPECT_EQ(call.thread, std::this_thread::get_id());
}

TEST_F(FacebookPopupTest, AResultAfterThePopupClosedReachesNobody)
{
    social->setDeliveryMode(DeliveryMode::Held);
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::success());
    {
        // The reference lives only in this block, so the test itself does not keep the closed
        // popup alive when the answer comes.
        auto popup = open();
        press(popup->getLoginButton());
        tapNode(closeIcon(popup.get()));
        EXPECT_EQ(closed, 1);
    }
    // Runs a frame before the late answer is sent, so that the closed popup is gone from the
    // scene.
    harness().step();
    EXPECT_TRUE(scene()->getChildren().empty());
    // The count of 1 proves that an answer was really sent after the close; with 0 the check that
    // follows would mean nothing.
    EXPECT_EQ(social->deliverHeldFromOtherThread(), 1u);
    harness().stepSeconds(0.2f);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(FacebookPopupTest, ASecondTapBeforeTheAnswerIsRefused)
{
    social->setDeliveryMode(DeliveryMode::Held);
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::failure("x"));
    auto popup = open();
    press(popup->getLoginButton());
    // The first login is still unanswered, so this tap must not send another request.
    press(popup->getLoginButton());
    EXPECT_EQ(social->requests(SocialRequestKind::Login).size(), 1u);
    social->deliverHeld();
    harness().step();
    // The failure message is removed and the popup is ready again, so the next press is accepted
    // and brings the count to 2.
    results(popup.get())[0]->removeFromParent();
    press(popup->getLoginButton());
    EXPECT_EQ(social->requests(SocialRequestKind::Login).size(), 2u);
}

TEST_F(FacebookPopupTest, WithoutAPictureThereIsNoPostAndTheOthersSitHigher)
{
    social->setLoggedIn(true);
    // Both popups are open at once with the same size, which lets their button positions be
    // compared directly.
    auto withPicture = open(folder.file("GameResult.png"));
    auto without = open();
    EXPECT_TRUE(withPicture->getPostButton()->isVisible());
    EXPECT_FALSE(without->getPostButton()->isVisible());
    // Walks over pointers to the getters, so one expression checks three buttons. Y grows upwards,
    // and a difference of 20 means that each sits 20 units higher without the picture.
    for (auto pick : {&FacebookPopupLayer::getInviteButton, &FacebookPopupLayer::getShareButton,
                      &FacebookPopupLayer::getLogoutButton})
        EXPECT_FLOAT_EQ(((*without).*pick)()->getPositionY() - ((*withPicture).*pick)()->getPositionY(), 20.0f);
}

TEST_F(FacebookPopupTest, AfterLogoutAndLoginThePostButtonStaysHidden)
{
    social->setLoggedIn(true);
    auto popup = open(folder.file("GameResult.png"));
    press(popup->getLogoutButton());
    // Logging out clears the picture path. A later login in the same popup then has nothing to
    // post, though the invite button returns.
    EXPECT_TRUE(popup->getImagePath().empty());
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::success());
    press(popup->getLoginButton());
    EXPECT_TRUE(popup->getInviteButton()->isVisible());
    EXPECT_FALSE(popup->getPostButton()->isVisible());
}

TEST_F(FacebookPopupTest, TheProfilePictureIsDownloadedSavedAndThenReadFromItsFile)
{
    const std::string png = pngBytes(50, 50);
    // Every transfer gets the same image with status 200. The lambda holds its own copy of the
    // bytes.
    auto network = useNetwork([png](const HttpTransfer&) { return testing_support::answer(200, png); });
    social->setLoggedIn(true);
    // Queued before open, because a popup that starts logged in asks for the profile by itself.
    social->queueAnswer(SocialRequestKind::Api,
                        SocialAnswer::json(R"({"picture":{"data":{"url":"https://graph.example/me.png"}}})"));
    const std::string file = FacebookPopupLayer::getPathToProfileImageOnDisk();
    {
        auto popup = open();
        RemoteSprite* picture = popup->getDownloadedPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getUrl(), "https://graph.example/me.png");
        waitForNetwork();
        // The download being in is not enough: the picture file is written in a later frame.
        harness().stepFrames(3);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->getPosition(), popup->getProfileFrame()->getPosition());
        tapNode(closeIcon(popup.get()));
    }
    auto again = open();
    // The list still holds the first popup's request, so a size of 1 means that the second popup
    // added none.
    EXPECT_EQ(social->requests(SocialRequestKind::Api).size(), 1u) << "the file is used, no graph request";
    ASSERT_NE(again->getFilePicture(), nullptr);
    EXPECT_EQ(again->getFilePicture()->getTag(), FacebookPopupLayer::ProfilePictureTag);
    // Logging out deletes the saved file as well as the shown picture, so the next login does not
    // start with the old one.
    press(again->getLogoutButton());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(again->getChildByTag(FacebookPopupLayer::ProfilePictureTag), nullptr);
    // One transfer for both popups, the download made by the first.
    EXPECT_EQ(network->seen().size(), 1u);
}

TEST_F(FacebookPopupTest, AClosedPopupsPictureSaveTouchesNothingOfIt)
{
    const std::string png = pngBytes(50, 50);
    useNetwork([png](const HttpTransfer&) { return testing_support::answer(200, png); });
    social->setLoggedIn(true);
    social->queueAnswer(SocialRequestKind::Api,
                        SocialAnswer::json(R"({"picture":{"data":{"url":"https://graph.example/me.png"}}})"));
    {
        auto popup = open();
        waitForNetwork(); // the download is in; the file is written at the end of a later frame
        tapNode(closeIcon(popup.get()));
    }
    // Releases what the pool still holds of the popup before the frames in which the file is
    // written.
    AutoreleasePool::getInstance()->drain();
    harness().stepFrames(3);
    // The file is saved although the popup closed first, so the save does not depend on the popup.
    EXPECT_TRUE(std::filesystem::exists(FacebookPopupLayer::getPathToProfileImageOnDisk()));
}

TEST_F(FacebookPopupTest, AGraphAnswerWithoutAPictureOrMalformedShowsNothing)
{
    social->setLoggedIn(true);
    // Three ways to have no address: no picture entry, an address that is a number, and text that
    // does not parse. The last makes the parser throw, yet the popup still opens and is ready.
    for (const std::string json : {R"({"id":"1"})", R"({"picture":{"data":{"url":42}}})", "{not json"}) {
        social->queueAnswer(SocialRequestKind::Api, SocialAnswer::json(json));
        auto popup = open();
        EXPECT_EQ(popup->getDownloadedPicture(), nullptr) << json;
        EXPECT_TRUE(popup->isReady());
        // Removes this round's popup before the next one opens.
        scene()->removeAllChildren();
    }
}

// Uses no fixture, because the function under test is static and works on a string alone.
TEST(FacebookPictureAddress, EveryLevelIsCheckedBeforeItIsRead)
{
    // After one good answer, each row breaks another level: no picture, a string instead of the
    // picture object, an array as data, a null address and an array at the top. All of them give
    // an empty address.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"picture":{"data":{"url":"https://a/b.png","is_silhouette":false}}})", "https://a/b.png"},
        {R"({"name":"x"})", ""},
        {R"({"picture":"https://a/b.png"})", ""},
        {R"({"picture":{"data":[1,2]}})", ""},
        {R"({"picture":{"data":{"url":null}}})", ""},
        {R"(["picture"])", ""},
    };
    for (const auto& [json, url] : cases)
        EXPECT_EQ(FacebookPopupLayer::getImageUrlFromFacebookJsonString(json), url) << json;
    // Only text that is not JSON at all throws; a wrong shape in valid JSON does not.
    EXPECT_THROW(FacebookPopupLayer::getImageUrlFromFacebookJsonString("{oops"), JsonException);
}
