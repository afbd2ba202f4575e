#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/Configuration.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/ColorLayer.h"
#include "game/records/CameraMovement.h"
#include "game/records/CarCollisionType.h"
#include "game/records/CollisionInfo.h"
#include "game/records/DirectionCarIsFacing.h"
#include "game/records/GamePlay.h"
#include "game/records/GameState.h"
#include "game/records/PersonType.h"
#include "game/records/PowerUpType.h"
#include "game/records/StageRule.h"
#include "game/records/StandardCarType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Label;
class Node;
class ParticleSystem;
class PhysicsBody;
class PhysicsContact;
class PhysicsWorld;
class Sprite;
} // namespace engine

namespace QuindleStudios::Vellum2d::Client::Model {
class Car;
} // namespace QuindleStudios::Vellum2d::Client::Model

class CheckPointLayer;
class HealthLayer;
class LightEffect;
class ParticleManager;
class Person;
class SteeringWheelLayer;

// The base of every level (arena). One per race scene. It never moves: the camera scrolls
// the background picture under a fixed screen, and everything that lives in the level (the
// player's car, people, power-ups, parked cars, check points, the edge box, the level's
// static bodies, the night overlay) is a child of that background, in its coordinates. The
// layer's own children are the background, the car's light marker, the health bar, the
// steering wheel, the drag targets, the captions and the mission popup.
//
// Level classes derive from it, build their missions in `createStageRules`, populate each
// attempt from their missions' set-ups with the helpers below, and register a physics
// contact listener that calls `onContactBegin`. The race scene sets the seven callbacks and
// hears everything through them; each raiser does nothing when its callback is not set.
//
// The files: LevelLayer.cpp (life cycle, camera, light, missions, callbacks),
// LevelLayerControl.cpp (dragging, the wheel, the brake, scoring effects),
// LevelLayerContacts.cpp (the contact rules), LevelLayerEntities.cpp (people, power-ups,
// parked cars, check points, the arrow, laps).
class LevelLayer : public engine::ColorLayer {
public:
    using Car = QuindleStudios::Vellum2d::Client::Model::Car;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using Configuration = QuindleStudios::Vellum2d::Client::Model::Configuration;
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;

    // Tags and the key of the wheel's drag target.
    static constexpr int CarTag = 1;
    static constexpr int PersonTag = 2;
    static constexpr int ObstacleTag = 50;
    // The wheel's drag target is kept apart from every finger (touch ids count from 0).
    static constexpr int SteeringWheelDragKey = -1;

    struct PowerUpTypeInfo {
        int id = 0;
        PowerUpType type = PowerUpType::Tyre;
        engine::Node* node = nullptr;
    };

    using CarHittingSomethingCallback = std::function<void(const GameType&, const CollisionInfo&)>;
    using TimeTrialCallback = std::function<void(int lapsDone, int lapsRequired)>;
    using CarRotatedCallback = std::function<void()>;
    using MissionStatementDismissedCallback = std::function<void()>;
    using CarIsDoingABurnOutCallback = std::function<void(bool)>;
    using CarTouchedCallback = std::function<void()>;
    using CarSteeringWheelTouchedCallback = std::function<void()>;

