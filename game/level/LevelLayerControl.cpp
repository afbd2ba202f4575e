// Driving: the car is pulled by an infinitely heavy target pinned to it, which follows the
// finger on the car or leads the car's nose in the direction of the steering wheel. One drag
// at a time. The brake turns acceleration into a burnout.
#include "game/level/LevelLayer.h"

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJointPin.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/look/LanguageManager.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/Car.h"
#include "game/objects/ParticleManager.h"
#include "game/overlays/SteeringWheelLayer.h"

#include <cmath>

using namespace engine;

namespace {

// A draw picks an index from 0 to 19, and that one index chooses both the written quote and its
// spoken sound.
constexpr int SlangQuoteCount = 20;
// Width and height are scaled apart to this size, so an icon of another shape is stretched to a
// square.
constexpr float DonutCaptionIconSize = 60.0f;

bool directorIsPaused() { return Director::getInstance()->isPaused(); }

} // namespace

// --- Finger drags ---------------------------------------------------------------------------

bool LevelLayer::onTouchBegan(Touch* touch, Event* /*event*/)
{
    // The finger and the wheel share dragActive, so a touch is refused while either of them is
    // pulling the car.
    if (directorIsPaused() || dragActive || car == nullptr) {
        return false;
    }
    const Vec2 location = touch->getLocation();
    PhysicsBody* body = getPhysicsBodyOfCar(location);
    if (body == nullptr) {
        return false;
    }
    // The touch's id becomes the key of the target, which is how the later move and end of the
    // same finger find it again.
    createPhysicsNodeToMoveCar(location, body, touch->getId());
    dragActive = true;
    if (!car->isAccelerating()) {
        car->startAccelerating();
    }
    onCarTouchedCallback();
    return true;
}

void LevelLayer::onTouchMoved(Touch* touch, Event* /*event*/)
{
    // An id without a target is ignored, so a stray move does nothing.
    auto found = dragNodes.find(touch->getId());
    if (found != dragNodes.end()) {
        found->second->setPosition(touch->getLocation());
    }
}

void LevelLayer::onTouchEnded(Touch* touch, Event* /*event*/) { removePhysicsNodeToStopMovingCar(touch->getId()); }

void LevelLayer::onTouchCancelled(Touch* touch, Event* /*event*/)
{
    removePhysicsNodeToStopMovingCar(touch->getId());
}

// The touch point arrives in world coordinates and is brought into the background's, where the
// car's box is measured. Null means a miss or a car without a body, and the caller refuses the
// touch in both cases.
PhysicsBody* LevelLayer::getPhysicsBodyOfCar(const Vec2& point)
{
    if (car == nullptr || background == nullptr) {
        return nullptr;
    }
    const Vec2 inBackground = background->convertToNodeSpace(point);
    if (!car->getBoundingBox().containsPoint(inBackground)) {
        return nullptr;
    }
    return car->getPhysicsBody();
}

// The point is used twice: as the target's place on this layer and as the anchor of the pin. The
// key is the touch id, or steeringWheelTouchId for the wheel.
void LevelLayer::createPhysicsNodeToMoveCar(const Vec2& point, PhysicsBody* carBody, int key)
{
    if (car == nullptr || carBody == nullptr) {
        return;
    }
    // A target left under this key would keep pulling through a joint nobody could remove.
    auto old = dragNodes.find(key);
    if (old != dragNodes.end()) {
        old->second->removeFromParent();
        dragNodes.erase(old);
    }

    Sprite* target = Sprite::create("target.png");
    // The body does the pulling, so an empty sprite will do when the picture cannot be loaded.
    if (target == nullptr) {
        target = Sprite::create();
    }
    PhysicsBody* targetBody = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
    // A body that is not dynamic goes where setPosition puts it and is not moved by forces, so the
    // joint drags the car to the target and not the target to the car.
    targetBody->setDynamic(false);
    target->setPhysicsBody(targetBody);
    target->setPosition(point);
    addChild(target);

    if (physicsWorld != nullptr) {
        if (auto* joint = PhysicsJointPin::create(targetBody, carBody, point)) {
            // The fraction of Mass() is dropped before multiplying: 2.9 with a body mass of 100
            // gives a force limit of 200, not 290. The limit grows with both values.
            const double mass = std::trunc(car->getCarInfo().Mass());
            joint->setMaxForce(static_cast<float>(mass * carBody->getMass()));
            physicsWorld->addJoint(joint);
        }
    }
    // The target is recorded even when no joint was made, so that releasing the drag still takes
    // the sprite away.
    dragNodes.emplace(key, target);
}

