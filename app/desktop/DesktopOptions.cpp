/*
 * Parses the command line from left to right into a DesktopOptions value and stops at the first
 * mistake, which it describes in error. Options that take a value share one local helper that
 * accepts both spellings, and parseCount checks the number. Callers must look at error before
 * using the other fields, as those read before the mistake stay set.
 */
#include "DesktopOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Accepts a whole decimal number of zero or more and leaves out untouched on failure: "120"
// passes, "12x", "-1" and a number too large for long do not.
bool parseCount(const std::string& text, long& out)
{
    if (text.empty())
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 0)
        return false;
    out = value;
    return true;
}

} // namespace

DesktopOptions DesktopOptions::parse(int argc, char** argv)
{
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // "--name value" or "--name=value".
        auto value = [&](const std::string& name, std::string& out) {
            // A true result means only that the option was recognised; the value may still be
            // absent, so callers test error before using text. Taking the next argument advances
            // the outer loop's i, which keeps that value from being parsed as an option.
            if (arg == name) {
                if (i + 1 >= argc) {
                    options.error = name + " needs a value";
                    return true;
                }
                out = argv[++i];
                return true;
            }
            // Comparing one character past the name includes the "=", so "--framesX=3" does not
            // match "--frames".
            if (arg.compare(0, name.size() + 1, name + "=") == 0) {
                out = arg.substr(name.size() + 1);
                return true;
            }
            return false;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (value("--frames", text)) {
            if (options.error.empty() && !parseCount(text, options.frames))
                options.error = "--frames needs a whole number of frames, not \"" + text + "\"";
        } else if (value("--data-dir", text)) {
            if (options.error.empty()) {
                // Reached by "--data-dir=" or by an empty argument after the name.
                if (text.empty())
                    options.error = "--data-dir needs a folder";
                options.dataDir = text;
            }
        } else {
            options.error = "unknown option \"" + arg + "\"";
        }
        if (!options.error.empty())
            break;
    }
    return options;
}

std::string DesktopOptions::usage()
{
    return "usage: game [--headless] [--frames N] [--data-dir DIR]\n"
           "  --headless      run without a window and without a sound device\n"
           "  --frames N      run N frames (60 a second), then end as the app ends\n"
           "  --data-dir DIR  keep the game's files (database, pictures) in DIR\n"
           "                  (default: $XDG_DATA_HOME/vellum2d, else ~/.local/share/vellum2d)\n";
}
