#include "tests/window/VirtualDisplay.h"

#include "tests/support/ChildProcess.h"
#include "tests/window/XScreen.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The display number the server writes to the pipe once it listens, or -1.
int readDisplayNumber(int from, pid_t server)
{
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until && ChildProcess::running(server)) {
        pollfd ready{from, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[16];
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.find('\n') != std::string::npos)
            break;
    }
    try {
        return text.find('\n') != std::string::npos ? std::stoi(text) : -1;
    } catch (...) {
        return -1;
    }
}

} // namespace

bool VirtualDisplay::installed() { return fs::exists(Server); }

VirtualDisplay::VirtualDisplay()
{
    if (!installed())
        return;
    // Tests run side by side (ctest -j). The server picks a free display number itself and
    // tells it once it listens: a number chosen here could be taken by another test's server
    // between the check and the start, and two games on one display take each other's focus.
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return;
    fcntl(channel[1], F_SETFD, 0); // the server's end only
    const pid_t pid = ChildProcess::start(
        {Server, "-displayfd", std::to_string(channel[1]), "-screen", "0", "960x640x24", "-nolisten", "tcp"}, {});
    close(channel[1]);
    const int number = pid > 0 ? readDisplayNumber(channel[0], pid) : -1;
    close(channel[0]);
    if (pid <= 0)
        return;
    const std::string name = ":" + std::to_string(number);
    if (number >= 0 && XScreen::reachable(name)) {
        _pid = pid;
        _name = name;
        return;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

VirtualDisplay::~VirtualDisplay()
{
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        ChildProcess::waitFor(_pid, std::chrono::seconds(5));
    }
}
