#include "frontend/social/FacebookPopupLayer.h"

#include "data/ApplicationConfiguration.h"
#include "data/JsonException.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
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

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::JsonException;
using QuindleStudios::Vellum2d::Client::Model::GameStatistic;
using QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository;

const std::string FacebookPopupLayer::ProfileImageName = "profileImage.png";

namespace {

// The popup the plug-in's results go to; main thread only.
FacebookPopupLayer* listeningPopup = nullptr;

constexpr double InvitationReward = 5000.0;
const char* const SharedText = "How Australian are you?";
const char* const FailurePrefix = "Error logging into facebook ";

SocialPlugin* social() { return SocialPlugin::getInstance(); }

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; };
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

FacebookPopupLayer* FacebookPopupLayer::create(const Size& boardSize, const std::string& title,
                                               const Color4B& background, const std::string& imagePath,
                                               ClosedCallback callback)
{
    return createProtected<FacebookPopupLayer>([&](FacebookPopupLayer& popup) {
        return popup.init(boardSize, title, background, imagePath, std::move(callback));
    });
}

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
    _profileFrame->setVisible(false);
    addChild(_profileFrame, 10);

    using Handler = void (FacebookPopupLayer::*)(Ref*, Widget::TouchEventType);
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

void FacebookPopupLayer::onEnter()
{
    ColorLayer::onEnter();
    showLoggedInView(social()->isLoggedIn());
    loadCurrentProfile();
    SoundManager::PlayRandomSayingWhenShowingFacebook(1.0f);
}

void FacebookPopupLayer::onExit() { ColorLayer::onExit(); }

void FacebookPopupLayer::showPopup()
{
    VisualizationManager::ShowPopupAnimation(this);
    PopupFrame::playEffect("swoosh.mp3");
    if (!_imagePath.empty()) {
        if (_postButton != nullptr)
            _postButton->setVisible(social()->isLoggedIn());
        return;
    }
    if (_postButton != nullptr)
        _postButton->setVisible(false);
    for (Widget* button : {_inviteButton, _shareButton, _logoutButton})
        if (button != nullptr)
            button->setPositionY(button->getPositionY() + 20);
}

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
    show(_postButton, loggedIn && !_imagePath.empty());
    for (Widget* button : {_loginButton, _postButton, _inviteButton, _shareButton, _logoutButton})
        if (button != nullptr)
            VisualizationManager::RunButtonPulseAnimation(button);
}

// --- Buttons ---------------------------------------------------------------------------

void FacebookPopupLayer::onActionButtonTouched(Ref* sender, Widget::TouchEventType type,
                                               void (FacebookPopupLayer::*action)())
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr)
        return;
    if (type != Widget::TouchEventType::Ended || !_ready) {
        ButtonPress::handle(button, type, 1.0f);
        return;
    }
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
    RefPtr<FacebookPopupLayer> keepAlive(this);
    SoundManager::PlayButtonClickedEffect();
    if (_closedCallback) {
        const ClosedCallback callback = _closedCallback;
        callback();
    }
    removeFromParent();
}

bool FacebookPopupLayer::onTouch(Touch*, Event*) { return true; }

// --- Actions ---------------------------------------------------------------------------

void FacebookPopupLayer::logEvent(const std::string& name) { AnalyticsPlugin::getInstance()->logEvent(name); }

void FacebookPopupLayer::login()
{
    logEvent("FacebookPopupLayer::onLogin()");
    social()->login();
}

