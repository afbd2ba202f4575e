/*
 * Builds the popup's board, profile frame and buttons, switches them between a logged-in and a
 * logged-out view, and turns taps into plug-in requests. A tap goes through its button's handler
 * into onActionButtonTouched, which clears _ready and starts the action after a short delay.
 * _ready then stays clear until a plug-in result is delivered, or until the action ends without
 * waiting for one, as logout and a refused permission do. Posting and sharing first check the
 * publish permission and ask for it when it is absent. init registers the popup as the listener
 * and the destructor withdraws it.
 */
#include "frontend/social/FacebookPopupLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/social/ConnectingToStoreLayer.h"
#include "frontend/social/FacebookPermissionsPopupLayer.h"
#include "frontend/social/RemoteSprite.h"
#include "frontend/social/SocialSettings.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <algorithm>
#include <cctype>

using namespace engine;

const std::string FacebookPopupLayer::ProfileImageName = "profileImage.png";

// Set by init, cleared by the destructor. The pointer does not own the popup, so it must not
// outlive it: deliver dereferences whatever is stored here.
FacebookPopupLayer* FacebookPopupLayer::listeningPopup = nullptr;

namespace {

const char* const SharedText = "How Australian are you?";

// Lowers only bytes below 0x80, so "Publish_Actions" equals "publish_actions", while the bytes of
// a multi-byte character must match exactly.
bool equalIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower needs a value in the range of unsigned char; a plain char may be
               // negative, hence the casts before the call.
               const auto lower = [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; };
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

SocialPlugin* FacebookPopupLayer::social() { return SocialPlugin::getInstance(); }

FacebookPopupLayer* FacebookPopupLayer::create(const Size& boardSize, const std::string& title,
                                               const Color4B& background, const std::string& imagePath,
                                               ClosedCallback callback)
{
    return createProtected<FacebookPopupLayer>([&](FacebookPopupLayer& popup) {
        return popup.init(boardSize, title, background, imagePath, std::move(callback));
    });
}

// Registers the popup as the listener only as its last step, so a popup whose base layer failed to
// initialise never receives results. The buttons and the profile frame are children of the popup
// itself, not of the board, and their positions are in the popup's coordinates.
bool FacebookPopupLayer::init(const Size& boardSize, const std::string& title, const Color4B& background,
                              const std::string& imagePath, ClosedCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    _closedCallback = std::move(callback);
    _imagePath = imagePath;

    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    const Size size = getContentSize();
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    Layout* board = PopupFrame::addBoard(this, boardSize);
    PopupFrame::addCloseIcon(board, Vec2(bw, bh), 11, [this] { onButtonClosedTouched(nullptr); });
    PopupFrame::addTitle(board, title, bw, Vec2(bw / 2, bh - 10), 10);

    _profileFrame = Layout::create();
    _profileFrame->setBackgroundImageNineSliceEnabled(true);
    _profileFrame->setBackgroundImage("icons/board-frame.png");
    _profileFrame->setPosition(Vec2(70, bh));
    _profileFrame->setAnchorPoint(Vec2(0.5f, 0.5f));
    _profileFrame->setContentSize(Size(100, 100));
    // Hidden until showLoggedInView or the profile code finds a logged-in player.
    _profileFrame->setVisible(false);
    addChild(_profileFrame, 10);

    using Handler = void (FacebookPopupLayer::*)(Ref*, Widget::TouchEventType);
    // Returns null when the button cannot be created, and the matching member then stays null;
    // that is why the view code tests each button before using it. Both returns are cast to
    // Widget* because a lambda's return type is deduced and must be the same on each path.
    const auto addButton = [this](const std::string& caption, const Vec2& position, const Size& box, Handler handler) {
        Button* button = VisualizationManager::CreateFacebookButton(caption);
        if (button == nullptr)
            return static_cast<Widget*>(nullptr);
        button->setPosition(position);
        button->setContentSize(box);
        button->setTouchEventListener(
            [this, handler](Widget* sender, Widget::TouchEventType type) { (this->*handler)(sender, type); });
        addChild(button);
        return static_cast<Widget*>(button);
    };
    const float cx = size.width / 2;
    // The four logged-in buttons stand 50 apart, at 70, 20, -30 and -80 from the middle of the
    // popup. Login sits at the middle, among them, which works because it is visible only when
    // they are hidden.
    const float postY = size.height / 2 + 70;
    _loginButton = addButton("Login", Vec2(cx, size.height / 2), Size(150, 40), &FacebookPopupLayer::onLoginButtonTouched);
    _postButton = addButton("Post result on facebook", Vec2(cx, postY), Size(230, 40),
                            &FacebookPopupLayer::onPostLinkButtonTouched);
    _inviteButton = addButton("Invite friends to play", Vec2(cx, postY - 50), Size(230, 40),
                              &FacebookPopupLayer::onInviteFriendsButtonTouched);
    _shareButton = addButton("Share game on facebook", Vec2(cx, postY - 100), Size(230, 40),
                             &FacebookPopupLayer::onShareLinkButtonTouched);
    _logoutButton = addButton("Logout", Vec2(cx, postY - 150), Size(230, 40), &FacebookPopupLayer::onLogOutButtonTouched);

    if (Sprite* character = VisualizationManager::CreateGrubbleLeaningWithSmile()) {
        character->setPosition(size.width - 60, size.height / 2 - 40);
        character->setScale(0.7f);
        character->setFlippedX(true);
        addChild(character, 10);
    }

    // The static pointer and the plug-in's listener change together. A popup created while another
    // is open takes over both, and the older one gets no further results, even after the newer one
    // closes.
    listeningPopup = this;
    social()->setListener(this);
    return true;
}

FacebookPopupLayer::~FacebookPopupLayer()
{
    // A later popup may have taken over as the listener; leave it be.
    if (listeningPopup == this) {
        listeningPopup = nullptr;
        social()->setListener(nullptr);
    }
}

// Brings the view in line with the plug-in's login state on entering the scene, since the player
// may already be logged in from before.
void FacebookPopupLayer::onEnter()
{
    ColorLayer::onEnter();
    showLoggedInView(social()->isLoggedIn());
    loadCurrentProfile();
    SoundManager::PlayRandomSayingWhenShowingFacebook(1.0f);
}

void FacebookPopupLayer::onExit() { ColorLayer::onExit(); }

// Starts the opening animation and settles the layout for this opening. Call it once per popup:
// without a picture to post, each call moves the buttons again.
void FacebookPopupLayer::showPopup()
{
    VisualizationManager::ShowPopupAnimation(this);
    PopupFrame::playEffect("swoosh.mp3");
    if (!_imagePath.empty()) {
        // Having a picture is not enough; posting also needs a logged-in player, the same
        // condition showLoggedInView uses.
        if (_postButton != nullptr)
            _postButton->setVisible(social()->isLoggedIn());
        return;
    }
    if (_postButton != nullptr)
        _postButton->setVisible(false);
    // With no post button the remaining three move up by 20 to close part of the gap: from 20, -30
    // and -80 relative to the middle to 40, -10 and -60.
    for (Widget* button : {_inviteButton, _shareButton, _logoutButton})
        if (button != nullptr)
            button->setPositionY(button->getPositionY() + 20);
}

// Shows either the login button or the logged-in set, never both. It changes visibility only, so
// positions set by showPopup are kept.
void FacebookPopupLayer::showLoggedInView(bool loggedIn)
{
    const auto show = [](Node* node, bool visible) {
        if (node != nullptr)
            node->setVisible(visible);
    };
    show(_profileFrame, loggedIn);
    show(_loginButton, !loggedIn);
    show(_inviteButton, loggedIn);
    show(_shareButton, loggedIn);
    show(_logoutButton, loggedIn);
    // logout empties _imagePath through reset, so after a new login in the same popup the post
    // button stays hidden.
    show(_postButton, loggedIn && !_imagePath.empty());
    for (Widget* button : {_loginButton, _postButton, _inviteButton, _shareButton, _logoutButton})
        if (button != nullptr)
            VisualizationManager::RunButtonPulseAnimation(button);
}

// --- Buttons ---------------------------------------------------------------------------

void FacebookPopupLayer::onActionButtonTouched(Ref* sender, Widget::TouchEventType type,
                                               void (FacebookPopupLayer::*action)())
{
    // The button is needed for its animation, so a sender that is no widget is ignored.
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr)
        return;
    // Presses, moves and cancelled touches only animate the button. A release while another action
    // is outstanding takes the same path and starts nothing.
    if (type != Widget::TouchEventType::Ended || !_ready) {
        ButtonPress::handle(button, type, 1.0f);
        return;
    }
    // Cleared at once and not when the action starts, so a second tap within the 0.2 s delay is
    // already refused.
    _ready = false;
    runAction(Sequence::create(
        Call::create([button] { VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f); }),
        Delay::create(0.2f), Call::create([this, action] { (this->*action)(); })));
}

