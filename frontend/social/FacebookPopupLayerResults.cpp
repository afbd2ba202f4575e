/*
 * Receives the plug-in's results and shows their outcome to the player. Each callback copies its
 * arguments into a closure and passes it to deliver, which runs it on the main thread against the
 * popup listening at that time. The handlers there play a sound, show a message popup and update
 * the view, the waiting popup or the player's score.
 */
#include "frontend/social/FacebookPopupLayer.h"

#include "data/ApplicationConfiguration.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Label.h"
#include "frontend/social/ConnectingToStoreLayer.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <exception>

// The social popup's side of the plug-in's results: each is handed to the main thread and
// goes to the popup listening when it arrives; every result frees the action buttons.

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::GameStatistic;
using QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;

namespace {

// A flat amount for each successful invitation result, however many friends were invited. The
// label in payInvitationReward spells the number out, so the two must be changed together.
constexpr double InvitationReward = 5000.0;
// Put before the plug-in's message in the failure popups of login, sharing and permission
// requests.
const char* const FailurePrefix = "Error logging into facebook ";

} // namespace

// The calling thread only queues the closure. listeningPopup is read inside it, on the main
// thread, where popups also register and withdraw, so no lock is needed.
void FacebookPopupLayer::deliver(std::function<void(FacebookPopupLayer&)> handle)
{
    MainThreadQueue::getInstance()->post([handle = std::move(handle)] {
        if (listeningPopup != nullptr) {
            // The handler may lead to the popup's removal; this reference keeps it valid until the
            // handler returns.
            RefPtr<FacebookPopupLayer> keepAlive(listeningPopup);
            // Set before the handler runs, so the buttons are free whatever the result is and
            // whichever request it answers.
            listeningPopup->_ready = true;
            handle(*listeningPopup);
        }
    });
}

void FacebookPopupLayer::onLogin(bool isLoggedIn, const std::string& message)
{
    // The message is captured by value because the caller's string may be gone by the time the
    // queue runs the closure.
    deliver([isLoggedIn, message](FacebookPopupLayer& popup) { popup.loggedIn(isLoggedIn, message); });
}

void FacebookPopupLayer::onSharedSuccess(const std::string& message)
{
    deliver([message](FacebookPopupLayer& popup) {
        popup.shared(true, message);
    });
}

void FacebookPopupLayer::onSharedFailed(const std::string& message)
{
    deliver([message](FacebookPopupLayer& popup) { popup.shared(false, message); });
}

void FacebookPopupLayer::onSharedCancel()
{
    // Cancelling was the player's own choice, so the waiting popup goes without a message or
    // sound.
    deliver([](FacebookPopupLayer& popup) { popup.removeBusyPopup(); });
}

void FacebookPopupLayer::onAPI(const std::string& tag, const std::string& json)
{
    deliver([tag, json](FacebookPopupLayer& popup) { popup.answeredGraph(tag, json); });
}

void FacebookPopupLayer::onPermission(bool isLoggedIn, const std::string& message)
{
    // The flag is taken as the answer to the permission request.
    deliver([isLoggedIn, message](FacebookPopupLayer& popup) { popup.answeredPermission(isLoggedIn, message); });
}

void FacebookPopupLayer::onFetchFriends(bool, const std::string&)
{
    // The empty handler still has an effect: deliver frees the action buttons before calling it.
    // The other empty handlers below work the same way.
    deliver([](FacebookPopupLayer&) {});
}

void FacebookPopupLayer::onRequestInvitableFriends(const InvitableFriends&)
{
    deliver([](FacebookPopupLayer&) {});
}

void FacebookPopupLayer::onInviteFriendsWithInviteIdsResult(bool, const std::string&)
{
    deliver([](FacebookPopupLayer&) {});
}

void FacebookPopupLayer::onInviteFriendsResult(bool ok, const std::string&)
{
    deliver([ok](FacebookPopupLayer& popup) { popup.invited(ok); });
}

void FacebookPopupLayer::onGetUserInfo(const GraphUser&)
{
    deliver([](FacebookPopupLayer&) {});
}

