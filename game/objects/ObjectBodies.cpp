/*
 * Builds fallback collision boxes and applies common physics settings to bodies.
 */
#include "game/objects/ObjectBodies.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace ObjectBodies {

namespace {
constexpr float BoxInset = 3.0f;
}

engine::PhysicsBody* createInsetBox(const engine::Size& pictureSize, float scale, const engine::PhysicsMaterial& material)
{
    // The inset comes off each scaled side once, 1.5 at either end of a centred box: 40 x 20 at
    // scale 1 gives 37 x 17.
    return engine::PhysicsBody::createBox(
        engine::Size(scale * pictureSize.width - BoxInset, scale * pictureSize.height - BoxInset), material);
}

void makeSolid(engine::PhysicsBody* body, int tag, float damping)
{
    // A null body is ignored, so the result of createInsetBox() can be passed straight in.
    if (body == nullptr) return;
    body->setTag(tag);
    body->setLinearDamping(damping);
    body->setAngularDamping(damping);
    body->setContactTestBitmask(engine::PhysicsShape::ALL_BITS);
    body->setCollisionBitmask(engine::PhysicsShape::ALL_BITS);
    body->setCategoryBitmask(engine::PhysicsShape::ALL_BITS);
}

} // namespace ObjectBodies
