/*
 * Builds walking figures: a node with a sprite from a frame sheet, a hidden glow and a circular
 * physics body, which also reacts to taps. init() assembles them in order, as the sprite's size
 * sets the node's size, the glow's position and the body's radius. Walking and idling act on the
 * inner sprite, while rotation, tap scaling and the body belong to the node. SecurityGuard builds
 * on the same init() and defines its own body material and a random walking pace.
 */
#include "game/objects/Person.h"

#include "game/objects/Glow.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Call.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdio>

using engine::Vec2;

namespace {

constexpr int SheetBatchCapacity = 29;
constexpr int FlashLightZ = -1;
constexpr std::uint8_t FlashLightOpacity = 100;
constexpr float CircleInset = 3.0f;
constexpr float PersonDamping = 2.0f;
constexpr float TapGrow = 1.2f;
constexpr float TapShrink = 0.8f;
constexpr float TapDuration = 0.1f;

} // namespace

Person* Person::create(const std::string& frameName)
{
    return engine::createProtected<Person>([&](Person& person) { return person.init(frameName); });
}

std::string Person::walkingFrameName(const std::string& frameName, int step)
{
    // Drops the last four characters, taken to be the extension: "guard.png" with step 2 gives
    // "guard-2.png". A name shorter than four gives just "-2.png", and the result is cut at 99
    // characters.
    const std::string base = frameName.size() >= 4 ? frameName.substr(0, frameName.size() - 4) : std::string();
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "%s-%d.png", base.c_str(), step);
    return buffer;
}

bool Person::init(const std::string& frameName)
{
    if (!engine::Node::init()) return false;
    _frameName = frameName;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frames must be in the cache before the sprite is looked up by name; the check spares
    // later persons from loading the file again.
    if (!frames->isSpriteFramesWithFileLoaded(_spriteSheetFrames)) frames->addSpriteFramesWithFile(_spriteSheetFrames);

    _sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (_sprite == nullptr) return false;
    _sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size size = _sprite->getContentSize();
    _sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    setContentSize(size);
    // The sprite goes into a batch of its own, or straight under the node when the batch cannot be
    // made.
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(_spriteSheetImage, SheetBatchCapacity);
    if (batch != nullptr) {
        batch->addChild(_sprite);
        addChild(batch);
    } else {
        addChild(_sprite);
    }

    auto* listener = engine::TouchOneByOneListener::create();
    // Touches are not swallowed, so a tap on a person can still reach other listeners.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // This is the angle reset() returns to; a rotation set after init() is not recorded.
    _startingRotation = getRotation();

    _flashLight = createGlow(engine::Color3B::YELLOW, FlashLightOpacity, FlashLightTag);
    if (_flashLight != nullptr) {
        // The glow sits half a picture height above the top edge: with a height of 40, y is 60.
        _flashLight->setPosition(size.width / 2.0f, size.height + size.height / 2.0f);
        _flashLight->setRotation(getRotation());
        _flashLight->setVisible(false);
        addChild(_flashLight, FlashLightZ);
    }

    createPhysicsBody();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void Person::createCircleBody(float density, float restitution, float friction)
{
    // The radius comes from the unscaled picture width: 30 wide gives 15 - 3 = 12. The sprite must
    // therefore exist before the body is made.
    const float radius = (_sprite != nullptr ? _sprite->getContentSize().width : 0.0f) / 2.0f - CircleInset;
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(radius, engine::PhysicsMaterial(density, restitution, friction));
    if (body != nullptr) {
        body->setLinearDamping(PersonDamping);
        body->setAngularDamping(PersonDamping);
        body->setTag(PersonTag);
        // -1 sets every bit of the mask.
        body->setContactTestBitmask(-1);
        setPhysicsBody(body);
    }
    // The node carries the tag even when no body could be made.
    setTag(PersonTag);
}

void Person::createPhysicsBody() { createCircleBody(0.0f, 0.0f, 0.0f); }

void Person::reset() { setRotation(_startingRotation); }

void Person::playIdleAnimation()
{
    // This is what ends the endless walk started by runWalkingAnimation().
    if (_sprite != nullptr) _sprite->stopAllActions();
}

void Person::runWalkingAnimation(float frameDelay)
{
    if (_sprite == nullptr) return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* first = frames->getSpriteFrameByName(walkingFrameName(_frameName, 1));
    engine::SpriteFrame* second = frames->getSpriteFrameByName(walkingFrameName(_frameName, 2));
    // Both frames are needed; if either is missing the sprite carries on as it was.
    if (first == nullptr || second == nullptr) return;
    engine::Animation* animation = engine::Animation::create({first, second}, frameDelay);
    // The action repeats until stopped, and nothing here stops an earlier one, so call
    // playIdleAnimation() before starting another walk.
    _sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void Person::playWalkingAnimation() { runWalkingAnimation(WalkFrameDelay); }

void Person::turnOnFlashLight()
{
    if (_flashLight == nullptr) return;
    _flashLight->setVisible(true);
    // ScaleTo aims at an absolute scale, so repeated calls still end at 1 wide and 2 high. Turning
    // the light off only hides it and leaves the scale alone.
    _flashLight->runAction(engine::ScaleTo::create(0.1f, 1.0f, 2.0f));
}

void Person::turnOffFlashLight()
{
    if (_flashLight != nullptr) _flashLight->setVisible(false);
}

// Content size times scale: a width of 30 at scale 0.5 gives 15.
float Person::getActualWidth() const { return getContentSize().width * getScaleX(); }

float Person::getActualHeight() const { return getContentSize().height * getScaleY(); }

bool Person::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // The flag stays set until the shrink in onTouchEnded() has finished, so a second tap in
    // between cannot grow the figure again.
    if (_touched || touch == nullptr) return false;
    // The bounding box is in the parent's space, so the touch is converted to it; without a parent
    // the location is used as it is.
    const Vec2 location = getParent() != nullptr ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(location)) return false;
    _touched = true;
    runAction(engine::ScaleBy::create(TapDuration, TapGrow));
    return true;
}

void Person::onTouchMoved(engine::Touch*, engine::Event*) {}

void Person::onTouchEnded(engine::Touch*, engine::Event*)
{
    // Clearing the flag is the last step of the sequence, about 0.1 s after the touch ends.
    runAction(engine::Sequence::create(
        engine::ScaleBy::create(TapDuration, TapShrink), engine::Call::create([this] { _touched = false; })));
}

SecurityGuard* SecurityGuard::create(const std::string& frameName)
{
    return engine::createProtected<SecurityGuard>([&](SecurityGuard& guard) { return guard.init(frameName); });
}

bool SecurityGuard::init(const std::string& frameName) { return Person::init(frameName); }

// The delay lies between 0.2 and 0.4 s and is drawn anew on each call, so guards need not walk in
// step.
void SecurityGuard::playWalkingAnimation() { runWalkingAnimation(0.2f + 0.2f * engine::randomFloat(0.0f, 1.0f)); }

// Density, restitution and friction are above zero here, where a plain person passes 0 for all
// three.
void SecurityGuard::createPhysicsBody() { createCircleBody(0.1f, 0.5f, 0.5f); }
