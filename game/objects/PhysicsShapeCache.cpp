/*
 * Reads physics definitions from property lists into a map keyed by body name, and builds engine
 * bodies from them on request. Loading checks the file, its format and the scale factor before it
 * touches the map, then fills one BodyDef per body with its fixtures, dividing lengths by the
 * factor. Lookups go through getBodyDef, and the creating methods share buildBody, which sets the
 * body's properties and then adds the shapes. A file must be loaded before its bodies are asked
 * for.
 */
#include "game/objects/PhysicsShapeCache.h"

#include "engine/base/GeometryText.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Node.h"

using engine::PhysicsBody;
using engine::PhysicsMaterial;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;

namespace {

constexpr int SupportedFormat = 1;

// The pointer leads into the map itself, so it is valid only while that map lives and the entry
// stays in it. Null means the key is missing.
const Value* find(const ValueMap& map, const char* key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Each reader leaves the target as it was when the key is missing, so a file without a key
// keeps the engine's default for it.
void readFloat(const ValueMap& map, const char* key, float& target)
{
    if (const Value* value = find(map, key)) target = value->asFloat();
}

void readInt(const ValueMap& map, const char* key, std::int32_t& target)
{
    if (const Value* value = find(map, key)) target = value->asInt(); // 32 bits: 4294967295 is -1
}

void readBool(const ValueMap& map, const char* key, bool& target)
{
    if (const Value* value = find(map, key)) target = value->asBool();
}

// A missing key and a value of another type both give the shared empty map, so callers can search
// or loop over the result without a check. The reference otherwise points into the given map,
// which must outlive it.
const ValueMap& mapAt(const ValueMap& map, const char* key)
{
    static const ValueMap empty;
    const Value* value = find(map, key);
    return value != nullptr && value->getType() == Value::Type::Map ? value->asValueMap() : empty;
}

// Like mapAt, but for lists: a body without "fixtures" simply makes the loop over them run zero
// times.
const ValueVector& vectorAt(const ValueMap& map, const char* key)
{
    static const ValueVector empty;
    const Value* value = find(map, key);
    return value != nullptr && value->getType() == Value::Type::Vector ? value->asValueVector() : empty;
}

void reportFile(const std::string& plist, const std::string& why)
{
    engine::AssetErrors::getInstance()->report("Physics shapes \"" + plist + "\": " + why);
}

// A file without "metadata" or without "format" is refused too, since mapAt then gives an empty
// map and find gives null.
bool hasSupportedFormat(const ValueMap& root)
{
    const Value* format = find(mapAt(root, "metadata"), "format");
    return format != nullptr && format->asInt() == SupportedFormat;
}

} // namespace

PhysicsShapeCache* PhysicsShapeCache::getInstance()
{
    // Kept for the whole run; its definitions are discarded at program exit.
    static PhysicsShapeCache instance;
    return &instance;
}

PhysicsShapeCache::~PhysicsShapeCache() { removeAllShapes(); }

bool PhysicsShapeCache::addShapesWithFile(const std::string& plist)
{
    // The content scale factor turns lengths in the file into the units nodes are placed in: at
    // factor 2, a radius of 30 is stored as 15.
    return addShapesWithFile(plist, engine::Director::getInstance()->getContentScaleFactor());
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& plist, float scaleFactor)
{
    const ValueMap root = engine::FileUtils::getInstance()->readValueMap(plist);
    if (root.empty()) {
        reportFile(plist, "missing, empty or unreadable");
        return false;
    }
    if (!hasSupportedFormat(root)) {
        reportFile(plist, "metadata.format is not 1");
        return false;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The factor is a divisor below. Up to here nothing has been stored, so a failure leaves the
    // loaded definitions as they were.
    if (!(scaleFactor > 0.0f)) {
        reportFile(plist, "scale factor must be positive");
        return false;
    }

    for (const auto& [name, bodyValue] : mapAt(root, "bodies")) {
        engine::RefPtr<BodyDef> definition(new BodyDef());
        definition->release(); // the RefPtr holds the only reference
        // A body of the same name is replaced, not merged: the old definition is emptied and the
        // map entry then takes the new one. The new one is stored before its content is read, so a
        // body that fails further down is still found by name.
        auto existing = _bodyDefs.find(name);
        if (existing != _bodyDefs.end()) safeDeleteBodyDef(existing->second.get());
        _bodyDefs[name] = definition;

        if (bodyValue.getType() != Value::Type::Map) {
            reportFile(plist, "body \"" + name + "\" is not a dictionary");
            // Only this body is skipped. Its name stays in the map with default properties and no
            // fixtures, and the load can still return true.
            continue;
        }
        const ValueMap& body = bodyValue.asValueMap();
        if (const Value* anchor = find(body, "anchorpoint")) definition->anchorPoint = engine::pointFromString(anchor->asString());
        readBool(body, "is_dynamic", definition->isDynamic);
        readBool(body, "affected_by_gravity", definition->affectedByGravity);
        readBool(body, "allows_rotation", definition->allowsRotation);
        readFloat(body, "linear_damping", definition->linearDamping);
        readFloat(body, "angular_damping", definition->angularDamping);
        readFloat(body, "velocity_limit", definition->velocityLimit);
        readFloat(body, "angular_velocity_limit", definition->angularVelocityLimit);

        for (const Value& fixtureValue : vectorAt(body, "fixtures")) {
            engine::RefPtr<FixtureData> fixture(new FixtureData());
            fixture->release();
            // Added before its type is known, so that the branch for unknown types can remove
            // exactly this fixture with pop_back.
            definition->fixtures.push_back(fixture);
            const ValueMap& data = fixtureValue.asValueMap();
            readFloat(data, "density", fixture->density);
            readFloat(data, "restitution", fixture->restitution);
            readFloat(data, "friction", fixture->friction);
            readInt(data, "tag", fixture->tag);
            readInt(data, "group", fixture->group);
            readInt(data, "category_mask", fixture->categoryMask);
            readInt(data, "collision_mask", fixture->collisionMask);
            readInt(data, "contact_test_mask", fixture->contactTestMask);

            // A missing type is handled like an unknown one and ends the load in the last branch.
            const Value* typeValue = find(data, "fixture_type");
            const std::string type = typeValue != nullptr ? typeValue->asString() : std::string();
            if (type == "POLYGON") {
                fixture->fixtureType = FixtureData::FixturePolygon;
                for (const Value& polygonValue : vectorAt(data, "polygons")) {
                    engine::RefPtr<Polygon> polygon(new Polygon());
                    polygon->release();
                    for (const Value& vertex : polygonValue.asValueVector()) {
                        const Vec2 p = engine::pointFromString(vertex.asString());
                        // Vertices are scaled once, here, and used unchanged by buildBody: (40,
                        // 20) at factor 2 becomes (20, 10).
                        polygon->vertices.emplace_back(p.x / scaleFactor, p.y / scaleFactor);
                    }
                    // buildBody passes this count next to the raw vertex pointer, so it must match
                    // the vector's size. Code that changes the vertices later has to update it as
                    // well.
                    polygon->numVertices = static_cast<int>(polygon->vertices.size());
                    fixture->polygons.push_back(polygon);
                }
            } else if (type == "CIRCLE") {
                fixture->fixtureType = FixtureData::FixtureCircle;
                const ValueMap& circle = mapAt(data, "circle");
                readFloat(circle, "radius", fixture->radius);
                // Runs even when the file gives no radius; the default 0 is unchanged by the
                // division.
                fixture->radius /= scaleFactor;
                if (const Value* position = find(circle, "position")) {
                    const Vec2 centre = engine::pointFromString(position->asString());
                    fixture->center = Vec2(centre.x / scaleFactor, centre.y / scaleFactor);
                }
            } else {
                // The fixture being read keeps no shape; what was read before stays.
                definition->fixtures.pop_back();
                reportFile(plist, "body \"" + name + "\" has an unknown fixture type \"" + type + "\"");
                // Stops the whole load: bodies not yet reached are not read, while the current one
                // keeps the fixtures read before this one.
                return false;
            }
        }
    }
    return true;
}

// Reads the file again to learn which names to drop. Matching is by name alone, so a definition
// that came from another file goes too if this file lists the same name. Names that are not loaded
// are skipped, and the result is still true.
bool PhysicsShapeCache::removeShapesWithFile(const std::string& plist)
{
    const ValueMap root = engine::FileUtils::getInstance()->readValueMap(plist);
    if (root.empty() || !hasSupportedFormat(root)) return false;
    for (const auto& entry : mapAt(root, "bodies")) {
        auto it = _bodyDefs.find(entry.first);
        if (it == _bodyDefs.end()) continue;
        safeDeleteBodyDef(it->second.get());
        _bodyDefs.erase(it);
    }
    return true;
}

bool PhysicsShapeCache::removeAllShapes()
{
    for (auto& entry : _bodyDefs) safeDeleteBodyDef(entry.second.get());
    _bodyDefs.clear();
    return true;
}

// The exact name wins over the shortened one. Only the last extension is cut, and only once:
// "car.v2.png" is tried as is and then as "car.v2", never as "car". The map keeps ownership of the
// result, so don't hold the pointer across a reload or removal of that body.
PhysicsShapeCache::BodyDef* PhysicsShapeCache::getBodyDef(const std::string& name) const
{
    auto it = _bodyDefs.find(name);
    if (it != _bodyDefs.end()) return it->second.get();
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return nullptr;
    it = _bodyDefs.find(name.substr(0, dot));
    return it != _bodyDefs.end() ? it->second.get() : nullptr;
}

PhysicsBody* PhysicsShapeCache::createBodyWithName(const std::string& name) const
{
    const BodyDef* definition = getBodyDef(name);
    // A null material tells buildBody to use each fixture's own density, restitution and friction.
    return definition != nullptr ? buildBody(definition, nullptr) : nullptr;
}

PhysicsBody* PhysicsShapeCache::createBodyWithNameAndMaterial(const std::string& name, const PhysicsMaterial& material) const
{
    const BodyDef* definition = getBodyDef(name);
    return definition != nullptr ? buildBody(definition, &material) : nullptr;
}

bool PhysicsShapeCache::setBodyOnSprite(const std::string& name, engine::Node* node) const
{
    if (node == nullptr) return false;
    const BodyDef* definition = getBodyDef(name);
    // The body is built before the node is touched, so a failed lookup or creation leaves the
    // node's body and anchor point alone.
    PhysicsBody* body = definition != nullptr ? buildBody(definition, nullptr) : nullptr;
    if (body == nullptr) return false;
    node->setPhysicsBody(body);
    node->setAnchorPoint(definition->anchorPoint);
    return true;
}

// Each call makes a separate body from the definition, which it only reads. A circle fixture gives
// one shape and a polygon fixture one shape per polygon, so three polygons become three shapes
// with the same material, masks and tag. A definition without fixtures gives a body without
// shapes, not null.
PhysicsBody* PhysicsShapeCache::buildBody(const BodyDef* definition, const PhysicsMaterial* material) const
{
    PhysicsBody* body = PhysicsBody::create();
    if (body == nullptr) return nullptr;
    setBodyProperties(body, definition);

    for (const auto& fixture : definition->fixtures) {
        const PhysicsMaterial used =
            material != nullptr ? *material : PhysicsMaterial(fixture->density, fixture->restitution, fixture->friction);
        if (fixture->fixtureType == FixtureData::FixtureCircle) {
            // The centre is already scaled and places the circle relative to the body. If the
            // engine makes no shape, the remaining fixtures are still added.
            if (auto* shape = engine::PhysicsShapeCircle::create(fixture->radius, used, fixture->center)) {
                setShapeProperties(shape, fixture.get());
                body->addShape(shape);
            }
            continue;
        }
        for (const auto& polygon : fixture->polygons) {
            // A polygon the engine refuses (too few points, no area) is left out; it logs why.
            auto* shape = engine::PhysicsShapePolygon::create(polygon->vertices.data(), polygon->numVertices, used, fixture->center);
            if (shape == nullptr) continue;
            setShapeProperties(shape, fixture.get());
            body->addShape(shape);
        }
    }
    return body;
}

void PhysicsShapeCache::setBodyProperties(PhysicsBody* body, const BodyDef* definition)
{
    body->setGravityEnable(definition->affectedByGravity);
    body->setDynamic(definition->isDynamic);
    body->setRotationEnable(definition->allowsRotation);
    body->setLinearDamping(definition->linearDamping);
    body->setAngularDamping(definition->angularDamping);
    body->setVelocityLimit(definition->velocityLimit);
    body->setAngularVelocityLimit(definition->angularVelocityLimit);
}

// Masks, group and tag belong to the fixture and are set on each shape, so one body can carry
// shapes that differ in them.
void PhysicsShapeCache::setShapeProperties(engine::PhysicsShape* shape, const FixtureData* fixture)
{
    shape->setGroup(fixture->group);
    shape->setCategoryBitmask(fixture->categoryMask);
    shape->setCollisionBitmask(fixture->collisionMask);
    shape->setContactTestBitmask(fixture->contactTestMask);
    shape->setTag(fixture->tag);
}

// Empties the definition but does not free it: the object goes when its last reference is dropped,
// which callers do by erasing or replacing the map entry. Polygons are cleared first, so even a
// fixture still referenced elsewhere loses its shapes. Null is accepted.
void PhysicsShapeCache::safeDeleteBodyDef(BodyDef* definition)
{
    if (definition == nullptr) return;
    for (auto& fixture : definition->fixtures) fixture->polygons.clear();
    definition->fixtures.clear();
}
