#pragma once

#include "engine/platform/UrlOpener.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The phone's services the game uses: vibration, the system message box and opening a web
// page. Every call is kept in a log that tests read. Headless (the default) only keeps the
// log; desktop services also show message boxes (SDL) and open pages with xdg-open. A
// desktop has no vibration motor, so vibrating is only logged everywhere here.
// Safe from any thread.
class Device {
public:
    struct MessageBoxCall {
        std::string message;
        std::string title;
    };

    static Device* getInstance();

    void useDesktopServices();
    void useHeadlessServices();

    void vibrate(float seconds);
    void showMessageBox(const std::string& message, const std::string& title);
    // True when the address was handed to the opener (always, headless).
    bool openUrl(const std::string& url);

    // Replaces the opener; null means headless (log only).
    void setUrlOpener(std::unique_ptr<UrlOpener> opener);

    std::vector<float> vibrations() const;
    std::vector<MessageBoxCall> messageBoxes() const;
    std::vector<std::string> openedUrls() const;
    std::string lastError() const;
    void clearLog();

private:
    Device() = default;

    mutable std::mutex _mutex;
    std::unique_ptr<UrlOpener> _opener;
    bool _showMessageBoxes = false;
    std::vector<float> _vibrations;
    std::vector<MessageBoxCall> _messageBoxes;
    std::vector<std::string> _urls;
    std::string _lastError;
};

} // namespace engine
