/*
 * Carries the work that framed levels share and leaves the differences to settings and virtual
 * methods. init builds the scene and fills the position tables; createStageRules rebuilds the
 * mission list for the current game type through addMission. The functions stored in a mission
 * hold this level and read its state when they run, so they must not outlive it. Contacts reach
 * the finish line or the lap course through the hook a mission chose, and update keeps the level's
 * light over the car.
 */
#include "levels/frame/FramedLevelLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/LanguageManager.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/LightEffect.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "levels/frame/MissionSetUp.h"

namespace {

constexpr int PopupZOrder = 99999;
constexpr int MascotBodyTag = 69;

// The popup with a demonstration is taller than the plain one, to make room for it.
const engine::Size DemonstrationPopupSize(250.0f, 310.0f);
constexpr int DemonstrationZOrder = 9;
constexpr float DemonstrationScale = 0.5f;
constexpr float DemonstrationDropBelowCentre = 45.0f;

// Compares the whole bitmask, so a shape with mask 6 does not match category 2 although it
// contains that bit.
bool eitherShapeHasCategory(const engine::PhysicsContact& contact, int category)
{
    return contact.getShapeA()->getCategoryBitmask() == category || contact.getShapeB()->getCategoryBitmask() == category;
}

bool eitherBodyHasTag(const engine::PhysicsContact& contact, int tag)
{
    const engine::PhysicsBody* a = contact.getBodyA();
    const engine::PhysicsBody* b = contact.getBodyB();
    return (a != nullptr && a->getTag() == tag) || (b != nullptr && b->getTag() == tag);
}

// Reads the tag of the scene node, not of its physics body. The mascot hook needs both kinds: it
// knows the mascot by body tag and people by node tag.
bool eitherNodeHasTag(const engine::PhysicsContact& contact, int tag)
{
    const engine::Node* a = contact.getNodeA();
    const engine::Node* b = contact.getNodeB();
    return (a != nullptr && a->getTag() == tag) || (b != nullptr && b->getTag() == tag);
}

} // namespace

FramedLevelLayer::FramedLevelLayer(const LevelFrameSettings& settings)
    : _settings(settings)
{
}

// Gives back the reference that ensureLevelLight retained.
FramedLevelLayer::~FramedLevelLayer()
{
    if (_light != nullptr) {
        _light->release();
    }
}

