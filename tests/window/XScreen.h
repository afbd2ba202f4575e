#pragma once
// The few X calls the window test needs, kept apart because Xlib's macros clash with GoogleTest.

#include <filesystem>
#include <string>

namespace XScreen {

// Whether an X server answers on the display.
bool reachable(const std::string& displayName);

// What the X server shows, saved as a PNG; the number of distinct colours in it (counted up
// to 64), or -1 when nothing could be grabbed or saved.
int saveScreenshot(const std::string& displayName, const std::filesystem::path& file);

} // namespace XScreen
