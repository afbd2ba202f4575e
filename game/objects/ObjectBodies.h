#pragma once

#include "engine/base/Size.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {
class PhysicsBody;
}

// The body conventions the cars and aeroplanes share.
namespace ObjectBodies {

// Physics files are written at twice the point size.
constexpr float PhysicsFileScale = 2.0f;

// The stand-in when a physics file or its body is missing: a box 3 units inside the picture at
// the given scale, centred. Null when that leaves nothing.
engine::PhysicsBody* createInsetBox(const engine::Size& pictureSize, float scale, const engine::PhysicsMaterial& material);

// Tag and damping, and every bit of the category, collision and contact-test masks set, so the
// object collides with, and reports contacts with, everything.
void makeSolid(engine::PhysicsBody* body, int tag, float damping);

} // namespace ObjectBodies
