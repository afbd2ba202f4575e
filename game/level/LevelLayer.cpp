/*
 * Runs one race level: a background picture that sets the size of the play area, the car, its
 * light and smoke, the health bar, the steering wheel and the camera. After init has built these,
 * update works out from the car's position each frame where the rest belongs, and reports a car
 * that has left the level. Events go out through optional callbacks. Missions are rules looked up
 * by the current stage's code, so setCurrentStage has to come before the mission methods; reset
 * clears an attempt and then runs the stage's set-up again.
 */
#include "game/level/LevelLayer.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/LightEffect.h"
#include "game/objects/ParticleManager.h"
#include "game/objects/PhysicsShapeCache.h"
#include "game/overlays/HealthLayer.h"
#include "game/overlays/SteeringWheelLayer.h"
#include "game/popups/InstructionsPopupLayer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Degrees per radian, as the heading of the car is measured.
constexpr double DegreesPerRadian = 57.29577951308232;

constexpr int PopupZOrder = 99999;
constexpr float HealthBarOffsetY = 60.0f;
constexpr float LightHeight = 100.0f;

// Accepts the bounds in either order, because std::clamp is undefined when the low bound exceeds
// the high one. For example, clampBetween(50, 0, -400) sorts the bounds to -400 and 0 and returns
// 0.
float clampBetween(float value, float boundA, float boundB)
{
    return std::clamp(value, std::min(boundA, boundB), std::max(boundA, boundB));
}

} // namespace

LevelLayer* LevelLayer::create(PhysicsWorld* world, const Color4B& color, const Size& size, const GameType& gameType,
                               const Level& level, const CarInfo& carInfo)
{
    return createWith<LevelLayer>(
        [&](LevelLayer& layer) { return layer.init(world, color, size, gameType, level, carInfo); });
}

LevelLayer::LevelLayer()
    : particleManager(std::make_unique<ParticleManager>())
{
}

LevelLayer::~LevelLayer()
{
    setCurrentSmoke(nullptr);
    setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(nullptr);
    holdIn(carLightEffect, static_cast<LightEffect*>(nullptr));
}

bool LevelLayer::init(PhysicsWorld* world, const Color4B& color, const Size& /*size*/, const GameType& gameType,
                      const Level& level, const CarInfo& carInfo)
{
    if (!ColorLayer::initWithColor(color)) {
        return false;
    }
    physicsWorld = world;
    this->carInfo = carInfo;
    this->level = level;
    this->gameType = gameType;

    // Without its picture the level has no size to play in.
    background = Sprite::create(level.ImageUrl());
    if (background == nullptr) {
        return false;
    }
    background->setAnchorPoint(Vec2(0.0f, 0.0f));
    addChild(background);
    levelSize = background->getContentSize();
    setContentSize(levelSize);

    // Needs the background in place, since the edge takes its size from it and hangs on it.
    createPhysicsBoundaries();

    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // The light must exist before the car, because the factory is handed it below.
    holdIn(carLightEffect, createLightEffect());

    // A car row whose code no car answers to leaves nothing to drive.
    car = CarFactory::getInstance()->create(background, carLightEffect, carInfo);
    if (car == nullptr) {
        return false;
    }
    car->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The car's position is in the background's coordinates, so half the level's size is the
    // middle of the picture, wherever the camera has moved it.
    car->setPosition(levelSize.width / 2.0f, levelSize.height / 2.0f);
    car->setTag(CarTag);
    car->setAcceleratingCallback([this](bool accelerating) { onCarAcceleratingCallback(accelerating); });
    car->setCarRotatedCallback([this]() { onCarRotatedCallback(); });

    lightMarker = Sprite::create("ball.png");
    if (lightMarker != nullptr) {
        lightMarker->setPosition(lightPosition.x, lightPosition.y);
        lightMarker->setVisible(false);
        addChild(lightMarker);
    }

    healthLayer = HealthLayer::create(gameType);
    if (healthLayer != nullptr) {
        healthLayer->setPosition(car->getPositionX(), car->getPositionY() - HealthBarOffsetY);
        healthLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        healthLayer->setScale(0.4f);
        // The bar is created for each game type but shown only in a time trial; the rest of the
        // code can use it without asking for the type.
        healthLayer->setVisible(gameType == GameType::TimeTrial);
        addChild(healthLayer);
    }

    steeringWheel = SteeringWheelLayer::create([this]() { onSteeringWheelTouchedCallback(); },
                                               [this](const Vec2& offset) { onSteeringWheelTurnedCallback(offset); },
                                               [this]() { onSteeringWheelFinishedBeingTurnedCallback(); });
    if (steeringWheel != nullptr) {
        steeringWheel->setScale(0.4f);
        addChild(steeringWheel);
    }

    currentSmoke = nullptr;
    createCameraForLevel();
    return true;
}

