/*
 * Appends session starts and named events to a text file as JSON lines, and tells the listener
 * about a session start later, through the main-thread queue. Both requests go through appendLine,
 * which builds the whole line in memory before it opens the file. One mutex guards the folder, the
 * last error, the session counter and the file write, while the listener lives in a separate
 * shared slot.
 */
#include "engine/plugin/DesktopAnalyticsPlugin.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

namespace engine {

namespace {

std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    // The formatted time takes 20 characters plus the terminator, so it fits for four-digit years.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

} // namespace

DesktopAnalyticsPlugin::DesktopAnalyticsPlugin(std::string folder)
    : _folder(std::move(folder))
    , _listener(std::make_shared<ListenerSlot<AnalyticsListener>>())
{
}

void DesktopAnalyticsPlugin::init() {}
void DesktopAnalyticsPlugin::setDebugLogEnabled(bool /*enabled*/) {}
void DesktopAnalyticsPlugin::setLogLevel(int /*level*/) {}

void DesktopAnalyticsPlugin::setListener(AnalyticsListener* listener)
{
    _listener->set(listener);
}

std::string DesktopAnalyticsPlugin::filePath() const
{
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        folder = _folder;
    }
    if (folder.empty())
        folder = FileUtils::getInstance()->writableFolder();
    // "/tmp/a" and "/tmp/a/" both give "/tmp/a/analytics.jsonl"; an empty folder gives the bare
    // file name, relative to the working directory.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + FileName;
}

std::string DesktopAnalyticsPlugin::lastError() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lastError;
}

void DesktopAnalyticsPlugin::appendLine(const std::string& type, const std::string& key, const std::string& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("time");
    writer.String(utcNow().c_str());
    writer.Key("type");
    writer.String(type.c_str());
    writer.Key(key.c_str());
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    writer.EndObject();

    // filePath locks the same non-recursive mutex, so it has to finish before the lock below is
    // taken.
    const std::string path = filePath();
    std::lock_guard<std::mutex> lock(_mutex);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out)
        out << buffer.GetString() << '\n';
    if (!out) {
        _lastError = "Cannot write analytics file " + path + ": " + std::strerror(errno);
        return;
    }
    _lastError.clear();
}

void DesktopAnalyticsPlugin::startSession()
{
    std::string id;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Incremented under the lock, so the ids of one object run "desktop-1", "desktop-2" and
        // are not shared between threads.
        id = "desktop-" + std::to_string(++_sessions);
    }
    appendLine("session", "sessionId", id);
    // The queued job holds the slot and not this object, so it can run after the plug-in is gone.
    std::shared_ptr<ListenerSlot<AnalyticsListener>> slot = _listener;
    MainThreadQueue::getInstance()->post([slot, id]() {
        slot->call([&id](AnalyticsListener& l) { l.onSessionCreated({{"sessionId", id}}); });
    });
}

void DesktopAnalyticsPlugin::logEvent(const std::string& name)
{
    appendLine("event", "name", name);
}

} // namespace engine