    // A plain level with no missions of its own (the level classes have their own create).
    static LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
                              const GameType& gameType, const Level& level, const CarInfo& carInfo);

    LevelLayer();
    ~LevelLayer() override;

    using engine::ColorLayer::init;
    // Builds the background from the level's picture, the edge box, the touch handling, the
    // car's light, the car, the health bar and the steering wheel. False when the colour
    // layer cannot initialise or the car cannot be made (then nothing usable is built).
    virtual bool init(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
                      const GameType& gameType, const Level& level, const CarInfo& carInfo);

    // --- Set-up from the race scene --------------------------------------------------------
    // Copies the stage and rebuilds the missions (createStageRules).
    void setCurrentStage(const Stage& stage);
    void setConfiguration(const Configuration& configuration) { this->configuration = configuration; }
    void setCurrentGameState(const GameState& state) { gameState = state; }

    void setCarHittingSomethingCallback(const CarHittingSomethingCallback& callback);
    void setTimeTrialCallback(const TimeTrialCallback& callback);
    void setCarRotatedCallback(const CarRotatedCallback& callback);
    void setMissionStatementDismissedCallback(const MissionStatementDismissedCallback& callback);
    void setCarIsDoingABurnOut(const CarIsDoingABurnOutCallback& callback);
    void setCarTouchedCallback(const CarTouchedCallback& callback);
    void setCarSteeringWheelTouchedCallback(const CarSteeringWheelTouchedCallback& callback);

    // --- Raisers (nothing when no callback is set) ----------------------------------------
    void onCarHittingSomethingCallback(CarCollisionType type, double points, bool endsGame);
    void onTimeTrialCallback(int lapsDone, int lapsRequired);
    void onCarRotatedCallback();
    void onMissionStatementDismissedCallback();
    void onCarDoingABurnOut(bool burningOut);
    void onCarTouchedCallback();
    void onCarSteeringWheelTouchedCallback();

    // --- Life cycle and the level classes' hooks -------------------------------------------
    // Starts the attempt over: clears captions, laps, shield, drags, people, power-ups and
    // gates, resets the car and the lives, puts the car at the centre and runs the current
    // mission's set-up last. Parked cars stay. Levels do their own resetting, then call this.
    virtual void reset();
    virtual void updatePositionOfCamera(float dt);
    virtual void updatePositionOfCurrentBurnout();
    // Empties the mission list; levels call it, then add the missions of their game type.
    virtual void createStageRules();
    // The contact rules; true lets the physics solve the contact.
    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual bool doesMissionStatementNeedToBeShowToPlayer();
    virtual void showMissionStatementToPlayer();
    virtual bool didPlayerSatisfyTheStageMissionObjectives(const GamePlay& gamePlay);
    // In survival every person starts walking and chasing the car.
    virtual void startAnimatingThingsOnLevel();
    virtual void onCrossingHalfWayPoint(DirectionCarIsFacing direction, const engine::Vec2& point);
    // One lap more; stores the car's direction and reports the laps to the race scene.
    virtual void onCrossingFinishLine(DirectionCarIsFacing direction, const engine::Vec2& point);
    virtual void turnOnNightMode();
    virtual void turnOffNightMode();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- Missions --------------------------------------------------------------------------
    // The mission of that code (byte for byte; the last equal one wins), else the last one
    // found before, else the empty mission.
    StageRule getStageRuleByCode(const std::string& code);
    // Runs the current mission's set-up.
    void intializeStage();
    int getNumberOfPeopleToSpawnFromStage();
    int getNumberOfLapsInTimeTrialMode() const { return lapsRequired; }

    // --- Car, camera, light ----------------------------------------------------------------
    void setStartingPositionForCar(const engine::Vec2& position, float angle);
    engine::Size getSizeOfLevel() const;
    engine::Vec2 getPositionOfCar() const;
    DirectionCarIsFacing getDirectionCarIsFacing(float tolerance) const;
    void setDirectionCarIsFacingAtTimeOfCrossingFinishLine(float tolerance);
    void setCameraMovementType(const CameraMovement& movement) { cameraMovement = movement; }
    void setDistanceFromCenterOfScreenBeforeCameraMoves(float distance) { cameraDistance = distance; }
    void createCameraForLevel();
    // The level's static outline: body `bodyName` of the outline file, when both exist.
    void addPhysicsWorldToLevel(const std::string& plist, const std::string& bodyName);
    void createPhysicsBoundaries();
    // A new point light (100, 100, 100), cutoff 1000, brightness 1; the caller keeps it.
    LightEffect* createLightEffect();
    void turnOnCarEngine();
    void turnOffCarEngine();
    // A short caption in the middle of the screen; a second call replaces the text.
    void createOrUpdateInformationNodeAndShowToUser(const std::string& text);

    // --- Car control -------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The system took the touch away: the drag ends as if the finger had lifted.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onSteeringWheelTouchedCallback();
    void onSteeringWheelTurnedCallback(const engine::Vec2& offset);
    void onSteeringWheelFinishedBeingTurnedCallback();
    void applyBreaksOnCar(bool pressed);
    // The pause popup opens: acceleration and the wheel's drag end.
    void stopCarFromDoingAnything();
    void setSteeringWheelAsLeftHanded(bool leftHanded);
    void hideSteeringWheel(bool visible);
    void onCarAcceleratingCallback(bool accelerating);
    void checkIfCarIsDoingBurnOutAndIfSoCreateSmokeEffect();
    void setBurnOutEffectScaleSize(float scale);
    void setNormalSmokeEffectScaleSize(float scale);
    void playDonutEffectAtCarLocation();
    void playHonkingHornDollarEffectAtCarLocation();
    void playBurnOutDollarEffectAtCarLocation();
    // The car's body when the screen point lies on the car, else null.
    engine::PhysicsBody* getPhysicsBodyOfCar(const engine::Vec2& point);
    void createPhysicsNodeToMoveCar(const engine::Vec2& point, engine::PhysicsBody* carBody, int key);
    void removePhysicsNodeToStopMovingCar(int key);
    // Every drag target and its joint goes; no drag is active afterwards.
    void removeAllPhysicsNodesMovingCar();

    // --- Contacts ----------------------------------------------------------------------------
    void onDemolitionModeCollision(engine::Node* a, engine::Node* b);
    void onPowerUpCollision(engine::Node* a, engine::Node* b, PowerUpType type);
    void findAndRemovePersonFromLevel(const std::string& name);
    void findAndRemovePowerUpFromLevel(const std::string& name);
    void addIdentifyPeopleEffectsOnLevel(int hits, int total, int threshold);
    void removeIdentifyPeopleEffectsOnLevel();

    // --- People ------------------------------------------------------------------------------
    // Ranges are [from, to) of the vector, clamped to it. The person is named as asked and
    // keyed by `nextPersonId`.
    void addSinglePerson(const PersonType& type, const std::string& name);
    std::vector<Person*> getPersonMapAsVector() const;
    // The person at that index of the vector, or null when the index is outside it.
    static Person* personAt(const std::vector<Person*>& people, int index);
    void positionRangeOfPeopleHorizonally(std::vector<Person*>& people, int from, int to, float spacing,
                                          float rotation, float x0, float y);
    void positionRangeOfPeopleVertically(std::vector<Person*>& people, int from, int to, float spacing,
                                         float rotation, float x, float y0);
    void positionRangeOfPeopleInABlock(std::vector<Person*>& people, int from, int to, int perRow, float rowGap,
                                       float spacing, float rotation, float x0, float y0);
    // x between r's x origin and its width, y between its y origin and its height.
    void positionRangeOfPeopleRandomly(std::vector<Person*>& people, int from, int to, const engine::Rect& r);
    // People first to last, counted from 1, both included.
    void movePeopleBackAndForthFromPositions(std::vector<Person*>& people, int first, int last,
                                             const engine::Vec2& from, const engine::Vec2& to, float duration,
                                             float rotationTo, float rotationBack, int offsetMin, int offsetMax);
    void playMoveToAndBackAnimation(engine::Node* node, float delay, float duration, const engine::Vec2& from,
                                    const engine::Vec2& to, float rotationTo, float rotationBack, bool repeat);
    void makeRangeOfPeopleMoveTowardsCar(std::vector<Person*>& people, int from, int to);
    void makeAllPeopleLookAtCar(std::vector<Person*>& people);
    void animatePersonMovingToCar(Person* person);
    void animatePersonLookingAtCar(Person* person);
    void removeAllPeopleFromLevel();
    void removeAllPowerUpsFromLevel();
    void resetPeopleWhoHaveBeenRemovedFromLevel();
    // The rotation that makes b face a (pi taken as 22/7; 0 when dx or dy is 0).
    static float calculateAngleBetweenTwoNodes(engine::Node* a, engine::Node* b);

    // --- Power-ups ---------------------------------------------------------------------------
    void addPowerUpToLevelAndAnimate(const PowerUpType& type, const engine::Vec2& position);
    void addPowerUpsRandomlyToBackGround(PowerUpType type, int count, const engine::Rect& r);
    void addPowerUpsRandomlyToBackGround(PowerUpType type, int count);
    void applyNitroBoostToCar();
    void applyShieldToCar();
    void removeShieldFromCar();
    void updatePositionOfShieldLabel(float dt);

    // --- Parked cars -------------------------------------------------------------------------
    // Null when the car factory makes nothing; a null light draws the car unlit.
    engine::Sprite* createStandardCarForUseOnLevel(StandardCarType type, float rotation, const engine::Vec2& position,
                                                   float scale, LightEffect* light, bool plain);
    void removeCarsAddedToLevel();

    // --- Check points, arrow, laps -------------------------------------------------------------
    CheckPointLayer* addCheckPointToBackground(const std::string& name, int number, int categoryBitmask,
                                               float scaleY, const engine::Vec2& position, float rotation);
    void removeAllCheckPointsFromLevel();
    // Null hides the arrow.
    void setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(engine::Node* target);
    void updatePositionOfArrowPointingToObject(float dt);

    // --- State the level classes read and write directly ----------------------------------
    float directionTolerance = 30.0f;
    int boundaryCategoryBitmask = 1;
    int halfwayCategoryBitmask = 2;
    int finishCategoryBitmask = 4;
    int powerUpTag = 89;
    int identifyPersonEffectTag = 90;
    Configuration configuration;
    engine::PhysicsWorld* physicsWorld = nullptr;
    HealthLayer* healthLayer = nullptr;
    engine::Label* informationNode = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Node* arrowTarget = nullptr; // retained
    engine::Label* donutCaption = nullptr;
    bool identifyEffectActive = false;
    float chaseSpeed = 5.0f;
    float chaseSpeedIncrement = 0.007f;
    std::vector<CheckPointLayer*> checkPoints;
    bool shieldActive = false;
    int shieldSeconds = 0;
    engine::Label* shieldLabel = nullptr;
    std::map<int, PowerUpTypeInfo> powerUps;
    int nextPowerUpId = 0;
    std::map<int, Person*> people;
    int nextPersonId = 0;
    int peopleHit = 0;
    int lapsDone = 0;
    int lapsRequired = 3;
    std::map<int, engine::Sprite*> standardCars;
    int nextCarId = 0;
    std::vector<StageRule> stageRules;
    StageRule currentRule;
    DirectionCarIsFacing directionAtFinishLine = DirectionCarIsFacing::Other;
    engine::ParticleSystem* currentSmoke = nullptr; // retained
    std::unique_ptr<ParticleManager> particleManager;
    CameraMovement cameraMovement = CameraMovement::Static;
    float cameraDistance = 100.0f;
    bool cameraHasBounds = false;
    bool cameraLocked = false;
    engine::Vec2 screenCentre;
    engine::Size windowSize;
    float offsetMinX = 0.0f;
    float offsetMaxX = 0.0f;
    float offsetMaxY = 0.0f;
    float offsetMinY = 0.0f;
    engine::Rect levelRect;
    bool cameraAnchorSet = false;
    engine::Vec2 cameraAnchor;
    engine::Vec2 lastCameraOffset;
    engine::Vec3 lightPosition;
    LightEffect* carLightEffect = nullptr; // retained
    engine::Sprite* lightMarker = nullptr;
    float lightOffsetY = 100.0f;
    float lightOffsetX = 0.0f;
    int nightOverlayTag = -55;
    float burnOutSmokeScale = 1.5f;
    float normalSmokeScale = 1.0f;
    GameState gameState = static_cast<GameState>(0); // no state until the race scene sets one
    Car* car = nullptr;
    CarInfo carInfo;
    Level level;
    Stage stage;
    GameType gameType = GameType::DrivingShool;
    engine::Sprite* background = nullptr;
    int steeringWheelTouchId = SteeringWheelDragKey;
    SteeringWheelLayer* steeringWheel = nullptr;
    std::unordered_map<int, engine::Node*> dragNodes;
    engine::Size levelSize;
    bool dragActive = false;

