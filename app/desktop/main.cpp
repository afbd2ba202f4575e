// Desktop entry point of the game: options, then the runner (window or headless).
#include "DesktopOptions.h"
#include "DesktopRunner.h"

#include "app/start/GameStartUp.h"
#include "frontend/start/GameApplication.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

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
    // The game's one application object, for the whole run, made by the start-up every test
    // of the menus and the races runs too.
    std::unique_ptr<GameApplication> application(GameStartUp::startUp());
    DesktopRunner runner(options);
    return runner.run();
}