// The flag is cleared and the car stops accelerating even when the key has no target. A caller
// that must not end somebody else's drag has to check the key first, as the wheel's release does.
void LevelLayer::removePhysicsNodeToStopMovingCar(int key)
{
    auto found = dragNodes.find(key);
    if (found != dragNodes.end()) {
        found->second->removeFromParent();
        dragNodes.erase(found);
    }
    dragActive = false;
    if (car != nullptr && car->isAccelerating()) {
        car->stopAccelerating();
    }
}

// Unlike the removal by key, this leaves the car's acceleration as it is.
void LevelLayer::removeAllPhysicsNodesMovingCar()
{
    for (auto& entry : dragNodes) {
        entry.second->removeFromParent();
    }
    dragNodes.clear();
    dragActive = false;
}

// --- Steering wheel -------------------------------------------------------------------------

void LevelLayer::onSteeringWheelTouchedCallback()
{
    // No hit test is made for the wheel, so the car's body has to be checked here before it is
    // pinned.
    if (directorIsPaused() || dragActive || car == nullptr || car->getPhysicsBody() == nullptr) {
        return;
    }
    const Vec2 front = background->convertToWorldSpace(car->getPositionOfFrontlaceHolder());
    createPhysicsNodeToMoveCar(front, car->getPhysicsBody(), steeringWheelTouchId);
    dragActive = true;
    if (!car->isAccelerating()) {
        car->startAccelerating();
    }
    onCarSteeringWheelTouchedCallback();
}

// The offset is added to where the nose is now, not to the target's last place, so offsets do not
// add up. With the nose at (300, 200), an offset of (40, 0) puts the target at (340, 200).
void LevelLayer::onSteeringWheelTurnedCallback(const Vec2& offset)
{
    auto found = dragNodes.find(steeringWheelTouchId);
    if (found == dragNodes.end() || car == nullptr) {
        return;
    }
    const Vec2 front = background->convertToWorldSpace(car->getPositionOfFrontlaceHolder());
    found->second->setPosition(front + offset);
}

void LevelLayer::onSteeringWheelFinishedBeingTurnedCallback()
{
    // A wheel touched while a finger dragged the car was ignored; letting it go leaves that
    // finger's drag alone.
    if (dragNodes.count(steeringWheelTouchId) == 0) {
        return;
    }
    removePhysicsNodeToStopMovingCar(steeringWheelTouchId);
}

void LevelLayer::stopCarFromDoingAnything()
{
    if (car != nullptr && car->isAccelerating()) {
        car->stopAccelerating();
    }
    removePhysicsNodeToStopMovingCar(steeringWheelTouchId);
}

void LevelLayer::setSteeringWheelAsLeftHanded(bool leftHanded)
{
    if (steeringWheel == nullptr) {
        return;
    }
    // The position has to mean the bottom middle of the wheel, because the x below is worked out
    // from half its width.
    steeringWheel->setAnchorPoint(Vec2(0.5f, 0.0f));
    steeringWheel->setIgnoreAnchorPointForPosition(false);
    const float halfWidth = steeringWheel->getScaleX() * steeringWheel->getContentSize().width * 0.5f;
    // A wheel 400 wide at scale 0.5 has a half width of 100. In a window 1000 wide it stands at x
    // 100 for the left hand and 900 for the right, touching the edge in both cases.
    const float x = leftHanded ? halfWidth : Director::getInstance()->getWinSize().width - halfWidth;
    steeringWheel->setPosition(x, 0.0f);
}

// The argument is the visibility itself: true shows the wheel and false hides it.
void LevelLayer::hideSteeringWheel(bool visible)
{
    if (steeringWheel != nullptr) {
        steeringWheel->setVisible(visible);
    }
}

// --- Brake, acceleration and smoke -------------------------------------------------------------

void LevelLayer::applyBreaksOnCar(bool pressed)
{
    if (car == nullptr) {
        return;
    }
    // The brake has to be set before the check, which reads it back from the car to choose between
    // normal smoke and a burnout.
    car->applyBreaks(pressed);
    checkIfCarIsDoingBurnOutAndIfSoCreateSmokeEffect();
}

// The argument is not needed, since the check asks the car for its state.
void LevelLayer::onCarAcceleratingCallback(bool /*accelerating*/) { checkIfCarIsDoingBurnOutAndIfSoCreateSmokeEffect(); }

void LevelLayer::setCurrentSmoke(ParticleSystem* smoke) { holdIn(currentSmoke, smoke); }