private:
    // Holds a reference to the new value and gives up the old one's.
    template <class T>
    static void holdIn(T*& slot, T* value)
    {
        if (value != nullptr) {
            value->retain();
        }
        if (slot != nullptr) {
            slot->release();
        }
        slot = value;
    }
    // Holds a reference of its own, so that the smoke outlives its pool and its node.
    void setCurrentSmoke(engine::ParticleSystem* smoke);
    void runIdentifyPeopleEffect();
    // Takes a life when one is left; true when none is left afterwards.
    bool takeLifeAndCheckIfNoneLeft();
    void tickShield(float dt);
    void boostCarTowards();

    // The car's engine was running when the level last left the screen, so it starts
    // again when the level comes back (a scene pushed over the race and popped).
    bool carEngineRunning = false;
    bool carEngineWasRunningAtExit = false;

    CarHittingSomethingCallback carHittingSomethingCallback;
    TimeTrialCallback timeTrialCallback;
    CarRotatedCallback carRotatedCallback;
    MissionStatementDismissedCallback missionStatementDismissedCallback;
    CarIsDoingABurnOutCallback carIsDoingABurnOutCallback;
    CarTouchedCallback carTouchedCallback;
    CarSteeringWheelTouchedCallback carSteeringWheelTouchedCallback;
};
