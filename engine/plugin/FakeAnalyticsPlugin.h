#pragma once

#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/FakeDelivery.h"
#include "engine/plugin/ListenerSlot.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Analytics plug-in for tests: records every call; a session start sends onSessionCreated
// with the scripted info, in the chosen DeliveryMode.
class FakeAnalyticsPlugin : public AnalyticsPlugin {
public:
    struct Call {
        std::string op;    // "init", "setDebugLogEnabled", "setLogLevel", "setListener", "startSession", "logEvent"
        std::string value; // event name, "true"/"false", the level
        std::thread::id thread;
    };

    ~FakeAnalyticsPlugin() override;

    void setDeliveryMode(DeliveryMode mode) { _delivery.setMode(mode); }
    void setSessionInfo(std::map<std::string, std::string> info);
    std::vector<Call> calls() const;
    std::vector<std::string> events() const; // names logged, in order
    std::size_t deliverHeld() { return _delivery.deliverHeld(); }
    void waitForDeliveries() { _delivery.waitForThreads(); }

    void init() override;
    void setDebugLogEnabled(bool enabled) override;
    void setLogLevel(int level) override;
    void setListener(AnalyticsListener* listener) override;
    void startSession() override;
    void logEvent(const std::string& name) override;

private:
    void record(std::string op, std::string value);

    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    std::map<std::string, std::string> _sessionInfo{{"sessionId", "fake-session"}};
    ListenerSlot<AnalyticsListener> _listener;
    FakeDelivery _delivery; // last: joined first
};

} // namespace engine
