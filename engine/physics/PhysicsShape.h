#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cstdint>
#include <vector>

struct cpShape;
struct cpBody;
struct cpSpace;

namespace engine {

class PhysicsBody;

// A collision shape of a body: its geometry in the body's frame (before the node's scale),
// material, tag, group and the three 32-bit masks. One shape may stand for several Chipmunk
// shapes (an edge box is four segments). Shapes are created with their `create` function,
// which returns null for bad geometry, and live on one body at a time.
class PhysicsShape : public Ref {
public:
    enum class Type { Circle, Polygon, Box, EdgeSegment, EdgeBox, EdgePolygon, EdgeChain };

    // Every mask bit set: -1 as an int.
    static constexpr int ALL_BITS = -1;

    ~PhysicsShape() override;

    Type getType() const { return _type; }
    PhysicsBody* getBody() const { return _body; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Equal negative groups never collide, equal positive groups always collide, 0 uses the masks.
    int getGroup() const { return _group; }
    void setGroup(int group);

    int getCategoryBitmask() const { return static_cast<int>(_category); }
    void setCategoryBitmask(int mask);
    int getCollisionBitmask() const { return static_cast<int>(_collision); }
    void setCollisionBitmask(int mask);
    int getContactTestBitmask() const { return static_cast<int>(_contactTest); }
    void setContactTestBitmask(int mask);

    std::uint32_t categoryBits() const { return _category; }
    std::uint32_t collisionBits() const { return _collision; }
    std::uint32_t contactTestBits() const { return _contactTest; }

    // A sensor reports contacts but never pushes or is pushed.
    bool isSensor() const { return _sensor; }
    void setSensor(bool sensor);

    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    float getDensity() const { return _material.density; }
    float getRestitution() const { return _material.restitution; }
    float getFriction() const { return _material.friction; }

    Vec2 getOffset() const { return _offset; }

    // Unscaled geometry: area, mass (density x area) and the moment of that mass about the body's origin.
    float getArea() const;
    float getMass() const { return _material.density * getArea(); }
    float getMoment() const { return momentForMass(getMass()); }
    float momentForMass(float mass) const;

    // Chipmunk shapes while the shape is on a body (for the world and tests).
    const std::vector<cpShape*>& chipmunkShapes() const { return _cpShapes; }

protected:
    // One primitive of the geometry, in the body's frame, offset included.
    struct Piece {
        enum class Kind { Circle, Polygon, Segment } kind;
        std::vector<Vec2> points; // circle: centre; polygon: convex hull; segment: two ends
        float radius = 0.0f;      // circle radius, segment half thickness
    };

    PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset, std::vector<Piece> pieces);

    // Helpers for the `create` functions of the subclasses; each logs and returns false on bad input.
    static bool finitePoint(const Vec2& p);
    static bool makeConvexPolygon(const Vec2* points, int count, const Vec2& offset, Piece& out, const char* what);
    static void appendSegments(const std::vector<Vec2>& corners, bool closed, float border, std::vector<Piece>& out);

private:
    friend class PhysicsBody;

    // Called by PhysicsBody: build, rescale and free the Chipmunk shapes.
    void attach(PhysicsBody* body, cpBody* cpBodyHandle);
    void detach();
    void setScale(float sx, float sy);
    void addToSpace(cpSpace* space);
    void removeFromSpace(cpSpace* space);
    bool isInSpace() const { return _inSpace; }
    void applyFilter();

    Type _type;
    PhysicsMaterial _material;
    Vec2 _offset;
    std::vector<Piece> _pieces;

    int _tag = 0;
    int _group = 0;
    std::uint32_t _category = 0xFFFFFFFFu;
    std::uint32_t _collision = 0xFFFFFFFFu;
    std::uint32_t _contactTest = 0u;
    bool _sensor = false;

    PhysicsBody* _body = nullptr;
    std::vector<cpShape*> _cpShapes;
    bool _inSpace = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace engine
