/*
 * Returns the version text fixed at build time.
 */
#include "engine/platform/ApplicationVersion.h"

#ifndef VELLUM_APP_VERSION
#error "VELLUM_APP_VERSION must be defined by the build"
#endif

// sizeof counts the ending zero, so "" gives 1 and stops the build.
static_assert(sizeof(VELLUM_APP_VERSION) > 1, "the application version must not be blank");

namespace engine {

std::string ApplicationVersion::name()
{
    return VELLUM_APP_VERSION;
}

} // namespace engine
