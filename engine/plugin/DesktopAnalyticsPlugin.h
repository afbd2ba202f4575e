#pragma once

#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/ListenerSlot.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {

// Analytics for the desktop: the session start and every event are appended as one JSON
// object per line to "analytics.jsonl" in the writable folder, e.g.
//   {"time":"2024-05-01T10:00:00Z","type":"event","name":"GameOpened"}
// The session-created notification reaches the listener on the main thread in the next
// frame. A file that cannot be written loses the line and leaves the reason in lastError().
class DesktopAnalyticsPlugin : public AnalyticsPlugin {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // folder: where the file goes; empty means the file utilities' writable folder at the
    // time of each write.
    explicit DesktopAnalyticsPlugin(std::string folder = std::string());

    void init() override;
    void setDebugLogEnabled(bool enabled) override;
    void setLogLevel(int level) override;
    void setListener(AnalyticsListener* listener) override;
    void startSession() override;
    void logEvent(const std::string& name) override;

    std::string filePath() const;
    std::string lastError() const;

private:
    void appendLine(const std::string& type, const std::string& key, const std::string& value);

    mutable std::mutex _mutex;
    std::string _folder;
    std::string _lastError;
    int _sessions = 0;
    std::shared_ptr<ListenerSlot<AnalyticsListener>> _listener;
};

} // namespace engine
