#pragma once

#include "engine/base/Vec2.h"

#include <functional>
#include <vector>

struct cpSpace;
struct cpArbiter;

namespace engine {

class PhysicsBody;
class PhysicsContact;
class PhysicsJoint;
class PhysicsShape;

// The simulation of one scene. Each frame `update` moves bodies to their nodes, steps the
// simulation (frame time x speed, in equal substeps of at most 1/60 s, at most 6), calls
// the contact listeners from inside the step, carries out the additions and removals asked
// for meanwhile, and writes the dynamic bodies' poses back into their nodes.
//
// Bodies, shapes and joints may be added or removed at any time, also from a contact
// callback: while Chipmunk steps, the change is recorded at once (a removed body reports no
// further contacts) and reaches Chipmunk right after the substep.
class PhysicsWorld {
public:
    // Listeners' verdict on a contact that began; true lets the pair collide.
    using ContactBeginHandler = std::function<bool(PhysicsContact&)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 getGravity() const { return _gravity; }
    void setGravity(const Vec2& gravity);

    // Simulated seconds per frame second; 0 freezes the simulation (nodes and bodies still sync).
    float getSpeed() const { return _speed; }
    void setSpeed(float speed);

    // False (logged) for null, a body already in this or another world.
    bool addBody(PhysicsBody* body);
    // Removing a body that is not in this world does nothing. Its joints leave with it.
    void removeBody(PhysicsBody* body);
    void removeAllBodies();
    const std::vector<PhysicsBody*>& getAllBodies() const { return _bodies; }
    PhysicsBody* getBody(int tag) const;

    // False (logged) for null, a joint already in a world, or one whose bodies are gone or
    // not both in this world.
    bool addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);
    void removeAllJoints();
    const std::vector<PhysicsJoint*>& getAllJoints() const { return _joints; }

    // One frame of the given length (seconds of frame time).
    void update(float dt);

    // True while Chipmunk steps (contact callbacks run then).
    bool isLocked() const { return _locked; }

    // Where contact-begin events go: by default the director's event dispatcher, whose
    // physics-contact listeners all run and must all agree; tests may put a handler of their own.
    void setContactBeginHandler(ContactBeginHandler handler) { _contactBeginHandler = std::move(handler); }
    // Hands a contact to the handler; test seam for contacts built without the solver.
    bool dispatchContactBegin(PhysicsContact& contact);

    // Number of substeps taken so far (tests and benchmarks).
    long long getSubstepCount() const { return _substeps; }

    cpSpace* chipmunkSpace() const { return _space; }

private:
    friend class PhysicsBody;
    friend class PhysicsJoint;

    void stepOnce(double dt);
    void deferSync(PhysicsBody* body);
    void deferSync(PhysicsJoint* joint);
    void flushDeferred();
    void syncNodesToBodies();
    void syncBodiesToNodes();

    static unsigned char beginCallback(cpArbiter* arbiter, cpSpace* space, void* data);
    bool onContactBegin(cpArbiter* arbiter);

    cpSpace* _space = nullptr;
    Vec2 _gravity;
    float _speed = 1.0f;
    bool _locked = false;
    long long _substeps = 0;

    std::vector<PhysicsBody*> _bodies; // retained, in order of addition
    std::vector<PhysicsJoint*> _joints; // retained
    std::vector<PhysicsBody*> _dirtyBodies; // retained until their change reached Chipmunk
    std::vector<PhysicsJoint*> _dirtyJoints;

    ContactBeginHandler _contactBeginHandler;
};

} // namespace engine