void FacebookPopupLayer::logout()
{
    logEvent("FacebookPopupLayer::onLogout()");
    social()->logout();
    reset();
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

void FacebookPopupLayer::post()
{
    if (hasUserGrantedAppropriatePermission(PublishPermission))
        postToFaceBook();
    else
        askForPublishPermission();
}

void FacebookPopupLayer::share()
{
    PopupFrame::playEffect("let-your-mates-know.mp3");
    if (hasUserGrantedAppropriatePermission(PublishPermission))
        shareLink();
    else
        askForPublishPermission();
}

void FacebookPopupLayer::invite() { inviteFriends(); }

void FacebookPopupLayer::askForPublishPermission()
{
    FacebookPermissionsPopupLayer* popup = FacebookPermissionsPopupLayer::create(
        Size(300, 270), PopupLayerButtonOptions::Yes | PopupLayerButtonOptions::No, "Required Permissions",
        "Do you allow facebook the following permissions?", VisualizationManager::PopupBackgroundColor(), false,
        [this](PopupLayerButtonOptions answer) {
            if (answer == PopupLayerButtonOptions::Yes)
                social()->requestPublishPermissions({PublishPermission});
            else
                _ready = true;
        });
    if (popup == nullptr) {
        _ready = true;
        return;
    }
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}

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
    if (social()->canPresentWithApp(info))
        social()->dialog(info);
    else
        social()->share(info);
}

void FacebookPopupLayer::shareLink()
{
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

void FacebookPopupLayer::reset()
{
    showLoggedInView(false);
    deleteProfileImage();
    _imagePath.clear();
}

// --- Profile picture -------------------------------------------------------------------

std::string FacebookPopupLayer::getPathToProfileImageOnDisk()
{
    return FileUtils::getInstance()->writableFolder() + ProfileImageName;
}

void FacebookPopupLayer::deleteProfileImage()
{
    try {
        const std::string path = getPathToProfileImageOnDisk();
        if (FileUtils::getInstance()->fileExists(path))
            FileUtils::getInstance()->removeFile(path);
    } catch (const std::exception&) {
    }
}

void FacebookPopupLayer::loadCurrentProfile()
{
    try {
        if (!social()->isLoggedIn()) {
            _profileFrame->setVisible(false);
            return;
        }
        const std::string path = getPathToProfileImageOnDisk();
        if (FileUtils::getInstance()->fileExists(path)) {
            _filePicture = Sprite::create(path);
            if (_filePicture != nullptr) {
                _filePicture->setPosition(_profileFrame->getPosition());
                _filePicture->setTag(ProfilePictureTag);
                addChild(_filePicture, 11);
                VisualizationManager::RunButtonPulseAnimation(_filePicture);
            }
            _profileFrame->setVisible(true);
            return;
        }
        social()->api("/me", "GET", {{"fields", "picture"}}, "/me");
    } catch (const std::exception&) {
    }
}

std::string FacebookPopupLayer::getImageUrlFromFacebookJsonString(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError())
        throw JsonException("facebook", "test", json);
    // Every level of the answer is checked before it is read: a network answer may hold
    // anything.
    if (!document.IsObject() || !document.HasMember("picture"))
        return std::string();
    const rapidjson::Value& picture = document["picture"];
    if (!picture.IsObject() || !picture.HasMember("data"))
        return std::string();
    const rapidjson::Value& data = picture["data"];
    if (!data.IsObject() || !data.HasMember("url") || !data["url"].IsString())
        return std::string();
    return std::string(data["url"].GetString(), data["url"].GetStringLength());
}

void FacebookPopupLayer::answeredGraph(const std::string& tag, const std::string& json)
{
    if (tag != "/me")
        return;
    try {
        const std::string url = getImageUrlFromFacebookJsonString(json);
        if (url.empty())
            return;
        // The download's callback needs the sprite it belongs to, which exists only once
        // created; the answer comes in a later frame.
        auto self = std::make_shared<RemoteSprite*>(nullptr);
        RemoteSprite* sprite = RemoteSprite::createWithURL(url, "facebook.png", [this, self] {
            if (*self != nullptr)
                saveCurrentProfileToDisk(*self);
        });
        *self = sprite;
        if (sprite == nullptr)
            return;
        if (_downloadedPicture != nullptr)
            _downloadedPicture->removeFromParent();
        _downloadedPicture = sprite;
        sprite->setPosition(_profileFrame->getPosition());
        addChild(sprite, 11);
        const Size size = sprite->getContentSize();
        if (size.width > 0 && size.height > 0)
            sprite->setScale(std::min(_profileFrameSize.width / size.width, _profileFrameSize.height / size.height));
        _profileFrame->setVisible(true);
        VisualizationManager::RunButtonPulseAnimation(sprite);
    } catch (const std::exception&) {
    }
}

