#pragma once

#include <string>

// The desktop game's command line.
//   --headless       no window and no sound device
//   --frames N       run N frames, then end as the app ends
//   --data-dir DIR   the writable folder (default: a folder for the game under the XDG data home)
struct DesktopOptions {
    bool headless = false;
    long frames = -1; // -1: until the game ends
    std::string dataDir;
    bool help = false;
    std::string error; // set when the command line is wrong

    static DesktopOptions parse(int argc, char** argv);
    static std::string usage();
};
