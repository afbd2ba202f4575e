#include "engine/plugin/AnalyticsPlugin.h"

#include "engine/plugin/DesktopAnalyticsPlugin.h"

#include <mutex>

namespace engine {

namespace {

std::mutex& slotMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<AnalyticsPlugin>& slot()
{
    static std::unique_ptr<AnalyticsPlugin> plugin;
    return plugin;
}

} // namespace

AnalyticsPlugin* AnalyticsPlugin::getInstance()
{
    std::lock_guard<std::mutex> lock(slotMutex());
    if (!slot())
        slot() = std::make_unique<DesktopAnalyticsPlugin>();
    return slot().get();
}

// Installing happens at start-up or in tests, while nothing else holds the old plug-in.
AnalyticsPlugin* AnalyticsPlugin::install(std::unique_ptr<AnalyticsPlugin> plugin)
{
    std::lock_guard<std::mutex> lock(slotMutex());
    slot() = plugin ? std::move(plugin) : std::make_unique<DesktopAnalyticsPlugin>();
    return slot().get();
}

} // namespace engine