void FacebookPopupLayer::saveCurrentProfileToDisk(RemoteSprite* sprite)
{
    try {
        deleteProfileImage();
        const Size size = sprite->getContentSize();
        sprite->setPosition(size.width / 2, size.height / 2);
        RenderTexture* texture = RenderTexture::create(static_cast<float>(static_cast<int>(size.width)),
                                                       static_cast<float>(static_cast<int>(size.height)));
        if (texture == nullptr)
            return;
        texture->begin();
        sprite->visit();
        texture->end();
        if (_downloadedPicture != nullptr)
            _downloadedPicture->setVisible(false);
        // The file is written in a later frame, when this popup may be gone: the completion
        // keeps the picture alive and touches nothing else.
        RefPtr<RemoteSprite> picture(sprite);
        const Vec2 home = _profileFrame->getPosition();
        texture->saveToFile(ProfileImageName, true, [picture, home](RenderTexture*, const std::string&) {
            picture->setPosition(home);
            picture->setVisible(true);
        });
    } catch (const std::exception&) {
    }
}

// --- Results ---------------------------------------------------------------------------

void FacebookPopupLayer::deliver(std::function<void(FacebookPopupLayer&)> handle)
{
    MainThreadQueue::getInstance()->post([handle = std::move(handle)] {
        if (listeningPopup != nullptr) {
            RefPtr<FacebookPopupLayer> keepAlive(listeningPopup);
            listeningPopup->_ready = true;
            handle(*listeningPopup);
        }
    });
}

void FacebookPopupLayer::onLogin(bool isLoggedIn, const std::string& message)
{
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
    deliver([](FacebookPopupLayer& popup) { popup.removeBusyPopup(); });
}

void FacebookPopupLayer::onAPI(const std::string& tag, const std::string& json)
{
    deliver([tag, json](FacebookPopupLayer& popup) { popup.answeredGraph(tag, json); });
}

void FacebookPopupLayer::onPermission(bool isLoggedIn, const std::string& message)
{
    deliver([isLoggedIn, message](FacebookPopupLayer& popup) { popup.answeredPermission(isLoggedIn, message); });
}

void FacebookPopupLayer::onFetchFriends(bool, const std::string&)
{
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

void FacebookPopupLayer::payInvitationReward()
{
    // A failed read or write pays nothing and says so, as every data failure does.
    try {
        _statisticsRepository = ClientGameStatisticsRepository(ApplicationConfiguration::DatabaseName(),
                                                               ApplicationConfiguration::PathToDatabase());
        GameStatistic statistic = _statisticsRepository.GetPlayerGameStatisticsOnDevice();
        statistic.SetCurrentTotalScore(statistic.CurrentTotalScore() + InvitationReward);
        _statisticsRepository.AddOrUpdatePlayersStatisticsToDevice(statistic);
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Game Statistics");
        return;
    }
    ColorLayer* popup = showResult("Invitations Succeeded", "They were all sent successfully");
    if (popup != nullptr) {
        if (Label* reward = Label::createWithBMFont("instructions.fnt", "Reward of 5,000 coins")) {
            const Size size = Director::getInstance()->getVisibleSize();
            reward->setScale(0.6f);
            reward->setPosition(size.width / 2, size.height / 2 - 50);
            VisualizationManager::RunScaleUpAndScaleDownAnimationForEver(reward, 1.1f, 2.0f);
            popup->addChild(reward, 10);
        }
    }
    PopupFrame::playEffect("achievement-unlocked.mp3", 1.1f);
}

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

void FacebookPopupLayer::removeBusyPopup()
{
    if (_busyPopup == nullptr)
        return;
    _busyPopup->removeFromParentAndCleanup(true);
    _busyPopup = nullptr;
}
