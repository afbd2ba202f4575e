#pragma once

#include <cstdio>
#include <cstdlib>

// Programming errors (misuse of the engine's API) stop a debug build at once with a clear
// message; release builds carry on and the caller's code treats the call as a no-op.
#ifndef NDEBUG
#define ENGINE_ASSERT(condition, message)                                                       \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "engine: %s (%s:%d)\n", message, __FILE__, __LINE__);          \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
#else
#define ENGINE_ASSERT(condition, message)                                                       \
    do {                                                                                        \
        (void)sizeof(condition);                                                                \
    } while (false)
#endif
