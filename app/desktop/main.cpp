// Desktop entry point. Parses the options; the game's start-up is wired in as it is built.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::printf("usage: game [--headless] [--frames N] [--data-dir DIR]\n");
            return EXIT_SUCCESS;
        }
    }
    std::printf("game %s\n", VELLUM_APP_VERSION);
    return EXIT_SUCCESS;
}
