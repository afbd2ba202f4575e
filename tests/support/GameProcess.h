#pragma once

// The build's desktop game executable, run as a child process without a shell.
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

inline std::string gameBinary()
{
    return (std::filesystem::path(VELLUM_ASSET_DIR).parent_path() / "bin" / "game").string();
}

// Runs the game with the arguments, its output discarded; its exit status, or -1 when it did
// not start or did not end normally (within ten minutes).
inline int runGame(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{gameBinary()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t pid = ChildProcess::start(command, {});
    return pid > 0 ? ChildProcess::waitFor(pid, std::chrono::minutes(10)) : -1;
}
