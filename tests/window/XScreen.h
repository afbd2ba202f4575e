#pragma once
// The few X calls the window tests need, kept apart because Xlib's macros clash with GoogleTest.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace XScreen {

// What the X server shows, one 0xRRGGBB value a pixel, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Whether an X server answers on the display.
bool reachable(const std::string& displayName);

// The number of windows shown on the display's screen (mapped top-level windows).
int shownWindows(const std::string& displayName);

// What the X server shows; empty when nothing could be grabbed.
Picture grab(const std::string& displayName);

// The picture saved as a PNG; the number of distinct colours in it (counted up to 64), or -1
// when it is empty or could not be saved.
int save(const Picture& picture, const std::filesystem::path& file);

// What the X server shows, saved as a PNG; the colours as save() counts them.
int saveScreenshot(const std::string& displayName, const std::filesystem::path& file);

// The share of pixels (0 to 1) that two pictures of one size have alike; 0 for other sizes.
double likeness(const Picture& one, const Picture& other);

} // namespace XScreen