// On success the profile is loaded after the view has switched, so the picture goes into a frame
// that is already visible. On failure the login button comes back for another try.
void FacebookPopupLayer::loggedIn(bool ok, const std::string& message)
{
    if (ok) {
        SoundManager::PlayNoWorriesMateSoundEffect(1.0f);
        showResult("Logged into facebook",
                   std::string("G'day ") + "Stranger" + ". You are now logged into facebook. ");
        showLoggedInView(true);
        loadCurrentProfile();
    } else {
        SoundManager::PlayUnexpectedErrorSoundEffect(1.0f);
        showResult("Error Logging into facebook", FailurePrefix + message);
        showLoggedInView(false);
    }
}

void FacebookPopupLayer::shared(bool success, const std::string& message)
{
    // Comes first so that the message does not compete with the waiting popup. A photo post opens
    // no waiting popup, and the call then does nothing.
    removeBusyPopup();
    if (success) {
        PopupFrame::playEffect(SoundManager::YouLittleRipperSoundEffect());
        showResult("Share success", "Well done mate, that was easy");
    } else {
        SoundManager::PlayUnexpectedErrorSoundEffect(1.0f);
        showResult("Share failed", FailurePrefix + message);
    }
}

void FacebookPopupLayer::answeredPermission(bool granted, const std::string& message)
{
    if (granted) {
        SoundManager::PlayNoWorriesMateSoundEffect(1.0f);
        // The post or share that led to the question was dropped, so the player is asked to repeat
        // it.
        showResult("Permission Granted", "Ok great. Please try that last operation again");
    } else {
        SoundManager::PlayUnexpectedErrorSoundEffect(1.0f);
        showResult("Share failed", FailurePrefix + message);
    }
}

void FacebookPopupLayer::invited(bool ok)
{
    if (!ok) {
        SoundManager::PlayUnexpectedErrorSoundEffect(1.0f);
        showResult("Invitations Failed", "Sorry, but the invitations were not sent");
        return;
    }
    SoundManager::PlayNoWorriesMateSoundEffect(1.0f);
    payInvitationReward();
}

// Adds the reward to the score stored on the device, then announces it. The announcement comes
// last, so a reward that could not be stored is never shown as paid.
void FacebookPopupLayer::payInvitationReward()
{
    // A failed read or write pays nothing and says so, as every data failure does.
    try {
        // Opened anew for each payment, with the database name and path in force at that moment.
        _statisticsRepository = ClientGameStatisticsRepository(ApplicationConfiguration::DatabaseName(),
                                                               ApplicationConfiguration::PathToDatabase());
        GameStatistic statistic = _statisticsRepository.GetPlayerGameStatisticsOnDevice();
        // Added to the stored total, so 12,000 becomes 17,000.
        statistic.SetCurrentTotalScore(statistic.CurrentTotalScore() + InvitationReward);
        _statisticsRepository.AddOrUpdatePlayersStatisticsToDevice(statistic);
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Game Statistics");
        return;
    }
    ColorLayer* popup = showResult("Invitations Succeeded", "They were all sent successfully");
    // The reward is already stored here; without a popup only its label is missing, and the sound
    // below still plays.
    if (popup != nullptr) {
        if (Label* reward = Label::createWithBMFont("instructions.fnt", "Reward of 5,000 coins")) {
            const Size size = Director::getInstance()->getVisibleSize();
            reward->setScale(0.6f);
            reward->setPosition(size.width / 2, size.height / 2 - 50);
            VisualizationManager::RunScaleUpAndScaleDownAnimationForEver(reward, 1.1f, 2.0f);
            // A child of the message popup, so it disappears together with it.
            popup->addChild(reward, 10);
        }
    }
    PopupFrame::playEffect("achievement-unlocked.mp3", 1.1f);
}

// Returns the popup so that a caller can add to it, as payInvitationReward does, or null when it
// could not be created. It is attached to this popup before its opening animation starts.
ColorLayer* FacebookPopupLayer::showResult(const std::string& title, const std::string& message)
{
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                           PopupLayerButtonOptions::Ok, title, message,
                                           VisualizationManager::PopupBackgroundColor(), false, nullptr);
    if (popup == nullptr)
        return nullptr;
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    return popup;
}

// May be called when no waiting popup is open.
void FacebookPopupLayer::removeBusyPopup()
{
    if (_busyPopup == nullptr)
        return;
    _busyPopup->removeFromParentAndCleanup(true);
    // Cleared because the removed popup may be destroyed, and because shareLink creates a new one
    // only when this is null.
    _busyPopup = nullptr;
}
