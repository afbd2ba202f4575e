#pragma once

#include "engine/plugin/FakeDelivery.h"
#include "engine/plugin/ListenerSlot.h"
#include "engine/plugin/SocialPlugin.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// The requests of the social plug-in, as the fake records them.
enum class SocialRequestKind { Init, Login, Logout, PublishPermissions, Api, Share, Dialog, InviteFriends };

struct SocialRequest {
    explicit SocialRequest(SocialRequestKind k = SocialRequestKind::Init) : kind(k) {}

    SocialRequestKind kind;
    std::vector<std::string> permissions;       // PublishPermissions
    std::string path, method, tag;              // Api
    std::map<std::string, std::string> params;  // Api
    ShareInfo share;                            // Share, Dialog
    std::string appLink, previewImageUrl;       // InviteFriends
    std::thread::id thread;
};

// A scripted result for the next request of a kind.
struct SocialAnswer {
    enum class Kind { Success, Failure, Cancel, Json };
    Kind kind = Kind::Success;
    std::string text; // message, or the JSON of a graph answer

    static SocialAnswer success(std::string message = std::string()) { return {Kind::Success, std::move(message)}; }
    static SocialAnswer failure(std::string message) { return {Kind::Failure, std::move(message)}; }
    static SocialAnswer cancel() { return {Kind::Cancel, std::string()}; }
    static SocialAnswer json(std::string json) { return {Kind::Json, std::move(json)}; }
};

// Social plug-in for tests. Records every request; answers each answerable request
// (login, permissions, graph, share, dialog, invite) with the next answer queued for its
// kind, whichever of the two comes first. A request without an answer stays unanswered,
// like a network that never replies. Answers reach the listener set at delivery time, in
// the DeliveryMode chosen: at once, held until the test releases them (e.g. after the
// listening popup closed) or from a foreign thread.
//
// Answer to listener call: login success/json -> onLogin(true), failure/cancel ->
// onLogin(false); permissions -> onPermission(ok); graph -> onAPI(tag, text); share and
// dialog -> onSharedSuccess / onSharedFailed / onSharedCancel; invite -> onInviteFriendsResult.
// A successful login logs the fake in; granted permissions join the permission list.
class FakeSocialPlugin : public SocialPlugin {
public:
    FakeSocialPlugin();
    ~FakeSocialPlugin() override;

    // Script.
    void queueAnswer(SocialRequestKind kind, SocialAnswer answer);
    void setDeliveryMode(DeliveryMode mode) { _delivery.setMode(mode); }
    void setLoggedIn(bool loggedIn);
    void setPermissions(std::vector<std::string> permissions);
    void setCanPresentWithApp(bool can);

    // Observation and control.
    std::vector<SocialRequest> requests() const;
    std::vector<SocialRequest> requests(SocialRequestKind kind) const;
    std::size_t unansweredCount() const;
    SocialListener* listener() const { return _listener.get(); }
    std::size_t deliverHeld() { return _delivery.deliverHeld(); }
    std::size_t deliverHeldFromOtherThread() { return _delivery.deliverHeldFromOtherThread(); }
    std::size_t heldCount() const { return _delivery.heldCount(); }
    void waitForDeliveries() { _delivery.waitForThreads(); }

    // SocialPlugin.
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

private:
    void request(SocialRequest req, bool answerable);
    void answer(const SocialRequest& req, const SocialAnswer& ans);
    void apply(const SocialRequest& req, const SocialAnswer& ans);

    mutable std::mutex _mutex;
    std::vector<SocialRequest> _requests;
    std::map<SocialRequestKind, std::deque<SocialAnswer>> _answers;
    std::map<SocialRequestKind, std::deque<SocialRequest>> _waiting;
    bool _loggedIn = false;
    bool _canPresent = false;
    std::vector<std::string> _permissions;
    ListenerSlot<SocialListener> _listener;
    FakeDelivery _delivery; // last: its threads are joined before the rest goes
};

} // namespace engine