bool FramedLevelLayer::init(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
    const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    // The base comes first because the steps below build on what it sets up. When it fails, no
    // listener has been registered yet.
    if (!LevelLayer::init(world, color, size, gameType, level, carInfo)) {
        return false;
    }

    // The contact rules run through the virtual handler, so a level may override them.
    auto* listener = engine::PhysicsContactListener::create();
    listener->onContactBegin = [this](engine::PhysicsContact& contact) { return onContactBegin(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    addSpritesUnderOutline();
    // A level that leaves either name null gets no outline.
    if (_settings.outlineFile != nullptr && _settings.outlineBody != nullptr) {
        addPhysicsWorldToLevel(_settings.outlineFile, _settings.outlineBody);
    }
    addPropsOverOutline();
    setCameraMovementType(CameraMovement::FollowCar);
    // KeepBaseLaps is a marker, not a lap count: it leaves lapsRequired as the base set it.
    if (_settings.lapsRequired != LevelFrameSettings::KeepBaseLaps) {
        lapsRequired = _settings.lapsRequired;
    }
    // Until this has run a level's bay table may be empty, and parkCarsOnBays would then skip
    // every car.
    fillPositionTables();
    return true;
}

void FramedLevelLayer::reset()
{
    // Null for a level that never called useLapCourse. The course restarts first, so the base
    // resets with the course already back at its beginning.
    if (_course != nullptr) {
        _course->restart();
    }
    LevelLayer::reset();
}

void FramedLevelLayer::createStageRules()
{
    LevelLayer::createStageRules();
    // The last mission found belongs to the old list: kept, a stage played again would show
    // the texts of the number it had before.
    currentRule = StageRule();
    // addMission appends to this list and demonstrationFor takes the first match, so entries left
    // from an earlier build would hide the new ones.
    _demonstrations.clear();
    // This setting overrides the game type, so the switch below is not reached.
    if (_settings.missions == LevelFrameSettings::Missions::BurnOutWhateverGameType) {
        createBurnOutStageRules();
        return;
    }
    switch (gameType) {
    case GameType::TimeTrial: createTimeTrialStageRules(); break;
    case GameType::Demolition: createDemolitionTrialStageRules(); break;
    case GameType::Survival: createTimeSurvivalStageRules(); break;
    default: break;
    }
}

void FramedLevelLayer::addMission(const char* code, const char* title, const MissionText& description,
    int numberOfPeople, const MissionFlags& flags, PassTest passTest, ContactHook hook, HookCall ownHook,
    SetUpCall setUp, const Demonstration& demonstration)
{
    // Each hook holds this level and reads what it needs when it runs.
    StageRule::PassTest pass = [this, passTest](const GamePlay& play, LevelLayer*) {
        return missionPassed(passTest, play, stage.PassRequirement(), directionAtFinishLine);
    };
    // Stays empty when the row names no set-up.
    StageRule::SetUp placeThings;
    if (setUp) {
        placeThings = [this, setUp](StageRule* mission, LevelLayer*) {
            // Made anew for each run and gone when the set-up returns, so a set-up must not keep a
            // reference to it in a delayed action.
            MissionSetUp steps(*this, *mission);
            setUp(steps);
        };
    }
    // ownHook counts with ContactHook::LevelOwn alone; with another hook it is ignored.
    StageRule::OnContact onContact = hook == ContactHook::LevelOwn ? std::move(ownHook) : sharedHook(hook);

    stageRules.emplace_back(code, title, describeMission(description, stage.PassRequirement()), numberOfPeople,
        flags.canHitObstacles, flags.canHitPeople, flags.canTouchBoundary, flags.peopleIgnoreBoundary, pass,
        placeThings, onContact);
    if (demonstration.shown()) {
        _demonstrations.emplace_back(code, demonstration);
    }
}

// Gives an empty function for None and LevelOwn, so a mission without a hook stores no contact
// rule.
FramedLevelLayer::HookCall FramedLevelLayer::sharedHook(ContactHook hook)
{
    switch (hook) {
    case ContactHook::FinishLine:
        return [this](DirectionCarIsFacing direction, engine::PhysicsContact& contact) {
            if (eitherShapeHasCategory(contact, finishCategoryBitmask)) {
                onCrossingFinishLine(direction, contact.getContactData().normal);
            }
            return true;
        };
    case ContactHook::LapGates:
        return [this](DirectionCarIsFacing direction, engine::PhysicsContact& contact) {
            handleCrossingPhysicsBoundaryForLapMode(direction, contact);
            return true;
        };
    case ContactHook::Mascot:
        return [this](DirectionCarIsFacing direction, engine::PhysicsContact& contact) {
            // Touching the mascot counts as crossing the finish line. The test for people still
            // follows, and a contact with a person is the one case here that returns false.
            if (eitherBodyHasTag(contact, MascotBodyTag)) {
                onCrossingFinishLine(direction, contact.getContactData().normal);
            }
            if (eitherNodeHasTag(contact, PersonTag)) {
                onCarHittingSomethingCallback(CarCollisionType::PersonHit, 100.0, !shieldActive);
                return false;
            }
            return true;
        };
    case ContactHook::None:
    case ContactHook::LevelOwn:
        break;
    }
    return HookCall();
}

void FramedLevelLayer::handleCrossingPhysicsBoundaryForLapMode(DirectionCarIsFacing direction, engine::PhysicsContact& contact)
{
    if (_course != nullptr) {
        _course->handleCrossing(direction, contact);
    }
}

// An arrowGate outside checkPoints still gives the text and the sound but leaves the arrow alone.
// With two check points, 0 and 1 move the arrow, while -1 or 2 does not.
void FramedLevelLayer::showCheckPointPassed(int arrowGate)
{
    createOrUpdateInformationNodeAndShowToUser(LanguageManager::CheckPointText());
    if (arrowGate >= 0 && arrowGate < static_cast<int>(checkPoints.size())) {
        setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(checkPoints[static_cast<std::size_t>(arrowGate)]);
    }
    SoundManager::PlayCheckPointSoundEffect();
}

Demonstration FramedLevelLayer::demonstrationFor(const std::string& code) const
{
    for (const auto& [missionCode, demonstration] : _demonstrations) {
        if (missionCode == code) {
            return demonstration;
        }
    }
    return Demonstration::none();
}

void FramedLevelLayer::showMissionStatementToPlayer()
{
    const StageRule mission = getStageRuleByCode(stage.Code());
    const Demonstration demonstration = demonstrationFor(mission.code);
    // Missions without a demonstration keep the base's plain popup.
    if (mission.code.empty() || !demonstration.shown()) {
        LevelLayer::showMissionStatementToPlayer();
        return;
    }
    auto* popup = InstructionsPopupLayer::create(stage, DemonstrationPopupSize,
        InstructionsPopupLayer::InstructionsPopupInformationType::Information, InstructionsPopupLayerButtonOptions::Ok,
        mission.title, mission.description, VisualizationManager::PopupBackgroundColor(), false, true,
        [this](InstructionsPopupLayerButtonOptions) { onMissionStatementDismissedCallback(); });
    // Without a popup nobody could dismiss it, so the level carries on as if the player had.
    if (popup == nullptr) {
        onMissionStatementDismissedCallback();
        return;
    }
    if (engine::Node* layer = demonstration.createLayer()) {
        popup->getLayout()->addChild(layer, DemonstrationZOrder);
        // With the popup at 250 by 310 this is (125, 110). At half scale the 200 by 300 layer
        // covers 100 by 150.
        layer->setPosition(DemonstrationPopupSize.width / 2.0f,
            DemonstrationPopupSize.height / 2.0f - DemonstrationDropBelowCentre);
        layer->setScale(DemonstrationScale);
    }
    popup->moveMessageLablePositionUp(demonstration.messageRaise);
    if (demonstration.messageScale != 1.0f && popup->getMessageLabel() != nullptr) {
        popup->getMessageLabel()->setScale(demonstration.messageScale);
    }
    addChild(popup, PopupZOrder);
    popup->showPopup();
}

void FramedLevelLayer::update(float dt)
{
    // The base runs first, so the light follows the car's place after the base's work for this
    // frame.
    LevelLayer::update(dt);
    if (_settings.light != LevelFrameSettings::Light::None) {
        updateLightSourceOnLevel();
    }
}

void FramedLevelLayer::parkCarsOnBays(const std::vector<engine::Vec2>& bays, const std::vector<BayCar>& cars,
    float scale, std::optional<StandardCarType> type)
{
    for (const BayCar& car : cars) {
        // With fifteen bays the indices 0 to 14 pass; others are skipped and the remaining cars
        // are still parked.
        if (car.bay < 0 || car.bay >= static_cast<int>(bays.size())) {
            continue;
        }
        // Without a given type each car draws its own random one.
        const StandardCarType carType = type ? *type : CarFactory::generateRandomCarType();
        createStandardCarForUseOnLevel(carType, car.rotation, bays[static_cast<std::size_t>(car.bay)], scale, _light, false);
    }
}

// Makes the light on the first call and returns the same one afterwards. If making it fails,
// _light stays null and the next call tries again. The retain keeps it alive until the destructor
// releases it.
LightEffect* FramedLevelLayer::ensureLevelLight()
{
    if (_light == nullptr) {
        _light = createLightEffect();
        if (_light != nullptr) {
            _light->retain();
        }
    }
    return _light;
}

void FramedLevelLayer::updateLightSourceOnLevel()
{
    if (_settings.light == LevelFrameSettings::Light::CreateAndMove) {
        ensureLevelLight();
    }
    // With Light::MoveOnly the light stays null unless something else called ensureLevelLight, and
    // then there is nothing to move.
    if (_light == nullptr || car == nullptr || background == nullptr) {
        return;
    }
    // The car's position is relative to the background, so it is converted to world space before
    // the light takes it.
    const engine::Vec2 world = background->convertToWorldSpace(car->getPosition());
    _light->setLightPos(engine::Vec3(world.x, world.y, _settings.lightZ));
}
