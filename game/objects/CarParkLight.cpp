/*
 * Shows a lamp picture centred in a node that carries a fixed circular body, and adds or removes a
 * glow on the picture. The _glow pointer doubles as the on/off state, so both switching methods
 * must keep it in step with the lamp's children.
 */
#include "game/objects/CarParkLight.h"

#include "game/objects/Glow.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int GlowZ = -1;
constexpr std::uint8_t GlowOpacity = 100;
constexpr float GlowScale = 2.0f;
} // namespace

CarParkLight* CarParkLight::create(const std::string& imageName)
{
    return engine::createProtected<CarParkLight>([&](CarParkLight& light) { return light.init(imageName); });
}

bool CarParkLight::init(const std::string& imageName)
{
    if (!engine::Node::init()) return false;
    _lamp = engine::Sprite::create(imageName);
    if (_lamp == nullptr) return false;
    const engine::Size size = _lamp->getContentSize();
    // The node takes the picture's size, so half of it is the middle: a 40 by 60 picture sits at
    // (20, 30).
    _lamp->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_lamp);
    setContentSize(size);

    // The post: the car stops at it (collision mask left at the engine's default).
    engine::PhysicsBody* post = engine::PhysicsBody::createCircle(PostRadius, engine::PhysicsMaterial(0.0f, 0.0f, 0.0f));
    if (post != nullptr) {
        post->setDynamic(false);
        post->setContactTestBitmask(-1);
        post->setCategoryBitmask(-1);
        setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        setPhysicsBody(post);
    }
    return true;
}

void CarParkLight::turnOnLight()
{
    // Without this check a second call would stack another glow under the same tag.
    if (_glow != nullptr) return;
    _glow = createGlow(engine::Color3B::YELLOW, GlowOpacity, GlowTag);
    if (_glow == nullptr) return;
    const engine::Size size = _lamp->getContentSize();
    _glow->setPosition(size.width / 2.0f, size.height / 2.0f);
    _glow->setScale(GlowScale);
    _lamp->addChild(_glow, GlowZ);
}

void CarParkLight::turnOffLight()
{
    _lamp->removeChildByTag(GlowTag);
    // The removed glow must not be reached through this pointer again, and isLightOn reads it.
    _glow = nullptr;
}
