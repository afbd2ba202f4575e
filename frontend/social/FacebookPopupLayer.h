#pragma once

#include "data/Repository/ClientGameStatisticsRepository.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/plugin/SocialListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Layout;
class Ref;
class Sprite;
class SocialPlugin;
class Touch;
} // namespace engine

class ConnectingToStoreLayer;
class RemoteSprite;

// The one screen through which the player reaches the social network: log in and out, post
// a captured result picture, share the game as a link, invite friends (each successful
// invitation pays 5,000 coins) and see their profile picture.
//
// The popup is the social plug-in's listener. Results may arrive on any thread: each is
// handed to the main thread and goes to the popup that is listening when it is delivered,
// so a result that arrives after the popup closed reaches nobody. While a request started by
// a button is outstanding the action buttons refuse taps (the close icon never does).
class FacebookPopupLayer : public engine::ColorLayer, public engine::SocialListener {
public:
    using ClosedCallback = std::function<void()>;

    // The profile picture's file in the writable folder.
    static const std::string ProfileImageName;
    static constexpr int ProfilePictureTag = 1000;
    static constexpr const char* PublishPermission = "publish_actions";

    // `imagePath`: the full path of a captured picture to post, or empty.
    static FacebookPopupLayer* create(const engine::Size& boardSize, const std::string& title,
                                      const engine::Color4B& background, const std::string& imagePath,
                                      ClosedCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::string& title, const engine::Color4B& background,
                      const std::string& imagePath, ClosedCallback callback);
    ~FacebookPopupLayer() override;

    void onEnter() override;
    void onExit() override;

    void showPopup();

    // Plug-in results (any thread).
    void onLogin(bool isLoggedIn, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool isLoggedIn, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const engine::InvitableFriends& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const engine::GraphUser& user) override;

    static std::string getPathToProfileImageOnDisk();
    // The picture's address at "picture" / "data" / "url" of a graph answer; empty when any
    // of them is missing or of another type. Throws JsonException when the text is no JSON.
    static std::string getImageUrlFromFacebookJsonString(const std::string& json);

    bool isReady() const { return _ready; }
    const std::string& getImagePath() const { return _imagePath; }
    engine::Widget* getLoginButton() const { return _loginButton; }
    engine::Widget* getLogoutButton() const { return _logoutButton; }
    engine::Widget* getPostButton() const { return _postButton; }
    engine::Widget* getInviteButton() const { return _inviteButton; }
    engine::Widget* getShareButton() const { return _shareButton; }
    engine::Layout* getProfileFrame() const { return _profileFrame; }
    RemoteSprite* getDownloadedPicture() const { return _downloadedPicture; }
    engine::Sprite* getFilePicture() const { return _filePicture; }
    ConnectingToStoreLayer* getBusyPopup() const { return _busyPopup; }

protected:
    FacebookPopupLayer() = default;

    void showLoggedInView(bool loggedIn);
    void postToFaceBook();
    void shareLink();
    void inviteFriends();
    void loadCurrentProfile();
    void saveCurrentProfileToDisk(RemoteSprite* sprite);
    void deleteProfileImage();
    void reset();
    bool hasUserGrantedAppropriatePermission(const std::string& permission);

    void onLoginButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onLogOutButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onPostLinkButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onShareLinkButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onInviteFriendsButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);
    bool onTouch(engine::Touch* touch, engine::Event* event);

private:
    static engine::SocialPlugin* social();
    // The popup the plug-in's results go to; main thread only.
    static FacebookPopupLayer* listeningPopup;

    // Runs `handle` on the main thread with the popup listening at that moment, if any.
    static void deliver(std::function<void(FacebookPopupLayer&)> handle);

    // What each result does, on the main thread.
    void loggedIn(bool ok, const std::string& message);
    void shared(bool success, const std::string& message);
    void answeredGraph(const std::string& tag, const std::string& json);
    void answeredPermission(bool granted, const std::string& message);
    void invited(bool ok);
    void payInvitationReward();

    // The press of an action button; an accepted release runs `action` 0.2 s later.
    void onActionButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type, void (FacebookPopupLayer::*action)());
    void login();
    void logout();
    void post();
    void share();
    void invite();
    void askForPublishPermission();

    // A result in a message popup over this one.
    engine::ColorLayer* showResult(const std::string& title, const std::string& message);
    void removeBusyPopup();
    void logEvent(const std::string& name);

    engine::Size _profileFrameSize{80.0f, 80.0f};
    engine::Widget* _loginButton = nullptr; // children
    engine::Widget* _logoutButton = nullptr;
    engine::Widget* _postButton = nullptr;
    engine::Widget* _inviteButton = nullptr;
    engine::Widget* _shareButton = nullptr;
    ClosedCallback _closedCallback;
    engine::Layout* _profileFrame = nullptr;      // child
    RemoteSprite* _downloadedPicture = nullptr;   // child while shown
    engine::Sprite* _filePicture = nullptr;       // child while shown
    bool _ready = true;
    std::string _imagePath;
    ConnectingToStoreLayer* _busyPopup = nullptr; // child while a link share is under way
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository _statisticsRepository;
};
