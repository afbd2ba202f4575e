#pragma once

#include "engine/plugin/AnalyticsListener.h"

#include <memory>
#include <string>

namespace engine {

// The analytics side of the plug-in package: a session and named events.
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    // The plug-in in use: the desktop stand-in unless another was installed.
    static AnalyticsPlugin* getInstance();
    // Installs an implementation and returns it; null reinstalls a fresh desktop stand-in.
    static AnalyticsPlugin* install(std::unique_ptr<AnalyticsPlugin> plugin);

    virtual void init() = 0;
    virtual void setDebugLogEnabled(bool enabled) = 0;
    virtual void setLogLevel(int level) = 0;
    // The listener is not owned; a later one replaces it, null silences it.
    virtual void setListener(AnalyticsListener* listener) = 0;
    // Result: AnalyticsListener::onSessionCreated.
    virtual void startSession() = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace engine