// --- Set-up from the race scene -------------------------------------------------------------

void LevelLayer::setCurrentStage(const Stage& stage)
{
    // The stage is stored before the rules are built, so createStageRules can already read it.
    this->stage = stage;
    createStageRules();
}

void LevelLayer::setCarHittingSomethingCallback(const CarHittingSomethingCallback& callback)
{
    carHittingSomethingCallback = callback;
}

void LevelLayer::setTimeTrialCallback(const TimeTrialCallback& callback) { timeTrialCallback = callback; }

void LevelLayer::setCarRotatedCallback(const CarRotatedCallback& callback) { carRotatedCallback = callback; }

void LevelLayer::setMissionStatementDismissedCallback(const MissionStatementDismissedCallback& callback)
{
    missionStatementDismissedCallback = callback;
}

void LevelLayer::setCarIsDoingABurnOut(const CarIsDoingABurnOutCallback& callback)
{
    carIsDoingABurnOutCallback = callback;
}

void LevelLayer::setCarTouchedCallback(const CarTouchedCallback& callback) { carTouchedCallback = callback; }

void LevelLayer::setCarSteeringWheelTouchedCallback(const CarSteeringWheelTouchedCallback& callback)
{
    carSteeringWheelTouchedCallback = callback;
}

// --- Raisers ------------------------------------------------------------------------------------

void LevelLayer::onCarHittingSomethingCallback(CarCollisionType type, double points, bool endsGame)
{
    // The raisers in this section check their callback first, so a listener that was never set
    // costs nothing and the race scene can set just those it needs.
    if (carHittingSomethingCallback) {
        CollisionInfo info;
        info.type = type;
        info.points = points;
        info.endsGame = endsGame;
        carHittingSomethingCallback(gameType, info);
    }
}

void LevelLayer::onTimeTrialCallback(int lapsDone, int lapsRequired)
{
    if (timeTrialCallback) {
        timeTrialCallback(lapsDone, lapsRequired);
    }
}

void LevelLayer::onCarRotatedCallback()
{
    if (carRotatedCallback) {
        carRotatedCallback();
    }
}

void LevelLayer::onMissionStatementDismissedCallback()
{
    if (missionStatementDismissedCallback) {
        missionStatementDismissedCallback();
    }
}

void LevelLayer::onCarDoingABurnOut(bool burningOut)
{
    if (carIsDoingABurnOutCallback) {
        carIsDoingABurnOutCallback(burningOut);
    }
}

void LevelLayer::onCarTouchedCallback()
{
    if (carTouchedCallback) {
        carTouchedCallback();
    }
}

void LevelLayer::onCarSteeringWheelTouchedCallback()
{
    if (carSteeringWheelTouchedCallback) {
        carSteeringWheelTouchedCallback();
    }
}

// --- Life cycle -------------------------------------------------------------------------------

void LevelLayer::onEnter()
{
    ColorLayer::onEnter();
    scheduleUpdate();
    // Restarts only an engine that was running when the level last left the screen. The flag is
    // used up here, so a later entry without a new exit does not start the engine.
    if (carEngineWasRunningAtExit) {
        carEngineWasRunningAtExit = false;
        turnOnCarEngine();
    }
}

void LevelLayer::onExit()
{
    // The keyed schedules (the shield's count-down, the identify effect, the level's own) are
    // left in place: the engine pauses them while the level is off the screen, so a scene
    // pushed over the race and popped again finds them as they were.
    unscheduleUpdate();
    // This must be read before the block below, which sets carEngineRunning to false; otherwise
    // onEnter would never restart the engine.
    carEngineWasRunningAtExit = carEngineRunning;
    if (car != nullptr) {
        car->stopEngine();
        carEngineRunning = false;
        car->stopAccelerating();
    }
    ColorLayer::onExit();
}

