/*
 * Keeps the last reported message and the quiet flag in one process-wide object, with a mutex held
 * around each access.
 */
#include "engine/scene/AssetErrors.h"

#include <cstdio>

namespace engine {

AssetErrors* AssetErrors::getInstance()
{
    static AssetErrors instance;
    return &instance;
}

void AssetErrors::report(const std::string& message)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _last = message;
    // Quiet mode silences stderr only; the message is already stored for last().
    if (!_quiet)
        std::fprintf(stderr, "engine: %s\n", message.c_str());
}

std::string AssetErrors::last() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _last;
}

void AssetErrors::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _last.clear();
}

void AssetErrors::setQuiet(bool quiet)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _quiet = quiet;
}

} // namespace engine
