#pragma once

#include "engine/plugin/ListenerSlot.h"
#include "engine/plugin/SocialPlugin.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {

// Social plug-in for the desktop, where there is no social network: every request succeeds
// at once and its result reaches the listener on the main thread in the next frame (through
// MainThreadQueue), as a real network's answer would arrive later. So busy popups close and
// the logged-in screens can be tried. The "/me" graph request is answered without a picture.
// The login and its permissions are kept across runs in a small file (no token: there is none)
// in the writable folder; a missing, corrupt or unreadable file means logged out.
class DesktopSocialPlugin : public SocialPlugin {
public:
    static constexpr const char* LoginFileName = "desktop-social-login.json";

    // `loginFile` empty: the LoginFileName in the writable folder, looked up by init().
    explicit DesktopSocialPlugin(std::string loginFile = {});

    void init() override;
    bool isLoggedIn() const override;
    void login() override;
    void logout() override;
    std::vector<std::string> getPermissionList() const override;
    void requestPublishPermissions(const std::vector<std::string>& permissions) override;
    void api(const std::string& path, const std::string& method,
             const std::map<std::string, std::string>& params, const std::string& tag) override;
    void share(const ShareInfo& info) override;
    void dialog(const ShareInfo& info) override;
    bool canPresentWithApp(const ShareInfo& info) const override;
    void inviteFriends(const std::string& appLink, const std::string& previewImageUrl) override;
    void setListener(SocialListener* listener) override;

    // What the stand-in answers to a graph request for `path` ("/me": id and name, no picture).
    static std::string graphAnswer(const std::string& path);

private:
    template <class Fn>
    void deliver(Fn fn);
    // The login as the file holds it, and written back after each change (a folder that
    // cannot be written keeps it for this run only). Called with the mutex held.
    void loadLogin();
    void saveLogin() const;

    std::string _loginFile;

    mutable std::mutex _mutex;
    bool _loggedIn = false;
    std::vector<std::string> _permissions;
    // Shared with the queued deliveries, which may run after this plug-in was replaced.
    std::shared_ptr<ListenerSlot<SocialListener>> _listener;
};

} // namespace engine