void LevelLayer::update(float dt)
{
    if (car == nullptr || background == nullptr) {
        return;
    }
    // The car moves inside the background, and the camera moves the background. The health bar and
    // the light marker are children of this layer instead, so they need the car's position
    // converted to stay with it while the level scrolls.
    const Vec2 carWorld = background->convertToWorldSpace(car->getPosition());
    if (healthLayer != nullptr) {
        healthLayer->setPosition(carWorld.x, carWorld.y + HealthBarOffsetY);
    }

    updatePositionOfCurrentBurnout();

    lightPosition = Vec3(carWorld.x + lightOffsetX, carWorld.y + lightOffsetY, LightHeight);
    if (carLightEffect != nullptr) {
        carLightEffect->setLightPos(lightPosition);
    }
    if (lightMarker != nullptr) {
        lightMarker->setPosition(lightPosition.x, lightPosition.y);
    }

    updatePositionOfCamera(dt);
    updatePositionOfShieldLabel(dt);
    updatePositionOfArrowPointingToObject(dt);
    particleManager->removeFinishedParticles();

    // Nothing here remembers that the exit was reported, so the callback is raised on each update
    // for as long as the car's centre is outside. The listener has to cope with repeated calls.
    if (!getBoundingBox().containsPoint(car->getPositionOfCarCenter())) {
        onCarHittingSomethingCallback(CarCollisionType::LeftLevel, 0.0, true);
    }
}

void LevelLayer::reset()
{
    if (informationNode != nullptr) {
        informationNode->removeFromParent();
        // The pointer is cleared along with the node, so that
        // createOrUpdateInformationNodeAndShowToUser builds a new label instead of writing to a
        // removed one.
        informationNode = nullptr;
    }
    if (donutCaption != nullptr) {
        donutCaption->removeFromParent();
        donutCaption = nullptr;
    }

    setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(nullptr);
    lapsDone = 0;
    // A finger still down on the old attempt must not pull the new one.
    removeAllPhysicsNodesMovingCar();
    identifyEffectActive = false;
    burnOutSmokeScale = 1.5f;
    normalSmokeScale = 1.0f;
    shieldActive = false;
    shieldSeconds = 0;

    if (car != nullptr) {
        car->reset();
        // The flag has to follow the car's own reset. The new attempt begins with the engine
        // counted as off until turnOnCarEngine is called.
        carEngineRunning = false;
    }
    if (healthLayer != nullptr) {
        healthLayer->reset();
    }
    removeIdentifyPeopleEffectsOnLevel();

    if (car != nullptr) {
        // The middle is only a default; a stage's set-up, run at the end of this method, can move
        // the car through setStartingPositionForCar.
        car->setPosition(levelSize.width / 2.0f, levelSize.height / 2.0f);
    }
    chaseSpeed = 5.0f;
    chaseSpeedIncrement = 0.007f;

    resetPeopleWhoHaveBeenRemovedFromLevel();
    setCurrentSmoke(nullptr);
    removeAllCheckPointsFromLevel();

    if (background != nullptr) {
        if (ParticleSystem* donut = particleManager->getOrCreateDonutParticleEffectAndAddToCache(this)) {
            // Moves the cached donut effect far from the level's origin before restarting it, so
            // that the restart does not show at its last place.
            donut->setPosition(-2000.0f, -2000.0f);
            donut->resetSystem();
        }
    }

    // Has to stay last: the set-up works on the cleared state, and whatever it adds, such as check
    // points, would be removed again by the steps above.
    intializeStage();
}

// At this level there are no missions, so the rule list is simply emptied.
void LevelLayer::createStageRules() { stageRules.clear(); }

bool LevelLayer::doesMissionStatementNeedToBeShowToPlayer() { return false; }

void LevelLayer::showMissionStatementToPlayer()
{
    const StageRule rule = getStageRuleByCode(stage.Code());
    // An empty code counts as no mission. The dismissed callback is still raised, here and when
    // the popup cannot be made, so a caller waiting for it before starting the race is not left
    // hanging.
    if (rule.code.empty()) {
        onMissionStatementDismissedCallback();
        return;
    }
    auto* popup = InstructionsPopupLayer::create(
        stage, Size(250.0f, 270.0f), InstructionsPopupLayer::InstructionsPopupInformationType::Information,
        InstructionsPopupLayerButtonOptions::Ok, rule.title, rule.description,
        VisualizationManager::PopupBackgroundColor(), false, true,
        [this](InstructionsPopupLayerButtonOptions) { onMissionStatementDismissedCallback(); });
    if (popup == nullptr) {
        onMissionStatementDismissedCallback();
        return;
    }
    addChild(popup, PopupZOrder);
    popup->showPopup();
}

