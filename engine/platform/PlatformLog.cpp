/*
 * Sends each log line to the installed sink if there is one, else to the platform's own log. One
 * mutex covers both the sink and the output, so lines from different threads don't mix.
 */
#include "engine/platform/PlatformLog.h"

#include <cstdio>
#include <mutex>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

std::mutex& sinkMutex()
{
    // Built on first use, so logging also works while other files' statics are being constructed.
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string&)>& sink()
{
    static std::function<void(const std::string&)> fn;
    return fn;
}

char priorityLetter(int priority)
{
    switch (priority) {
    case PlatformLog::Verbose: return 'V';
    case PlatformLog::Debug: return 'D';
    case PlatformLog::Info: return 'I';
    case PlatformLog::Warn: return 'W';
    case PlatformLog::Error: return 'E';
    case PlatformLog::Fatal: return 'F';
    default: return '?';
    }
}

} // namespace

std::string PlatformLog::formatLine(int priority, const std::string& tag, const std::string& text)
{
    return std::string(1, priorityLetter(priority)) + "/" + tag + ": " + text;
}

void PlatformLog::write(int priority, const std::string& tag, const std::string& text)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        // Runs with the mutex held, so a sink must not call write or setSink. The line it gets has
        // no newline.
        sink()(formatLine(priority, tag, text));
        return;
    }
#ifdef __ANDROID__
    // Priority and tag go separately here, so the text carries no letter prefix.
    __android_log_write(priority, tag.c_str(), text.c_str());
#else
    const std::string line = formatLine(priority, tag, text) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
#endif
}

void PlatformLog::setSink(std::function<void(const std::string& line)> fn)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(fn);
}

} // namespace engine