void FacebookPopupLayer::onLoginButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    onActionButtonTouched(sender, type, &FacebookPopupLayer::login);
}

void FacebookPopupLayer::onLogOutButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    onActionButtonTouched(sender, type, &FacebookPopupLayer::logout);
}

void FacebookPopupLayer::onPostLinkButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    onActionButtonTouched(sender, type, &FacebookPopupLayer::post);
}

void FacebookPopupLayer::onShareLinkButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    onActionButtonTouched(sender, type, &FacebookPopupLayer::share);
}

void FacebookPopupLayer::onInviteFriendsButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    onActionButtonTouched(sender, type, &FacebookPopupLayer::invite);
}

void FacebookPopupLayer::onButtonClosedTouched(Ref*)
{
    // The closed callback may drop the last other reference to this popup; this one keeps it valid
    // until removeFromParent has returned.
    RefPtr<FacebookPopupLayer> keepAlive(this);
    SoundManager::PlayButtonClickedEffect();
    if (_closedCallback) {
        // A copy is called, so the function being run stays intact even if the member changes
        // during the call.
        const ClosedCallback callback = _closedCallback;
        callback();
    }
    removeFromParent();
}

// Claims each touch, wherever it lands, as its modal handler.
bool FacebookPopupLayer::onTouch(Touch*, Event*) { return true; }