bool LevelLayer::didPlayerSatisfyTheStageMissionObjectives(const GamePlay& gamePlay)
{
    const StageRule rule = getStageRuleByCode(stage.Code());
    // A rule without a test cannot be passed, so the answer is no rather than a free win.
    if (!rule.passTest) {
        return false;
    }
    return rule.passTest(gamePlay, this);
}

void LevelLayer::onCrossingHalfWayPoint(DirectionCarIsFacing /*direction*/, const Vec2& /*point*/) {}

// --- Missions -------------------------------------------------------------------------------

StageRule LevelLayer::getStageRuleByCode(const std::string& code)
{
    // The last rule found is kept in currentRule and answers repeated lookups without a search,
    // which helps because several methods ask for the same stage's rule.
    if (currentRule.code == code) {
        return currentRule;
    }
    // The loop does not stop at a match, so if two rules share a code the later one wins.
    for (const StageRule& rule : stageRules) {
        if (rule.code == code) {
            currentRule = rule;
        }
    }
    return currentRule;
}

void LevelLayer::intializeStage()
{
    // This is a local copy. A set-up function must not keep the pointer after it returns, and what
    // it changes in the rule reaches neither stageRules nor currentRule.
    StageRule rule = getStageRuleByCode(stage.Code());
    if (rule.setUp) {
        rule.setUp(&rule, this);
    }
}

int LevelLayer::getNumberOfPeopleToSpawnFromStage() { return getStageRuleByCode(stage.Code()).numberOfPeople; }

// --- Car, camera, light -------------------------------------------------------------------------

void LevelLayer::setStartingPositionForCar(const Vec2& position, float angle)
{
    if (car == nullptr) {
        return;
    }
    car->setDirectionCarFacesWhenStarting(angle);
    car->setPosition(position);
}

Size LevelLayer::getSizeOfLevel() const { return background != nullptr ? background->getContentSize() : Size(); }

Vec2 LevelLayer::getPositionOfCar() const { return car != nullptr ? car->getPositionOfCarCenter() : Vec2(); }

// Turns the line from the car's centre to its front into one of four directions, each accepted
// within `tolerance` degrees. With a tolerance of 20, an angle of 75 is Up and 50 is Other. Above
// 45 the bands overlap, and the first test that matches decides.
DirectionCarIsFacing LevelLayer::getDirectionCarIsFacing(float tolerance) const
{
    if (car == nullptr) {
        return DirectionCarIsFacing::Other;
    }
    const Vec2 front = car->getPositionOfFrontlaceHolder();
    const Vec2 centre = car->getPositionOfCarCenter();
    double angle = std::atan2(static_cast<double>(front.y - centre.y), static_cast<double>(front.x - centre.x)) *
                   DegreesPerRadian;
    // atan2 answers from -180 to 180, so angles that are not positive are moved up a full turn:
    // straight down is -90 and becomes 270. Exactly 0 becomes 360, which the Right test accepts.
    if (!(angle > 0.0)) {
        angle += 360.0;
    }
    const double t = tolerance;
    if (angle >= 90.0 - t && angle <= 90.0 + t) {
        return DirectionCarIsFacing::Up;
    }
    if (angle >= 180.0 - t && angle <= 180.0 + t) {
        return DirectionCarIsFacing::Left;
    }
    if (angle >= 270.0 - t && angle <= 270.0 + t) {
        return DirectionCarIsFacing::Down;
    }
    // Right lies where the circle closes, so it needs two bands: with a tolerance of 20 they are
    // 340 to 360 and 0 to 20.
    if (angle >= 360.0 - t || (angle >= 0.0 && angle <= t)) {
        return DirectionCarIsFacing::Right;
    }
    return DirectionCarIsFacing::Other;
}

void LevelLayer::setDirectionCarIsFacingAtTimeOfCrossingFinishLine(float tolerance)
{
    directionAtFinishLine = getDirectionCarIsFacing(tolerance);
}

