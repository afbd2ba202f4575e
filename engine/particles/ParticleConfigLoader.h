#pragma once

#include "engine/particles/ParticleConfig.h"

#include <string>

namespace engine {

// Reads a particle system from an XML property list with the usual particle keys
// (maxParticles, duration, emitterType, angle, speed, gravityx, ..., textureFileName,
// textureImageData). Missing numbers read as 0; a value that is not a finite number, a
// file that is not a property list, maxParticles below 1 or above 100000, a mode or blend
// factor out of range, an emission rate left out whose maxParticles / particleLifespan is
// not finite, or an embedded image that does not decode fail with an error naming the file.
class ParticleConfigLoader {
public:
    // name: found through the file utilities' search paths.
    static bool loadFile(const std::string& name, ParticleConfig& config, std::string* error);

    // xml: the file's text; sourceName names it in errors; folder: where a texture file
    // named by the file is looked for first.
    static bool loadText(const std::string& xml, const std::string& sourceName, const std::string& folder,
                         ParticleConfig& config, std::string* error);
};

} // namespace engine
