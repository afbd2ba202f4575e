/*
 * Builds a plane as a node that holds one lit sprite and one physics body. init stores its
 * parameters first, since createPhysicsBody reads the file, body name and scale from the fields,
 * and it sets the content size before that call because the fallback box is cut from it. The
 * starting heading is kept for reset.
 */
#include "game/objects/AirPlane.h"

#include "game/objects/EffectSprite.h"
#include "game/objects/ObjectBodies.h"
#include "game/objects/PhysicsShapeCache.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr float PlaneDamping = 2.0f;
// Passed to the fallback box only; a body from the shapes file is not given it here.
const engine::PhysicsMaterial PlaneMaterial(0.1f, 0.5f, 0.5f);
} // namespace

AirPlane* AirPlane::create(const std::string& image, const std::string& normalMap, const std::string& physicsFile,
    const std::string& bodyName, LightEffect* lightEffect, float rotation, float scale)
{
    return engine::createProtected<AirPlane>([&](AirPlane& plane) {
        return plane.init(image, normalMap, physicsFile, bodyName, lightEffect, rotation, scale);
    });
}

bool AirPlane::init(const std::string& image, const std::string& normalMap, const std::string& physicsFile,
    const std::string& bodyName, LightEffect* lightEffect, float rotation, float scale)
{
    if (!engine::Node::init()) return false;
    _physicsFile = physicsFile;
    _bodyName = bodyName;
    _scale = scale;
    _lightEffect = lightEffect;

    _sprite = EffectSprite::create(image);
    if (_sprite == nullptr) return false;
    const engine::Size size = _sprite->getContentSize();
    _sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_sprite);
    setContentSize(size);
    _sprite->setEffect(lightEffect, normalMap);
    _sprite->setTag(SpriteTag);

    createPhysicsBody();

    // Kept apart from the node's rotation, which can change once the plane is pushed, so that
    // reset can return to it.
    _startingRotation = rotation;
    setRotation(rotation);
    setScale(scale);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void AirPlane::createPhysicsBody()
{
    engine::PhysicsBody* body = nullptr;
    PhysicsShapeCache* shapes = PhysicsShapeCache::getInstance();
    // The existence test comes first, so the cache is not asked to load a missing file.
    if (engine::FileUtils::getInstance()->fileExists(_physicsFile) && shapes->addShapesWithFile(_physicsFile, ObjectBodies::PhysicsFileScale)) {
        body = shapes->createBodyWithName(_bodyName);
        if (body != nullptr) body->setDynamic(true);
    }
    if (body == nullptr) {
        // No file, or a file without this plane's body.
        body = ObjectBodies::createInsetBox(getContentSize(), _scale, PlaneMaterial);
    }
    // Without a body the plane stays as a picture alone, and init still succeeds.
    if (body == nullptr) return;
    setPhysicsBody(body);
    ObjectBodies::makeSolid(body, BodyTag, PlaneDamping);
}

void AirPlane::reset() { setRotation(_startingRotation); }