// Works out how far the background may be shifted without showing what lies beyond its edges. A
// window 480 wide over a level 1000 wide allows x offsets from -520 to 0. The camera starts as
// Static, so the background stays put until cameraMovement is changed.
void LevelLayer::createCameraForLevel()
{
    cameraMovement = CameraMovement::Static;
    const Size backgroundSize = getSizeOfLevel();
    levelRect = Rect(0.0f, 0.0f, backgroundSize.width, backgroundSize.height);
    cameraHasBounds = levelRect != Rect::zero();
    cameraLocked = false;

    windowSize = Director::getInstance()->getWinSize();
    screenCentre = Vec2(windowSize.width / 2.0f, windowSize.height / 2.0f);

    if (!cameraHasBounds) {
        return;
    }
    offsetMinX = windowSize.width - backgroundSize.width;
    offsetMaxX = 0.0f;
    offsetMaxY = 0.0f;
    offsetMinY = windowSize.height - backgroundSize.height;
    // The picture is narrower than the window, so there is nothing to scroll and both limits
    // become the centring offset. At 400 in a window of 480 the minimum would be 80, above the
    // maximum of 0, so both become 40.
    if (offsetMaxX < offsetMinX) {
        offsetMinX = offsetMaxX = (windowSize.width - backgroundSize.width) / 2.0f;
    }
    if (offsetMaxY < offsetMinY) {
        offsetMinY = offsetMaxY = (windowSize.height - backgroundSize.height) / 2.0f;
    }
    // With one possible offset on each axis there is nothing to follow, and updatePositionOfCamera
    // returns early.
    if (offsetMinX == offsetMaxX && offsetMinY == offsetMaxY) {
        cameraLocked = true;
    }
}

void LevelLayer::updatePositionOfCamera(float /*dt*/)
{
    if (car == nullptr || background == nullptr) {
        return;
    }
    const Vec2 carPosition = car->getPosition();
    if (!cameraHasBounds) {
        background->setPosition(screenCentre - carPosition);
        return;
    }
    if (cameraLocked) {
        return;
    }
    // This offset would put the car at the centre of the screen; clamping it stops the view at the
    // level's edge. With a window 480 wide, a level of 1000 and the car at 900, 240 - 900 gives
    // -660, which is held at -520.
    const Vec2 unclamped = screenCentre - carPosition;
    const Vec2 target(clampBetween(unclamped.x, offsetMinX, offsetMaxX),
                      clampBetween(unclamped.y, offsetMinY, offsetMaxY));
    switch (static_cast<int>(cameraMovement)) {
    case static_cast<int>(CameraMovement::Static):
        return;
    case static_cast<int>(CameraMovement::FollowCar):
        background->setPosition(target);
        return;
    default:
        break;
    }
    // The remaining modes follow with slack. The anchor starts at the first target, so the camera
    // does not jump when such a mode begins.
    if (!cameraAnchorSet) {
        cameraAnchorSet = true;
        cameraAnchor = target;
    }
    // The background moves only once the target is more than cameraDistance from the anchor, and
    // then by the target's last step. With a distance of 50, an anchor at 0 and a target going
    // from -49 to -55, the anchor moves by -6 and trails by 49.
    if (cameraAnchor.distance(target) > cameraDistance) {
        cameraAnchor = cameraAnchor + (target - lastCameraOffset);
        background->setPosition(cameraAnchor);
    }
    // Stored on frames without movement too, so that the difference above is one frame's step and
    // not a pile of earlier ones.
    lastCameraOffset = target;
}

void LevelLayer::updatePositionOfCurrentBurnout()
{
    if (currentSmoke != nullptr && car != nullptr) {
        currentSmoke->setPosition(car->getPositionOfPlaceHolder());
    }
}

void LevelLayer::addPhysicsWorldToLevel(const std::string& plist, const std::string& bodyName)
{
    if (background == nullptr || !FileUtils::getInstance()->fileExists(plist)) {
        return;
    }
    PhysicsShapeCache* cache = PhysicsShapeCache::getInstance();
    cache->addShapesWithFile(plist, 2.0f);
    // A file without the named body is treated as no outline at all.
    PhysicsBody* body = cache->createBodyWithName(bodyName);
    if (body == nullptr) {
        return;
    }
    // The outline is scenery: it stops what hits it but is not pushed away itself.
    body->setDynamic(false);
    const Size size = background->getContentSize();
    // A fully transparent layer the size of the picture, there only to carry the body. As a child
    // of the background it scrolls with the level.
    auto* holder = ColorLayer::create(Color4B(0, 255, 0, 0), size.width, size.height);
    if (holder == nullptr) {
        return;
    }
    body->setPositionOffset(Vec2(size.width / 2.0f, size.height / 2.0f));
    holder->setPhysicsBody(body);
    background->addChild(holder);
}

