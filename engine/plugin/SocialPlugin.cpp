#include "engine/plugin/SocialPlugin.h"

#include "engine/plugin/DesktopSocialPlugin.h"

#include <mutex>

namespace engine {

namespace {

std::mutex& slotMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<SocialPlugin>& slot()
{
    static std::unique_ptr<SocialPlugin> plugin;
    return plugin;
}

} // namespace

SocialPlugin* SocialPlugin::getInstance()
{
    std::lock_guard<std::mutex> lock(slotMutex());
    if (!slot())
        slot() = std::make_unique<DesktopSocialPlugin>();
    return slot().get();
}

// Installing happens at start-up or in tests, while nothing else holds the old plug-in.
SocialPlugin* SocialPlugin::install(std::unique_ptr<SocialPlugin> plugin)
{
    std::lock_guard<std::mutex> lock(slotMutex());
    slot() = plugin ? std::move(plugin) : std::make_unique<DesktopSocialPlugin>();
    return slot().get();
}

} // namespace engine
