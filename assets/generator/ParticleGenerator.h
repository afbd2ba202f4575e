#pragma once
// Particle systems of particles.json in particles/, with the usual particle plist keys, a
// finite duration so pooled systems finish, and an embedded soft white texture.

#include "assets/generator/GeneratorContext.h"

namespace assetgen {

class ParticleGenerator {
public:
    explicit ParticleGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    GeneratorContext& context_;
};

}  // namespace assetgen
