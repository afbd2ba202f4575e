#pragma once

#include <functional>
#include <string>

namespace engine {

// Captures the next frame as drawn into a PNG file (relative names go into the writable
// folder) and reports, on the main thread in a later frame, whether it worked and the file's
// full path. The completion comes even when its requester has gone meanwhile.
class ScreenCapture {
public:
    static void captureScreen(const std::function<void(bool succeeded, const std::string& fullPath)>& afterCaptured,
                              const std::string& fileName);
};

} // namespace engine
