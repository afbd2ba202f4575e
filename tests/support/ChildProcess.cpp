/*
 * Starts child programs with posix_spawn and collects their exit status by polling. The process id
 * from start is what waitFor and running take, and whichever of these sees the child's end also
 * reaps it.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

pid_t ChildProcess::start(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
                          const std::string& output)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        // Compares names up to and including the equals sign, so "A=1" replaces an inherited "A=0"
        // but not "AB=0".
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced)
            environment.push_back(text);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    // These pointers lead into the strings of `arguments` and `environment`, which must stay
    // unchanged until the spawn. Both lists end in a null pointer.
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Error output joins standard output, so the file has to be opened first.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

int ChildProcess::waitFor(pid_t pid, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The second wait blocks until the killed child is reaped, so no zombie remains.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

bool ChildProcess::running(pid_t pid)
{
    int status = 0;
    // Zero means the child has not ended; an ended child is reaped and its status dropped.
    return waitpid(pid, &status, WNOHANG) == 0;
}
