/*
 * Logs vibrations, message boxes and page openings, and carries out the last two when desktop
 * services are on. A null `_opener` makes pages log-only and `_showMessageBoxes` does the same for
 * boxes; setUrlOpener changes only the first. One mutex guards the logs, both switches and the
 * last error.
 */
#include "engine/platform/Device.h"

#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/PlatformLog.h"

#include <SDL.h>

namespace engine {

Device* Device::getInstance()
{
    static Device instance;
    return &instance;
}

void Device::useDesktopServices()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _opener = std::make_unique<DesktopUrlOpener>();
    _showMessageBoxes = true;
}

void Device::useHeadlessServices()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _opener.reset();
    _showMessageBoxes = false;
}

void Device::vibrate(float seconds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _vibrations.push_back(seconds);
}

void Device::showMessageBox(const std::string& message, const std::string& title)
{
    bool show = false;
    {
        // The flag is copied together with the log entry, so a change of services after this point
        // does not affect this box.
        std::lock_guard<std::mutex> lock(_mutex);
        _messageBoxes.push_back({message, title});
        show = _showMessageBoxes;
    }
    // Modal: not under the lock, so other threads carry on meanwhile.
    if (show && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0) {
        std::lock_guard<std::mutex> lock(_mutex);
        _lastError = std::string("cannot show a message box: ") + SDL_GetError();
    }
}

bool Device::openUrl(const std::string& url)
{
    std::string failure;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _urls.push_back(url);
        // Headless, the log entry counts as success and the last error stays as it was.
        if (!_opener)
            return true;
        // The call runs under the lock, so setUrlOpener cannot destroy the opener in the middle of
        // it; other calls on the device wait until it returns.
        if (_opener->open(url)) {
            _lastError.clear();
            return true;
        }
        // A copy is kept for the log line, which is written after the lock is gone.
        _lastError = failure = _opener->errorText();
    }
    // The player tapped a link and nothing opened (a machine without a web opener, say): say so.
    PlatformLog::write(PlatformLog::Error, "engine", "cannot open the web page " + url + ": " + failure);
    return false;
}

void Device::setUrlOpener(std::unique_ptr<UrlOpener> opener)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _opener = std::move(opener);
}

std::vector<float> Device::vibrations() const
{
    // The log getters return copies, which stay valid while other threads add entries.
    std::lock_guard<std::mutex> lock(_mutex);
    return _vibrations;
}

std::vector<Device::MessageBoxCall> Device::messageBoxes() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _messageBoxes;
}

std::vector<std::string> Device::openedUrls() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _urls;
}

std::string Device::lastError() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lastError;
}

void Device::clearLog()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _vibrations.clear();
    _messageBoxes.clear();
    _urls.clear();
    _lastError.clear();
}

} // namespace engine
