/*
 * Writes each message to stderr as one line with a fixed prefix.
 */
#include "engine/physics/PhysicsLog.h"

#include <cstdio>

namespace engine {

void logPhysicsError(const std::string& message)
{
    std::fprintf(stderr, "physics: %s\n", message.c_str());
}

} // namespace engine
