/*
 * Builds a checkpoint from a stretched gate picture, a rotated caption and a physics body that
 * detects contacts without pushing. The picture sets the layer's size, which the caption and the
 * sensor both read, so it has to come first.
 */
#include "game/overlays/CheckPointLayer.h"

#include "game/look/VisualizationManager.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

CheckPointLayer* CheckPointLayer::create(const std::string& text, int number, int categoryBitmask, float scaleY)
{
    return createWith<CheckPointLayer>(
        [&](CheckPointLayer& layer) { return layer.init(text, number, categoryBitmask, scaleY); });
}

bool CheckPointLayer::init(const std::string& text, int number, int categoryBitmask, float scaleY)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    _number = number;
    _categoryBitmask = categoryBitmask;

    _gate = Sprite::create("checkpoint.png");
    // Without the picture the layer still initialises, but takes no size from it and gets no
    // sensor.
    if (_gate != nullptr) {
        const Size image = _gate->getContentSize();
        _gate->setScale(1.0f, scaleY);
        _gate->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Puts the gate's centre in the middle of the layer: a 40 by 100 image with scaleY 2 sits
        // at (20, 100) in a layer of 40 by 200.
        _gate->setPosition(image.width / 2.0f, scaleY * image.height / 2.0f);
        addChild(_gate);
        setContentSize(Size(image.width, scaleY * image.height));
    }
    setName(std::to_string(number));

    _caption = Label::createWithTTF(text, VisualizationManager::DefaultFont, 16.0f);
    if (_caption != nullptr) {
        _caption->setTextColor(Color4B::WHITE);
        _caption->setAnchorPoint(Vec2(0.5f, 0.5f));
        _caption->setRotation(90.0f);
        _caption->setIgnoreAnchorPointForPosition(false);
        _caption->setPosition(getContentSize().width / 2.0f + 20.0f, getContentSize().height / 2.0f);
        addChild(_caption);
    }
    addSensor();
    return true;
}

// Needs the category and content size, so init calls it last.
void CheckPointLayer::addSensor()
{
    if (_gate == nullptr)
        return;
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), PhysicsMaterial(0.1f, 0.5f, 0.5f));
    if (body == nullptr)
        return;
    body->setGravityEnable(true);
    body->setDynamic(true);
    body->setRotationEnable(false);
    body->setLinearDamping(0.0f);
    body->setAngularDamping(0.0f);
    body->setVelocityLimit(0.0f);
    body->setAngularVelocityLimit(0.0f);
    body->setGroup(0);
    body->setCategoryBitmask(_categoryBitmask);
    // With no collision bits set the gate blocks nothing, while the contact mask below still asks
    // for reports, for the same category bits the gate itself carries.
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(_categoryBitmask);
    body->setTag(0);
    _gate->setPhysicsBody(body);
}
