/*
 * Matches recorded social requests with scripted answers, in whichever order the two arrive. Two
 * sets of queues, keyed by request kind, hold answers without a request and requests without an
 * answer; for one kind at most one of them is filled, and each is used oldest first. A matched
 * pair goes through answer to the delivery, and apply then updates the login state and calls the
 * listener. The mutex guards the state and queues and is released before a pair is delivered.
 */
#include "engine/plugin/FakeSocialPlugin.h"

#include <algorithm>

namespace engine {

FakeSocialPlugin::FakeSocialPlugin() = default;

// Jobs on foreign threads call apply on this object, so they are joined while its members still
// exist.
FakeSocialPlugin::~FakeSocialPlugin()
{
    _delivery.waitForThreads();
}

// If a request of this kind is already waiting, the oldest one gets the answer straight away;
// otherwise the answer is kept for the next request. With two logins waiting, one queued Login
// answer serves the first and leaves the second.
void FakeSocialPlugin::queueAnswer(SocialRequestKind kind, SocialAnswer ans)
{
    SocialRequest waiting;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto& queue = _waiting[kind];
        if (queue.empty()) {
            _answers[kind].push_back(std::move(ans));
            return;
        }
        waiting = queue.front();
        queue.pop_front();
    }
    // Outside the lock, because in Immediate mode this runs apply, which takes the mutex itself.
    answer(waiting, ans);
}

void FakeSocialPlugin::setLoggedIn(bool loggedIn)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _loggedIn = loggedIn;
}

void FakeSocialPlugin::setPermissions(std::vector<std::string> permissions)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _permissions = std::move(permissions);
}

void FakeSocialPlugin::setCanPresentWithApp(bool can)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _canPresent = can;
}

std::vector<SocialRequest> FakeSocialPlugin::requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::vector<SocialRequest> FakeSocialPlugin::requests(SocialRequestKind kind) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<SocialRequest> out;
    for (const SocialRequest& r : _requests)
        if (r.kind == kind)
            out.push_back(r);
    return out;
}

// Counts requests with no matching answer yet. A pair whose delivery is still held has left the
// waiting queue and is not included.
std::size_t FakeSocialPlugin::unansweredCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t n = 0;
    for (const auto& entry : _waiting)
        n += entry.second.size();
    return n;
}

void FakeSocialPlugin::request(SocialRequest req, bool answerable)
{
    // Taken here, on the caller's thread, since the answer may be delivered from another one.
    req.thread = std::this_thread::get_id();
    SocialAnswer ans;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Stored as a copy, because req is still needed below, either for the waiting queue or for
        // the answer.
        _requests.push_back(req);
        // Requests that get no answer are recorded but never wait, so they do not raise
        // unansweredCount.
        if (!answerable)
            return;
        auto& queue = _answers[req.kind];
        if (queue.empty()) {
            _waiting[req.kind].push_back(std::move(req));
            return;
        }
        ans = queue.front();
        queue.pop_front();
    }
    answer(req, ans);
}

void FakeSocialPlugin::answer(const SocialRequest& req, const SocialAnswer& ans)
{
    // The pair is captured by value: the job may run long after the caller's objects are gone.
    _delivery.deliver([this, req, ans] { apply(req, ans); });
}

void FakeSocialPlugin::apply(const SocialRequest& req, const SocialAnswer& ans)
{
    using Kind = SocialAnswer::Kind;
    // Any other kind, Cancel included, counts as failure. A cancelled login thus arrives as
    // onLogin(false, text), while shares and dialogs have their own cancel callback.
    const bool ok = ans.kind == Kind::Success || ans.kind == Kind::Json;
    {
        // The state changes when the answer is delivered, not when the request is made: in Held
        // mode isLoggedIn keeps its old value until the held answers run. The block ends before
        // the listener is called, so the listener can query the plug-in.
        std::lock_guard<std::mutex> lock(_mutex);
        if (req.kind == SocialRequestKind::Login && ok)
            _loggedIn = true;
        if (req.kind == SocialRequestKind::PublishPermissions && ok)
            for (const std::string& p : req.permissions)
                if (std::find(_permissions.begin(), _permissions.end(), p) == _permissions.end())
                    _permissions.push_back(p);
    }
    _listener.call([&](SocialListener& l) {
        switch (req.kind) {
        case SocialRequestKind::Login:
            l.onLogin(ok, ans.text);
            break;
        case SocialRequestKind::PublishPermissions:
            l.onPermission(ok, ans.text);
            break;
        case SocialRequestKind::Api:
            // The outcome is not passed on here; the listener gets only the tag and the text, even
            // for a failure.
            l.onAPI(req.tag, ans.text);
            break;
        case SocialRequestKind::Share:
        case SocialRequestKind::Dialog:
            if (ans.kind == Kind::Cancel)
                l.onSharedCancel();
            else if (ok)
                l.onSharedSuccess(ans.text);
            else
                l.onSharedFailed(ans.text);
            break;
        case SocialRequestKind::InviteFriends:
            l.onInviteFriendsResult(ok, ans.text);
            break;
        case SocialRequestKind::Init:
        case SocialRequestKind::Logout:
            break;
        }
    });
}

void FakeSocialPlugin::init()
{
    request(SocialRequest(SocialRequestKind::Init), false);
}

bool FakeSocialPlugin::isLoggedIn() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _loggedIn;
}

void FakeSocialPlugin::login()
{
    request(SocialRequest(SocialRequestKind::Login), true);
}

void FakeSocialPlugin::logout()
{
    {
        // Logging out needs no scripted answer, so the state is cleared at once, before the
        // request is recorded.
        std::lock_guard<std::mutex> lock(_mutex);
        _loggedIn = false;
        _permissions.clear();
    }
    request(SocialRequest(SocialRequestKind::Logout), false);
}

std::vector<std::string> FakeSocialPlugin::getPermissionList() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _permissions;
}

void FakeSocialPlugin::requestPublishPermissions(const std::vector<std::string>& permissions)
{
    SocialRequest req(SocialRequestKind::PublishPermissions);
    req.permissions = permissions;
    request(std::move(req), true);
}

void FakeSocialPlugin::api(const std::string& path, const std::string& method,
                           const std::map<std::string, std::string>& params, const std::string& tag)
{
    SocialRequest req(SocialRequestKind::Api);
    req.path = path;
    req.method = method;
    req.params = params;
    req.tag = tag;
    request(std::move(req), true);
}

void FakeSocialPlugin::share(const ShareInfo& info)
{
    SocialRequest req(SocialRequestKind::Share);
    req.share = info;
    request(std::move(req), true);
}

void FakeSocialPlugin::dialog(const ShareInfo& info)
{
    SocialRequest req(SocialRequestKind::Dialog);
    req.share = info;
    request(std::move(req), true);
}

bool FakeSocialPlugin::canPresentWithApp(const ShareInfo& /*info*/) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _canPresent;
}

void FakeSocialPlugin::inviteFriends(const std::string& appLink, const std::string& previewImageUrl)
{
    SocialRequest req(SocialRequestKind::InviteFriends);
    req.appLink = appLink;
    req.previewImageUrl = previewImageUrl;
    request(std::move(req), true);
}

void FakeSocialPlugin::setListener(SocialListener* listener)
{
    _listener.set(listener);
}

} // namespace engine
