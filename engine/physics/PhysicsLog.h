#pragma once

#include <string>

namespace engine {

// Misuse of the physics API is reported on stderr and then ignored, never passed on to
// Chipmunk, whose Debian build aborts the process on the same mistakes.
void logPhysicsError(const std::string& message);

} // namespace engine
