#pragma once

#include <map>
#include <string>

namespace engine {

// Notification of the analytics plug-in; it may arrive on any thread.
class AnalyticsListener {
public:
    virtual ~AnalyticsListener() = default;

    // The session started; info holds what the service said about it (e.g. "sessionId").
    virtual void onSessionCreated(const std::map<std::string, std::string>& /*info*/) {}
};

} // namespace engine
