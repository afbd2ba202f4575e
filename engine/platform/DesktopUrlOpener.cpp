#include "engine/platform/DesktopUrlOpener.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

// Runs in a forked child of a threaded process: only plain system calls from here on.
[[noreturn]] void reportAndExit(int fd, int error, int status)
{
    ssize_t ignored = write(fd, &error, sizeof error);
    (void)ignored;
    _exit(status);
}

} // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program)
    : _program(std::move(program))
{
}

std::string DesktopUrlOpener::errorText() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _error;
}

bool DesktopUrlOpener::open(const std::string& url)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (url.empty()) {
        _error = "empty web address";
        return false;
    }
    if (url[0] == '-') {
        _error = "refused a web address starting with \"-\": " + url;
        return false;
    }

    // Everything the child needs is prepared before fork().
    std::string program = _program;
    std::string argument = url;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};

    // The pipe tells us whether exec worked: it closes on a successful exec (O_CLOEXEC) and
    // carries errno otherwise.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        _error = std::string("cannot start the opener: ") + std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        _error = std::string("cannot start the opener: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        const pid_t grandchild = fork();
        if (grandchild < 0)
            reportAndExit(fds[1], errno, 1);
        if (grandchild > 0)
            _exit(0);
        setsid();
        execvp(argv[0], argv.data());
        reportAndExit(fds[1], errno, 127);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(fds[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(fds[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        _error = "cannot run " + _program + ": " + std::strerror(execError);
        return false;
    }
    _error.clear();
    return true;
}

} // namespace engine
