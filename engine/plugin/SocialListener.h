#pragma once

#include "engine/plugin/SocialRecords.h"

#include <string>

namespace engine {

// Results of the social plug-in's requests. They may arrive on any thread; a listener that
// touches nodes hands them to the main thread first (MainThreadQueue). Every operation does
// nothing unless overridden.
class SocialListener {
public:
    virtual ~SocialListener() = default;

    virtual void onLogin(bool /*isLoggedIn*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*jsonData*/) {}
    virtual void onPermission(bool /*isLoggedIn*/, const std::string& /*message*/) {}
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onRequestInvitableFriends(const InvitableFriends& /*friends*/) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onGetUserInfo(const GraphUser& /*user*/) {}
};

} // namespace engine
