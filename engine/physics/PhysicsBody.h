#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

#include <limits>
#include <vector>

struct cpBody;
struct cpVect;

namespace engine {

class Node;
class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;

// A rigid body: dynamic (moved by the simulation, moving its node), static (placed by its
// node) or, with infinite mass, kinematic (placed by its node, pushing others without being
// pushed). Positions are in scene space; angles in degrees, clockwise positive like node
// rotation; angular velocity in radians per second, counter-clockwise positive.
//
// Mass: each shape added "with mass counted" adds density x area and its moment. A dynamic
// body whose shapes give no mass simulates with mass 1 and the moment of its shapes at mass 1.
class PhysicsBody : public Ref {
public:
    static constexpr float INFINITE_MASS = std::numeric_limits<float>::infinity();

    static PhysicsBody* create();
    // mass and moment may be INFINITE_MASS; other values must be positive and finite.
    static PhysicsBody* create(float mass, float moment);
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                     const Vec2& offset = Vec2::zero());
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                  const Vec2& offset = Vec2::zero());
    static PhysicsBody* createPolygon(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::zero());
    // Edge bodies are static.
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material = PhysicsMaterial(),
                                          float border = 1.0f);
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                      float border = 1.0f, const Vec2& offset = Vec2::zero());
    static PhysicsBody* createEdgePolygon(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                          float border = 1.0f);
    static PhysicsBody* createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                        float border = 1.0f);

    ~PhysicsBody() override;

    // Shapes. A shape already on a body (this or another) is refused.
    bool addShape(PhysicsShape* shape, bool addMassAndMoment = true);
    void removeShape(PhysicsShape* shape, bool reduceMassAndMoment = true);
    void removeAllShapes(bool reduceMassAndMoment = true);
    const std::vector<PhysicsShape*>& getShapes() const { return _shapes; }
    PhysicsShape* getShape(int tag) const;
    PhysicsShape* getFirstShape() const { return _shapes.empty() ? nullptr : _shapes.front(); }

    // Motion type and degrees of freedom.
    bool isDynamic() const { return _dynamic; }
    void setDynamic(bool dynamic);
    bool isKinematic() const;
    bool isGravityEnabled() const { return _gravityEnabled; }
    void setGravityEnable(bool enable) { _gravityEnabled = enable; }
    bool isRotationEnabled() const { return _rotationEnabled; }
    void setRotationEnable(bool enable);

    // Mass and moment as given or counted from the shapes (0 until a shape adds some).
    float getMass() const { return _mass; }
    void setMass(float mass);
    float getMoment() const { return _moment; }
    void setMoment(float moment);
    // The values Chipmunk simulates with (zero-mass rule and disabled rotation applied).
    float getEffectiveMass() const;
    float getEffectiveMoment() const;

    // Damping per step: v *= clamp(1 - d * dt, 0, 1). Damped when either value is non-zero.
    float getLinearDamping() const { return _linearDamping; }
    void setLinearDamping(float damping);
    float getAngularDamping() const { return _angularDamping; }
    void setAngularDamping(float damping);
    bool isDamped() const { return _linearDamping != 0.0f || _angularDamping != 0.0f; }

    // 0 or less means no limit.
    float getVelocityLimit() const { return _velocityLimit; }
    void setVelocityLimit(float limit);
    float getAngularVelocityLimit() const { return _angularVelocityLimit; }
    void setAngularVelocityLimit(float limit);

    Vec2 getVelocity() const;
    void setVelocity(const Vec2& velocity);
    float getAngularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);

    // Impulses at the centre or at an offset given in the body's own frame. applyImpulse takes a
    // scene-space impulse, applyLocalImpulse one in the body's frame (it turns with the body).
    void applyImpulse(const Vec2& impulse, const Vec2& offset = Vec2::zero());
    void applyLocalImpulse(const Vec2& impulse, const Vec2& offset = Vec2::zero());
    // Forces act on every step until resetForces.
    void applyForce(const Vec2& force, const Vec2& offset = Vec2::zero());
    void applyTorque(float torque);
    void resetForces();
    Vec2 getAppliedForce() const { return _force; }
    float getAppliedTorque() const { return _torque; }

    // Pose in scene space. A body on a node takes its pose from the node before every step;
    // these setters are for bodies without a node (and are overwritten otherwise).
    Vec2 getPosition() const;
    void setPosition(const Vec2& position);
    float getRotation() const;
    void setRotation(float degrees);
    Vec2 localToWorld(const Vec2& local) const;
    Vec2 worldToLocal(const Vec2& world) const;

    // Offset of the body's origin from the point its node's position names, in the node's frame.
    Vec2 getPositionOffset() const { return _positionOffset; }
    void setPositionOffset(const Vec2& offset);

    // Applied to every shape the body has now.
    void setCategoryBitmask(int mask);
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCollisionBitmask(int mask);
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setContactTestBitmask(int mask);
    int getContactTestBitmask() const { return _contactTestBitmask; }
    void setGroup(int group);
    int getGroup() const { return _group; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    Node* getNode() const { return _node; }
    PhysicsWorld* getWorld() const { return _world; }
    const std::vector<PhysicsJoint*>& getJoints() const { return _joints; }
    void removeFromWorld();

    // Scale of the node's world transform applied to the shapes (in place).
    void setShapeScale(float sx, float sy);
    float getShapeScaleX() const { return _scaleX; }
    float getShapeScaleY() const { return _scaleY; }

    cpBody* chipmunkBody() const { return _cpBody; }

private:
    friend class PhysicsWorld;
    friend class PhysicsJoint;
    friend class PhysicsNodeSync;
    friend class PhysicsNodeLink;

    PhysicsBody();
    bool init(float mass, float moment);
    static PhysicsBody* createWithShape(PhysicsShape* shape, bool dynamic);

    // Chipmunk membership and type, brought in line with the logical state while the space is unlocked.
    void syncWithSpace();
    void applyType();
    void applyMassAndMoment();
    void detachFromSpace();
    bool canChangeChipmunkNow() const;
    void requestSync();
    float shapesMomentAtMass(float mass) const;

    void integrateVelocity(double gravityX, double gravityY, double dt);
    static void velocityUpdate(cpBody* body, cpVect gravity, double damping, double dt);

    void setNode(Node* node) { _node = node; }
    void addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);

    cpBody* _cpBody = nullptr;
    std::vector<PhysicsShape*> _shapes;
    std::vector<PhysicsShape*> _shapesLeaving; // removed while the space was locked

    bool _dynamic = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    float _mass = 0.0f;
    float _moment = 0.0f;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.0f;
    float _velocityLimit = 0.0f;
    float _angularVelocityLimit = 0.0f;
    Vec2 _force;
    float _torque = 0.0f;
    Vec2 _positionOffset;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;

    int _categoryBitmask = -1;
    int _collisionBitmask = -1;
    int _contactTestBitmask = 0;
    int _group = 0;
    int _tag = 0;

    Node* _node = nullptr;
    PhysicsWorld* _world = nullptr;     // the world the body logically belongs to
    PhysicsWorld* _spaceOwner = nullptr; // the world whose Chipmunk space holds it
    std::vector<PhysicsJoint*> _joints;
    bool _needsReindex = false;

    // The node's world pose when it was last applied to or read from the body, so that a
    // node moved since (by code, actions or an ancestor) is told apart from one left alone.
    struct SyncedPose {
        bool valid = false;
        bool reportedBadPose = false;
        unsigned long long transformVersion = 0;
        double x = 0.0, y = 0.0, angle = 0.0;
        float scaleX = 1.0f, scaleY = 1.0f;
    } _syncedPose;
    bool _reportedBadVelocity = false;
};

} // namespace engine
