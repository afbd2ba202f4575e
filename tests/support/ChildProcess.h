#pragma once
// Programs the tests run beside the game (an X server, xdotool) and the game itself,
// started without a shell.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ChildProcess {

// Starts a program with extra environment entries (each "NAME=value" replaces the inherited
// one), its output to `output` (appended); its process id, or -1 when it could not be started.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
            const std::string& output = "/dev/null");

// Exit status of the child, or -1 when it did not end normally within the time (it is then
// killed).
int waitFor(pid_t pid, std::chrono::milliseconds limit);

// Whether the child is still running (false once it has ended and been reaped).
bool running(pid_t pid);

} // namespace ChildProcess