void LevelLayer::createPhysicsBoundaries()
{
    if (background == nullptr) {
        return;
    }
    const Size size = background->getContentSize();
    PhysicsBody* edge = PhysicsBody::createEdgeBox(size, PhysicsMaterial(), 3.0f);
    if (edge == nullptr) {
        return;
    }
    edge->setCollisionBitmask(boundaryCategoryBitmask);
    edge->setCategoryBitmask(boundaryCategoryBitmask);
    edge->setContactTestBitmask(boundaryCategoryBitmask);
    auto* edgeNode = Node::create();
    // The edge box is built around its node's position, so the node sits in the middle of the
    // picture to make the box run along its borders.
    edgeNode->setPosition(size.width / 2.0f, size.height / 2.0f);
    edgeNode->setPhysicsBody(edge);
    background->addChild(edgeNode);
}

LightEffect* LevelLayer::createLightEffect()
{
    LightEffect* light = LightEffect::create();
    if (light == nullptr) {
        return nullptr;
    }
    light->setLightPos(Vec3(100.0f, 100.0f, 100.0f));
    light->setLightCutoffRadius(1000.0f);
    light->setBrightness(1.0f);
    return light;
}

void LevelLayer::turnOnCarEngine()
{
    if (car != nullptr) {
        car->startEngine();
        // carEngineRunning mirrors the car's engine for onExit. Starting or stopping the engine on
        // the car directly would leave the flag out of step.
        carEngineRunning = true;
    }
}

void LevelLayer::turnOffCarEngine()
{
    if (car != nullptr) {
        car->stopEngine();
        carEngineRunning = false;
    }
}

// Keeps a single label and reuses it: the first call creates and centres it in the visible area,
// later calls only change its text.
void LevelLayer::createOrUpdateInformationNodeAndShowToUser(const std::string& text)
{
    if (informationNode == nullptr) {
        informationNode = VisualizationManager::CreateUserInformationNode(text);
        if (informationNode == nullptr) {
            return;
        }
        const Size visible = Director::getInstance()->getVisibleSize();
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        informationNode->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
        addChild(informationNode);
    } else {
        informationNode->setString(text);
    }
    // A label that is still animating gets its new text without a second animation on top, so
    // quick repeated calls do not stack up.
    if (informationNode->getNumberOfRunningActions() == 0) {
        VisualizationManager::RunShowInformationToUserQuicklyAnimation(informationNode, true);
    }
}

// --- Night mode -------------------------------------------------------------------------------

void LevelLayer::turnOnNightMode()
{
    if (car != nullptr) {
        car->turnOnHeadLights();
    }
    // The tag shows whether the tint is already there. Without this check, each further call would
    // lay another blue layer over the level and darken it more.
    if (background != nullptr && background->getChildByTag(nightOverlayTag) == nullptr) {
        const Size size = background->getContentSize();
        auto* overlay = ColorLayer::create(Color4B(0, 0, 255, 30), size.width, size.height);
        if (overlay != nullptr) {
            // Layers ignore their anchor point by default; with that switched off, the middle
            // anchor and the middle position make the tint cover the picture exactly.
            overlay->setIgnoreAnchorPointForPosition(false);
            overlay->setAnchorPoint(Vec2(0.5f, 0.5f));
            overlay->setPosition(size.width / 2.0f, size.height / 2.0f);
            overlay->setTag(nightOverlayTag);
            background->addChild(overlay);
        }
    }
    if (carLightEffect != nullptr) {
        carLightEffect->setAmbientLightColor(Color3B::BLUE);
    }
}

void LevelLayer::turnOffNightMode()
{
    if (car != nullptr) {
        car->turnOffHeadLights();
    }
    if (background != nullptr) {
        // The overlay is found by the tag it got in turnOnNightMode, so no pointer to it has to be
        // kept.
        background->removeChildByTag(nightOverlayTag);
    }
    if (carLightEffect != nullptr) {
        carLightEffect->setAmbientLightColor(LightEffect::defaultAmbientLightColor());
    }
}
