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
    ~Scene() override;
    static Scene* create();
    bool init() override;

    // A scene that owns a physics world (gravity (0, 0), speed 1).
    static Scene* createWithPhysics();
    virtual bool initWithPhysics();

    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }

    void onExit() override;
    // True while the scene as a whole exits (replaced, popped or covered by a pushed scene),
    // as opposed to a subtree leaving it; bodies then stay in the world.
    bool isExitingAsAWhole() const { return _exitingAsAWhole; }

    // Frame step 6: node-to-body sync, the simulation step, contacts, body-to-node sync.
    // Nothing without a world.
    virtual void stepPhysics(float dt);

protected:
    void setPhysicsWorld(PhysicsWorld* world) { _physicsWorld = world; }

    PhysicsWorld* _physicsWorld = nullptr; // owned
    bool _exitingAsAWhole = false;
};

} // namespace engine
