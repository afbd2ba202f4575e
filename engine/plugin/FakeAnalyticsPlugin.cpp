/*
 * Records each call with its value and calling thread, and answers a session start from scripted
 * data. The mutex guards the call list and the scripted info; the listener slot and the delivery
 * are used outside it.
 */
#include "engine/plugin/FakeAnalyticsPlugin.h"

namespace engine {

// Foreign-thread jobs use this object's listener slot, so they have to end before its members are
// destroyed.
FakeAnalyticsPlugin::~FakeAnalyticsPlugin()
{
    _delivery.waitForThreads();
}

void FakeAnalyticsPlugin::setSessionInfo(std::map<std::string, std::string> info)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _sessionInfo = std::move(info);
}

std::vector<FakeAnalyticsPlugin::Call> FakeAnalyticsPlugin::calls() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<std::string> FakeAnalyticsPlugin::events() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> out;
    for (const Call& c : _calls)
        if (c.op == "logEvent")
            out.push_back(c.value);
    return out;
}

void FakeAnalyticsPlugin::record(std::string op, std::string value)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back({std::move(op), std::move(value), std::this_thread::get_id()});
}

void FakeAnalyticsPlugin::init()
{
    record("init", "");
}

void FakeAnalyticsPlugin::setDebugLogEnabled(bool enabled)
{
    record("setDebugLogEnabled", enabled ? "true" : "false");
}

void FakeAnalyticsPlugin::setLogLevel(int level)
{
    record("setLogLevel", std::to_string(level));
}

void FakeAnalyticsPlugin::setListener(AnalyticsListener* listener)
{
    _listener.set(listener);
    record("setListener", listener ? "set" : "null");
}

void FakeAnalyticsPlugin::startSession()
{
    record("startSession", "");
    std::map<std::string, std::string> info;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Copied now, so a later setSessionInfo does not change an answer that is still held.
        info = _sessionInfo;
    }
    // Sent without the mutex: in Immediate mode the listener runs right here, and a logEvent from
    // it locks that mutex again.
    _delivery.deliver([this, info] {
        _listener.call([&info](AnalyticsListener& l) { l.onSessionCreated(info); });
    });
}

void FakeAnalyticsPlugin::logEvent(const std::string& name)
{
    record("logEvent", name);
}

} // namespace engine
