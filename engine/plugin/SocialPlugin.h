#pragma once

#include "engine/plugin/SocialListener.h"
#include "engine/plugin/SocialRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The social network side of the plug-in package. Requests return at once; each result
// comes later through the listener (on whatever thread the implementation delivers it).
// Results go to the listener set when they are delivered, not when they were asked for, so
// a listener that is replaced or cleared hears nothing more.
class SocialPlugin {
public:
    virtual ~SocialPlugin() = default;

    // The plug-in in use: the desktop stand-in unless another was installed.
    static SocialPlugin* getInstance();
    // Installs an implementation (start-up, tests) and returns it; null reinstalls a fresh
    // desktop stand-in. The previous one is destroyed.
    static SocialPlugin* install(std::unique_ptr<SocialPlugin> plugin);

    virtual void init() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    // Names of the permissions granted to the game.
    virtual std::vector<std::string> getPermissionList() const = 0;
    // Result: onPermission.
    virtual void requestPublishPermissions(const std::vector<std::string>& permissions) = 0;
    // Graph request, e.g. ("/me", "GET", {{"fields", "picture"}}, "/me"). Result: onAPI(tag, json).
    virtual void api(const std::string& path, const std::string& method,
                     const std::map<std::string, std::string>& params, const std::string& tag) = 0;
    // Result: onSharedSuccess, onSharedFailed or onSharedCancel.
    virtual void share(const ShareInfo& info) = 0;
    // Share through the network's own dialog; same results as share.
    virtual void dialog(const ShareInfo& info) = 0;
    // Whether the network's native app is there to present the share.
    virtual bool canPresentWithApp(const ShareInfo& info) const = 0;
    // Result: onInviteFriendsResult.
    virtual void inviteFriends(const std::string& appLink, const std::string& previewImageUrl) = 0;
    // A later listener replaces the earlier; null silences the results. Safe from any thread;
    // once it returns, the previous listener is called no more.
    virtual void setListener(SocialListener* listener) = 0;
};

} // namespace engine
