// The social popups (logged out, logged in, each answer's message, the permission question,
// the busy board) and the home menu's own popups (quit, rating).
#include "tests/layout/LayoutTestBed.h"

#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/plugin/FakeSocialPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "frontend/home/HomeScene.h"
#include "frontend/home/RatingPopupLayer.h"
#include "frontend/social/FacebookPermissionsPopupLayer.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupLayer.h"

#include <memory>

namespace {

using engine::SocialAnswer;
using engine::SocialRequestKind;

// Takes the social popup and the home menu's popups through their states and checks each one with
// expectReadable. SetUp installs fake plugins, so a test decides how a request ends by queueing an
// answer before it taps the button that sends it. press taps and then steps time, expectReadable
// judges the result, and closeResults clears the messages so that the next check sees one state
// and not two.
class SocialLayout : public LayoutTestBed {
protected:
    void SetUp() override
    {
        LayoutTestBed::SetUp();
        // The unique_ptr hands the fake over to SocialPlugin, and the raw pointer is kept only to
        // steer it. The static_cast relies on install returning the object it was just given.
        social = static_cast<engine::FakeSocialPlugin*>(
            engine::SocialPlugin::install(std::make_unique<engine::FakeSocialPlugin>()));
        engine::AnalyticsPlugin::install(std::make_unique<engine::FakeAnalyticsPlugin>());
    }
    void TearDown() override
    {
        // The bed goes down first, while both plugins are still installed, so anything it still
        // runs on the way out finds a plugin in place.
        LayoutTestBed::TearDown();
        engine::SocialPlugin::install(nullptr);
        engine::AnalyticsPlugin::install(nullptr);
    }

    FacebookPopupLayer* open()
    {
        auto* popup = FacebookPopupLayer::create(engine::Size(300, 270), "facebook",
                                                 VisualizationManager::PopupBackgroundColor(), "", [] {});
        // ASSERT_NE can't stand here: it returns without a value, and this method has to return
        // the popup.
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 99999);
        popup->showPopup();
        harness().stepSeconds(0.6f);
        return popup;
    }
    void press(engine::Node* button)
    {
        // A null button, such as a failed search by buttonWithImage, is reported here. The
        // assertion leaves press only, so the calling test goes on.
        ASSERT_NE(button, nullptr);
        tapNode(button);
        harness().stepSeconds(0.6f);
    }
    // Closes the message popups shown over the social popup.
    static void closeResults(FacebookPopupLayer* popup)
    {
        // Matches are collected first and removed in a second loop, because removing a child while
        // walking getChildren could change the list under the loop.
        std::vector<engine::Node*> results;
        for (engine::Node* child : popup->getChildren())
            if (dynamic_cast<PopupLayer*>(child) != nullptr || dynamic_cast<FacebookPermissionsPopupLayer*>(child) != nullptr)
                results.push_back(child);
        for (engine::Node* result : results)
            result->removeFromParentAndCleanup(true);
    }

    // Searches depth first: root itself, then each child's subtree in order. The first button
    // whose normal image equals the given name exactly wins, and null means no match. root must
    // not be null.
    static engine::Button* buttonWithImage(engine::Node* root, const std::string& image)
    {
        if (auto* button = dynamic_cast<engine::Button*>(root); button && button->getNormalImage() == image)
            return button;
        for (engine::Node* child : root->getChildren())
            if (engine::Button* found = buttonWithImage(child, image))
                return found;
        return nullptr;
    }

    // Valid from SetUp until TearDown installs null; the fixture doesn't own it.
    engine::FakeSocialPlugin* social = nullptr;
};

TEST_F(SocialLayout, FacebookPopupAndEveryAnswer)
{
    FacebookPopupLayer* popup = open();
    expectReadable("facebook-logged-out");
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::failure("offline"));
    press(popup->getLoginButton());
    expectReadable("facebook-login-failed");
    closeResults(popup);
    social->queueAnswer(SocialRequestKind::Login, SocialAnswer::success());
    press(popup->getLoginButton());
    expectReadable("facebook-logged-in");
    closeResults(popup);
    expectReadable("facebook-logged-in-board");

    // No permission has been set yet, so this press is expected to bring up the permission
    // question instead of a post. Once setPermissions has run, the same button leads to the Share
    // answers queued in the loop.
    press(popup->getPostButton());
    expectReadable("facebook-permissions");
    closeResults(popup);
    social->setPermissions({"publish_actions"});
    // Each press gets its own queued answer, the successes in the first pass and the failures in
    // the second.
    for (const bool works : {true, false}) {
        social->queueAnswer(SocialRequestKind::Share, works ? SocialAnswer::success() : SocialAnswer::failure("offline"));
        press(popup->getPostButton());
        expectReadable(works ? "facebook-posted" : "facebook-post-failed");
        closeResults(popup);
        social->queueAnswer(SocialRequestKind::InviteFriends, works ? SocialAnswer::success() : SocialAnswer::failure("x"));
        press(popup->getInviteButton());
        expectReadable(works ? "facebook-invited" : "facebook-invite-failed");
        closeResults(popup);
    }
    // Held delivery keeps the queued cancel from arriving, so the popup is still waiting for its
    // answer when it is checked.
    social->setDeliveryMode(engine::DeliveryMode::Held);
    social->queueAnswer(SocialRequestKind::Share, SocialAnswer::cancel());
    press(popup->getShareButton());
    expectReadable("facebook-busy");
}

TEST_F(SocialLayout, HomePopups)
{
    HomeScene* home = HomeScene::create();
    scene()->addChild(home);
    harness().stepSeconds(0.5f);
    press(buttonWithImage(home, "icons/menu-exit.png"));
    expectReadable("home-quit");
    // The loop walks a copy of the children, since each removal alters the home scene's own list.
    // The quit popup has to go before the rating popup is shown, or the two would overlap in the
    // last check.
    for (engine::Node* child : std::vector<engine::Node*>(home->getChildren()))
        if (dynamic_cast<PopupLayer*>(child) != nullptr)
            child->removeFromParentAndCleanup(true);
    auto* rating = RatingPopupLayer::create(engine::Size(250, 270), "Do you want to rate the game?",
                                            "We would appreciate if you shared your thoughts.",
                                            VisualizationManager::PopupBackgroundColor(), [](RatingPopupLayerButtonOptions) {});
    ASSERT_NE(rating, nullptr);
    home->addChild(rating, 99999);
    rating->showPopup();
    harness().stepSeconds(0.6f);
    expectReadable("home-rating");
}

} // namespace
