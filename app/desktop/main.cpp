// Desktop entry point of the game: options, then the runner (window or headless).
#include "DesktopOptions.h"
#include "DesktopRunner.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    DesktopOptions options = DesktopOptions::parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", options.error.c_str(), DesktopOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", DesktopOptions::usage().c_str());
        return EXIT_SUCCESS;
    }
    DesktopRunner runner(options);
    return runner.run();
}