void LevelLayer::checkIfCarIsDoingBurnOutAndIfSoCreateSmokeEffect()
{
    if (car == nullptr) {
        return;
    }
    const bool accelerating = car->isAccelerating();
    // Smoke from the previous state is stopped first, so a change between normal driving and a
    // burnout does not leave both effects running.
    if (currentSmoke != nullptr) {
        currentSmoke->stopSystem();
    }
    if (accelerating) {
        const bool burningOut = car->isBreaking();
        setCurrentSmoke(particleManager->getOrCreateBurnOutParticleEffectAndAddToCache(
            burningOut ? burnOutSmokeScale : normalSmokeScale, background));
        if (currentSmoke != nullptr) {
            // The effect is moved before it restarts, so that new smoke does not begin at its
            // former place.
            updatePositionOfCurrentBurnout();
            currentSmoke->resetSystem();
        }
        // Returning here keeps the report to one per check: true for acceleration with the brake
        // on, false for the other cases.
        if (burningOut) {
            onCarDoingABurnOut(true);
            return;
        }
    }
    onCarDoingABurnOut(false);
}

// A negative scale becomes 1, while 0 is kept. The new value takes effect the next time the smoke
// is chosen.
void LevelLayer::setBurnOutEffectScaleSize(float scale) { burnOutSmokeScale = scale < 0.0f ? 1.0f : scale; }

void LevelLayer::setNormalSmokeEffectScaleSize(float scale) { normalSmokeScale = scale < 0.0f ? 1.0f : scale; }

// --- Scoring effects ----------------------------------------------------------------------------

void LevelLayer::playDonutEffectAtCarLocation()
{
    if (car == nullptr) {
        return;
    }
    // The effect is handed this layer, not the background, so the car's place is converted to
    // world coordinates first.
    const Vec2 carWorld = background->convertToWorldSpace(car->getPosition());
    if (ParticleSystem* donut = particleManager->getOrCreateDonutParticleEffectAndAddToCache(this)) {
        donut->setPosition(carWorld);
        donut->resetSystem();
    }
    SoundManager::PlayEffect("donut.mp3", randomFloat(0.5f, 2.0f), 1.0f);

    const int index = randomInt(0, SlangQuoteCount - 1);
    const std::string quote = LanguageManager::GetRandomSlangQuote(index);
    // The caption and its icon are built once and kept. Later donuts change the text and run the
    // animation again.
    if (donutCaption == nullptr) {
        donutCaption = VisualizationManager::CreateUserInformationNode(quote);
        if (donutCaption != nullptr) {
            const Size visible = Director::getInstance()->getVisibleSize();
            donutCaption->setPosition(visible.width / 2.0f, visible.height / 2.0f - 60.0f);
            addChild(donutCaption);
            if (Sprite* icon = Sprite::create("character/grubble-caption.png")) {
                const Size iconSize = icon->getContentSize();
                // An empty picture would mean a division by zero. A 120 by 240 icon gets the
                // scales 0.5 and 0.25 and ends up 60 by 60.
                if (iconSize.width > 0.0f && iconSize.height > 0.0f) {
                    icon->setScale(DonutCaptionIconSize / iconSize.width, DonutCaptionIconSize / iconSize.height);
                }
                icon->setAnchorPoint(Vec2(0.5f, 0.5f));
                // The icon's centre lies half its scaled width left of the caption, so their edges
                // touch. For a caption 40 high the place is (-30, 30).
                icon->setPosition(-iconSize.width * icon->getScaleX() / 2.0f,
                                  donutCaption->getContentSize().height / 2.0f + 10.0f);
                donutCaption->addChild(icon);
            }
        }
    } else {
        donutCaption->setString(quote);
    }
    // Checked again because creating the caption may have failed; the spoken quote is played
    // regardless.
    if (donutCaption != nullptr) {
        VisualizationManager::RunShowInformationToUserQuicklyAnimation(donutCaption, true);
    }
    SoundManager::PlaySlangQuote(index, 1.0f);
}

void LevelLayer::playHonkingHornDollarEffectAtCarLocation()
{
    if (car == nullptr) {
        return;
    }
    if (ParticleSystem* cash = particleManager->getOrCreateCashParticleEffectAndAddToCache(this)) {
        cash->setPosition(background->convertToWorldSpace(car->getPosition()));
        cash->resetSystem();
    }
}

void LevelLayer::playBurnOutDollarEffectAtCarLocation()
{
    // Shows the same cash effect as the horn. Without a car the effect is skipped, but the sound
    // still plays.
    playHonkingHornDollarEffectAtCarLocation();
    SoundManager::PlayPowerUpSoundEffect();
}
