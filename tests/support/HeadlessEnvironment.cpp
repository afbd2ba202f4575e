// Linked into every test executable: tests never open a window or a sound device, also when
// a test binary is run by hand outside CTest. Values already set in the environment win.
#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessEnvironment headlessEnvironment;

} // namespace