// --- Actions ---------------------------------------------------------------------------

void FacebookPopupLayer::logEvent(const std::string& name) { AnalyticsPlugin::getInstance()->logEvent(name); }

// _ready stays clear here; the answer comes through onLogin, which frees the buttons and changes
// the view.
void FacebookPopupLayer::login()
{
    logEvent("FacebookPopupLayer::onLogin()");
    social()->login();
}

// Does not wait for a plug-in result: it resets the view, removes the pictures and sets _ready
// itself.
void FacebookPopupLayer::logout()
{
    logEvent("FacebookPopupLayer::onLogout()");
    social()->logout();
    reset();
    // The picture on screen may be the downloaded one or the one read from the file. The first is
    // found by its pointer, the second by its tag, and each pointer is cleared because the removed
    // sprite may be destroyed.
    if (_downloadedPicture != nullptr) {
        _downloadedPicture->removeFromParent();
        _downloadedPicture = nullptr;
    }
    if (getChildByTag(ProfilePictureTag) != nullptr) {
        removeChildByTag(ProfilePictureTag);
        _filePicture = nullptr;
    }
    SoundManager::PlayNoWorriesMateSoundEffect(1.0f);
    _ready = true;
}

// Without the permission only the question is asked. The post is not resumed after a grant; the
// player has to tap again, as answeredPermission tells them.
void FacebookPopupLayer::post()
{
    if (hasUserGrantedAppropriatePermission(PublishPermission))
        postToFaceBook();
    else
        askForPublishPermission();
}

