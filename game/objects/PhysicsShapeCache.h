#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class PhysicsBody;
class PhysicsShape;
} // namespace engine

// Turns the physics-body definitions of property-list files ("physics/*.plist") into bodies of
// the engine's physics. Callers load a file, then ask for a body by name; definitions are kept
// by body name only, so a body of a later file replaces a same-named one of an earlier file.
//
// File format: "metadata"."format" must be 1; "bodies" maps each body name to its anchor point,
// flags, damping, limits and fixtures (POLYGON or CIRCLE with material, tag, group and the three
// 32-bit masks). Vertices, radii and circle centres are divided by the scale factor.
class PhysicsShapeCache {
public:
    // One convex polygon of a fixture, in body units after scaling.
    class Polygon : public engine::Ref {
    public:
        std::vector<engine::Vec2> vertices;
        int numVertices = 0;
    };

    class FixtureData : public engine::Ref {
    public:
        enum FixtureType { FixturePolygon = 0, FixtureCircle = 1 };
        FixtureType fixtureType = FixturePolygon;
        // A key missing from the file keeps the engine's default.
        float density = 0.1f;
        float restitution = 0.5f;
        float friction = 0.5f;
        std::int32_t tag = 0;
        std::int32_t group = 0;
        std::int32_t categoryMask = -1;
        std::int32_t collisionMask = -1;
        std::int32_t contactTestMask = 0;
        engine::Vec2 center; // circles only; (0, 0) for polygons
        float radius = 0.0f;  // circles only
        std::vector<engine::RefPtr<Polygon>> polygons;
    };

    class BodyDef : public engine::Ref {
    public:
        engine::Vec2 anchorPoint; // given to a node that receives the body; not scaled
        std::vector<engine::RefPtr<FixtureData>> fixtures;
        bool isDynamic = true;
        bool affectedByGravity = true;
        bool allowsRotation = true;
        float linearDamping = 0.0f;
        float angularDamping = 0.0f;
        float velocityLimit = 0.0f;
        float angularVelocityLimit = 0.0f;
    };

    static PhysicsShapeCache* getInstance();

    // Loads every body of the file; false for a missing, empty or unreadable file, a format
    // other than 1, or a fixture type other than "POLYGON" and "CIRCLE" (bodies read before
    // such a fixture stay loaded).
    bool addShapesWithFile(const std::string& plist, float scaleFactor);
    // The same at the director's content scale factor.
    bool addShapesWithFile(const std::string& plist);
    // Discards every body the file defines; false for a missing or empty file or another format.
    bool removeShapesWithFile(const std::string& plist);
    bool removeAllShapes();

    // The definition of that name, else of the name cut before its last "." ("car1.png" finds
    // "car1"); null when neither exists.
    BodyDef* getBodyDef(const std::string& name) const;
    // A new body from the definition (autoreleased), each shape with its fixture's material;
    // null for an unknown name.
    engine::PhysicsBody* createBodyWithName(const std::string& name) const;
    // The same, every shape with the given material instead.
    engine::PhysicsBody* createBodyWithNameAndMaterial(const std::string& name, const engine::PhysicsMaterial& material) const;
    // Puts a new body of that name on the node and gives the node the definition's anchor
    // point; false (node unchanged) for an unknown name.
    bool setBodyOnSprite(const std::string& name, engine::Node* node) const;

    static void setBodyProperties(engine::PhysicsBody* body, const BodyDef* definition);
    static void setShapeProperties(engine::PhysicsShape* shape, const FixtureData* fixture);
    static void safeDeleteBodyDef(BodyDef* definition);

    // The number of definitions loaded (tests).
    std::size_t size() const { return _bodyDefs.size(); }

private:
    PhysicsShapeCache() = default;
    ~PhysicsShapeCache();
    PhysicsShapeCache(const PhysicsShapeCache&) = delete;
    PhysicsShapeCache& operator=(const PhysicsShapeCache&) = delete;

    engine::PhysicsBody* buildBody(const BodyDef* definition, const engine::PhysicsMaterial* material) const;

    std::map<std::string, engine::RefPtr<BodyDef>> _bodyDefs;
};
