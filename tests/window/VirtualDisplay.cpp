#include "tests/window/VirtualDisplay.h"

#include "tests/support/ChildProcess.h"
#include "tests/window/XScreen.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

bool VirtualDisplay::installed() { return fs::exists(Server); }

VirtualDisplay::VirtualDisplay()
{
    if (!installed())
        return;
    // Tests run side by side (ctest -j): each takes its own number, so each has its own server.
    for (int number = 90 + getpid() % 150; number < 250 && _pid <= 0; ++number) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        const std::string name = ":" + std::to_string(number);
        const pid_t pid = ChildProcess::start({Server, name, "-screen", "0", "960x640x24", "-nolisten", "tcp"}, {});
        if (pid <= 0)
            return;
        for (int attempt = 0; attempt < 100 && ChildProcess::running(pid); ++attempt) {
            if (XScreen::reachable(name)) {
                _pid = pid;
                _name = name;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

VirtualDisplay::~VirtualDisplay()
{
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        ChildProcess::waitFor(_pid, std::chrono::seconds(5));
    }
}
