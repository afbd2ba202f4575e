#pragma once

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// The root of a screen's tree. It takes the design size and ignores its anchor for
// positioning. A scene built with physics owns a world, which the director steps once a frame
// through `stepPhysics` (the physics module fills both in).
class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;

    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }

    // Frame step 6: node-to-body sync, the simulation step, contacts, body-to-node sync.
    // Nothing without a world.
    virtual void stepPhysics(float dt);

protected:
    void setPhysicsWorld(PhysicsWorld* world) { _physicsWorld = world; }

    PhysicsWorld* _physicsWorld = nullptr;
};

} // namespace engine
