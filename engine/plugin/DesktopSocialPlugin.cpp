#include "engine/plugin/DesktopSocialPlugin.h"

#include "engine/platform/MainThreadQueue.h"

#include <algorithm>

namespace engine {

DesktopSocialPlugin::DesktopSocialPlugin()
    : _listener(std::make_shared<ListenerSlot<SocialListener>>())
{
}

template <class Fn>
void DesktopSocialPlugin::deliver(Fn fn)
{
    std::shared_ptr<ListenerSlot<SocialListener>> slot = _listener;
    MainThreadQueue::getInstance()->post([slot, fn]() { slot->call(fn); });
}

void DesktopSocialPlugin::init() {}

bool DesktopSocialPlugin::isLoggedIn() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _loggedIn;
}

void DesktopSocialPlugin::login()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _loggedIn = true;
        if (std::find(_permissions.begin(), _permissions.end(), "public_profile") == _permissions.end())
            _permissions.push_back("public_profile");
    }
    deliver([](SocialListener& l) { l.onLogin(true, "Logged in (desktop stand-in)"); });
}

void DesktopSocialPlugin::logout()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _loggedIn = false;
    _permissions.clear();
}

std::vector<std::string> DesktopSocialPlugin::getPermissionList() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _permissions;
}

void DesktopSocialPlugin::requestPublishPermissions(const std::vector<std::string>& permissions)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const std::string& p : permissions)
            if (std::find(_permissions.begin(), _permissions.end(), p) == _permissions.end())
                _permissions.push_back(p);
    }
    deliver([](SocialListener& l) { l.onPermission(true, "Permissions granted (desktop stand-in)"); });
}

std::string DesktopSocialPlugin::graphAnswer(const std::string& path)
{
    if (path == "/me")
        return R"({"id":"0","name":"Desktop Player"})";
    return "{}";
}

void DesktopSocialPlugin::api(const std::string& path, const std::string& /*method*/,
                              const std::map<std::string, std::string>& /*params*/, const std::string& tag)
{
    const std::string json = graphAnswer(path);
    deliver([tag, json](SocialListener& l) { l.onAPI(tag, json); });
}

void DesktopSocialPlugin::share(const ShareInfo& /*info*/)
{
    deliver([](SocialListener& l) { l.onSharedSuccess("Shared (desktop stand-in)"); });
}

void DesktopSocialPlugin::dialog(const ShareInfo& info)
{
    share(info);
}

bool DesktopSocialPlugin::canPresentWithApp(const ShareInfo& /*info*/) const
{
    return false;
}

void DesktopSocialPlugin::inviteFriends(const std::string& /*appLink*/, const std::string& /*previewImageUrl*/)
{
    deliver([](SocialListener& l) { l.onInviteFriendsResult(true, "Invitations sent (desktop stand-in)"); });
}

void DesktopSocialPlugin::setListener(SocialListener* listener)
{
    _listener->set(listener);
}

} // namespace engine
