#pragma once
// An X server (Xvfb) of the window's size on a free display number, ended with the object.

#include <string>
#include <sys/types.h>

class VirtualDisplay {
public:
    static constexpr const char* Server = "/usr/bin/Xvfb";

    // Whether this machine has the X server at all (the window tests skip only without it).
    static bool installed();

    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return _pid > 0; }
    // ":<number>", for DISPLAY.
    const std::string& name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};
