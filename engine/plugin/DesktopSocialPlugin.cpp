/*
 * Plays a social network locally: requests change a small login state, save it where needed, and
 * queue a success answer for the listener. The state is the logged-in flag and the permission
 * list, both guarded by the mutex and mirrored in a JSON file. Call init before the other requests
 * when no file path was given, because until then saveLogin has nowhere to write. Answers travel
 * through deliver, which posts them to the main-thread queue.
 */
#include "engine/plugin/DesktopSocialPlugin.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

DesktopSocialPlugin::DesktopSocialPlugin(std::string loginFile)
    : _loginFile(std::move(loginFile))
    , _listener(std::make_shared<ListenerSlot<SocialListener>>())
{
}

// Starts from the logged-out state, so each early return below leaves exactly that, whatever was
// in memory before.
void DesktopSocialPlugin::loadLogin()
{
    _loggedIn = false;
    _permissions.clear();
    std::ifstream file(_loginFile, std::ios::binary);
    if (!file)
        return;
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document saved;
    saved.Parse(text.str().c_str());
    if (saved.HasParseError() || !saved.IsObject() || !saved.HasMember("loggedIn") || !saved["loggedIn"].IsBool())
        return;
    _loggedIn = saved["loggedIn"].GetBool();
    // Permissions count only together with a login, and entries that are not strings are skipped:
    // ["a", 3] loads just "a".
    if (_loggedIn && saved.HasMember("permissions") && saved["permissions"].IsArray()) {
        for (const auto& permission : saved["permissions"].GetArray())
            if (permission.IsString())
                _permissions.emplace_back(permission.GetString());
    }
}

void DesktopSocialPlugin::saveLogin() const
{
    if (_loginFile.empty())
        return; // not started yet: nowhere to keep it
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("loggedIn");
    writer.Bool(_loggedIn);
    writer.Key("permissions");
    writer.StartArray();
    for (const std::string& permission : _permissions)
        writer.String(permission.c_str());
    writer.EndArray();
    writer.EndObject();
    // Written beside and then moved over, so a failed write never leaves half a file.
    const std::string partial = _loginFile + ".new";
    {
        // The enclosing block closes this stream before the rename. If opening, writing or
        // flushing fails, the function returns early and the previous login file stays in place.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file || !(file << text.GetString()) || !file.flush())
            return;
    }
    std::rename(partial.c_str(), _loginFile.c_str());
}

template <class Fn>
void DesktopSocialPlugin::deliver(Fn fn)
{
    // The job captures this copy of the pointer instead of the plug-in, which keeps the slot alive
    // until the job has run.
    std::shared_ptr<ListenerSlot<SocialListener>> slot = _listener;
    MainThreadQueue::getInstance()->post([slot, fn]() { slot->call(fn); });
}

void DesktopSocialPlugin::init()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A path from the constructor wins over the default. Calling init again rereads the same file
    // and replaces the state in memory.
    if (_loginFile.empty())
        _loginFile = FileUtils::getInstance()->writableFolder() + LoginFileName;
    loadLogin();
}

bool DesktopSocialPlugin::isLoggedIn() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _loggedIn;
}

void DesktopSocialPlugin::login()
{
    {
        // State and file are updated before the answer is queued, so a listener that checks
        // isLoggedIn in onLogin sees the new state unless a logout came in between.
        std::lock_guard<std::mutex> lock(_mutex);
        _loggedIn = true;
        if (std::find(_permissions.begin(), _permissions.end(), "public_profile") == _permissions.end())
            _permissions.push_back("public_profile");
        saveLogin();
    }
    deliver([](SocialListener& l) { l.onLogin(true, "Logged in (desktop stand-in)"); });
}

// Takes effect at once and queues no answer, unlike login; the permissions go with the login.
void DesktopSocialPlugin::logout()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _loggedIn = false;
    _permissions.clear();
    saveLogin();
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
        // The list is searched again for each entry, so a name repeated within one request is
        // added once too: ["a", "a"] adds a single "a".
        for (const std::string& p : permissions)
            if (std::find(_permissions.begin(), _permissions.end(), p) == _permissions.end())
                _permissions.push_back(p);
        saveLogin();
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
    // Both strings are captured by value, since the caller's tag may be gone when the job runs.
    deliver([tag, json](SocialListener& l) { l.onAPI(tag, json); });
}

void DesktopSocialPlugin::share(const ShareInfo& /*info*/)
{
    deliver([](SocialListener& l) { l.onSharedSuccess("Shared (desktop stand-in)"); });
}

void DesktopSocialPlugin::dialog(const ShareInfo& info)
{
    // A dialog therefore ends in onSharedSuccess with the same text as a share.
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