void FacebookPopupLayer::share()
{
    // Plays before the permission check, so it is heard even when the tap only leads to the
    // question.
    PopupFrame::playEffect("let-your-mates-know.mp3");
    if (hasUserGrantedAppropriatePermission(PublishPermission))
        shareLink();
    else
        askForPublishPermission();
}

void FacebookPopupLayer::invite() { inviteFriends(); }

// Passing false for the flag asks about posting on the timeline, not about the profile and friend
// list.
void FacebookPopupLayer::askForPublishPermission()
{
    FacebookPermissionsPopupLayer* popup = FacebookPermissionsPopupLayer::create(
        Size(300, 270), PopupLayerButtonOptions::Yes | PopupLayerButtonOptions::No, "Required Permissions",
        "Do you allow facebook the following permissions?", VisualizationManager::PopupBackgroundColor(), false,
        [this](PopupLayerButtonOptions answer) {
            // After Yes the buttons stay blocked until the plug-in answers through onPermission.
            // Any other answer sends no request, so no result would come to free them and _ready
            // is set here.
            if (answer == PopupLayerButtonOptions::Yes)
                social()->requestPublishPermissions({PublishPermission});
            else
                _ready = true;
        });
    // With no question on screen there will be no answer either, so the buttons are freed at once.
    if (popup == nullptr) {
        _ready = true;
        return;
    }
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}

// Compares whole names without regard to ASCII case; an empty list means not granted.
bool FacebookPopupLayer::hasUserGrantedAppropriatePermission(const std::string& permission)
{
    const std::vector<std::string> granted = social()->getPermissionList();
    return std::any_of(granted.begin(), granted.end(),
                       [&](const std::string& entry) { return equalIgnoringAsciiCase(entry, permission); });
}

void FacebookPopupLayer::postToFaceBook()
{
    logEvent("FacebookPopupLayer::postToFaceBook()");
    ShareInfo info;
    info.type = ShareType::Photo;
    info.link = SocialSettings::StoreLink;
    info.text = SharedText;
    info.image = _imagePath;
    // The dialog is used where the plug-in can present this photo with the app; otherwise the
    // plug-in's own share takes it.
    if (social()->canPresentWithApp(info))
        social()->dialog(info);
    else
        social()->share(info);
}

void FacebookPopupLayer::shareLink()
{
    // At most one waiting popup exists at a time. It stays until shared or onSharedCancel removes
    // it, and the share goes ahead even if it could not be created.
    if (_busyPopup == nullptr) {
        _busyPopup = ConnectingToStoreLayer::create(Size(250, 270), "Sharing on Facebook...",
                                                    VisualizationManager::PopupBackgroundColor());
        if (_busyPopup != nullptr) {
            addChild(_busyPopup, 100);
            _busyPopup->showPopup();
        }
    }
    logEvent("FacebookPopupLayer::shareLink()");
    ShareInfo info;
    info.type = ShareType::Link;
    info.link = SocialSettings::AppLink;
    info.text = SharedText;
    info.image = SocialSettings::PreviewPicture;
    // A link share always goes through the plug-in's own share, whatever the app could do.
    (void)social()->canPresentWithApp(info);
    social()->share(info);
}

void FacebookPopupLayer::inviteFriends()
{
    logEvent("FacebookPopupLayer::inviteFriends");
    social()->inviteFriends(SocialSettings::AppLink, SocialSettings::PreviewPicture);
}

// Also deletes the saved picture: loadCurrentProfile prefers the file to the network, so the next
// player to log in would otherwise see the previous one's face.
void FacebookPopupLayer::reset()
{
    showLoggedInView(false);
    deleteProfileImage();
    _imagePath.clear();
}
