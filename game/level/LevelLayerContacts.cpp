// The contact rules: whether two bodies collide, and what a contact of the player's car means
// for the attempt (a person run over, an obstacle crash, the level edge, a power-up).
#include "game/level/LevelLayer.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/platform/Device.h"
#include "engine/scene/Sprite.h"
#include "game/look/SoundManager.h"
#include "game/objects/FShake.h"
#include "game/objects/ParticleManager.h"
#include "game/objects/Person.h"
#include "game/overlays/HealthLayer.h"

#include <charconv>

using namespace engine;

namespace {

constexpr float VibrationSeconds = 0.1f;
constexpr double PersonHitPoints = 100.0;
constexpr double DemolitionHitPoints = 50.0;
constexpr double PowerUpPoints = 50.0;
constexpr int IdentifyPeopleThreshold = 5;
constexpr float IdentifyPeopleInterval = 2.0f;
// The same key starts and stops the repeating task, so schedule and unschedule must both use it.
constexpr const char* IdentifyPeopleKey = "identifypeople";

// A node's name read as a map id; false for anything but a whole decimal number.
bool readId(const std::string& name, int& id)
{
    // The whole name has to be consumed: "12" gives 12, while "12a" stops early and fails even
    // though id already holds 12. An empty or overflowing name fails too, so callers may use id
    // only after a true result.
    const char* first = name.data();
    const char* last = name.data() + name.size();
    const auto result = std::from_chars(first, last, id);
    return !name.empty() && result.ec == std::errc() && result.ptr == last;
}

// Takes the entry whose id the name reads as off the level and out of the map.
template <class Map, class NodeOf>
void removeEntryNamed(Map& entries, const std::string& name, NodeOf nodeOf)
{
    int id = 0;
    if (!readId(name, id)) {
        return;
    }
    auto found = entries.find(id);
    if (found == entries.end()) {
        return;
    }
    // The node is fetched while the entry still exists, and the entry goes last. A null node skips
    // the detaching but its entry is still erased.
    if (Node* node = nodeOf(found->second)) {
        node->removeFromParent();
    }
    entries.erase(found);
}

// Tells that one of the pair has the tag, not which one; null nodes simply don't match.
bool hasTag(const Node* a, const Node* b, int tag)
{
    return (a != nullptr && a->getTag() == tag) || (b != nullptr && b->getTag() == tag);
}

// The node of the pair that is not the car, or null when neither is the car.
Node* otherThanCar(Node* a, Node* b)
{
    if (a != nullptr && a->getTag() == LevelLayer::CarTag) {
        return b;
    }
    if (b != nullptr && b->getTag() == LevelLayer::CarTag) {
        return a;
    }
    return nullptr;
}

} // namespace

// The checks run from general to specific: edge contacts of obstacles and people, then the game
// state, then the car, then the mission's own hook, and last the built-in rules. Each early return
// settles the contact, so moving a check changes which rule wins. Only a person ignoring the edge
// and a power-up return false; every other path leaves the bodies colliding, even when the attempt
// ends.
bool LevelLayer::onContactBegin(PhysicsContact& contact)
{
    const StageRule rule = getStageRuleByCode(stage.Code());
    Node* a = contact.getNodeA();
    Node* b = contact.getNodeB();
    const PhysicsShape* shapeA = contact.getShapeA();
    const PhysicsShape* shapeB = contact.getShapeB();
    // The category is compared for equality, not tested as a bit: with the default boundary value
    // 1, a shape of category 3 does not count as the edge.
    const bool touchesEdge = (shapeA != nullptr && shapeA->getCategoryBitmask() == boundaryCategoryBitmask) ||
                             (shapeB != nullptr && shapeB->getCategoryBitmask() == boundaryCategoryBitmask);

    // Obstacles and people against the edge, whatever the game state.
    if (a != nullptr && b != nullptr) {
        if (hasTag(a, b, ObstacleTag) && touchesEdge) {
            return true;
        }
        if (hasTag(a, b, PersonTag) && touchesEdge) {
            return !rule.peopleIgnoreBoundary;
        }
    }
    // Outside play the bodies still collide, but nothing is scored, no life is lost and the
    // mission's hook is not asked.
    if (gameState != GameState::Playing) {
        return true;
    }
    if (a == nullptr || b == nullptr || !hasTag(a, b, CarTag)) {
        return true;
    }
    // A false from the mission's hook means that the built-in rules are skipped, not that the car
    // passes through: the contact is still solved. With no hook, or a true from it, the rules
    // below apply.
    if (rule.onContact && !rule.onContact(getDirectionCarIsFacing(directionTolerance), contact)) {
        return true;
    }

    // Touching a forbidden edge ends the attempt at once; neither lives nor the shield are
    // consulted.
    if (touchesEdge && !rule.canTouchBoundary) {
        onCarHittingSomethingCallback(CarCollisionType::BoundaryCrash, 0.0, true);
        return true;
    }

    const bool vibrate = configuration.Vibrate();
    auto vibrateDevice = [vibrate]() {
        if (vibrate) {
            Device::getInstance()->vibrate(VibrationSeconds);
        }
    };

    if (hasTag(a, b, PersonTag)) {
        const float pitch = randomFloat(1.3f, 1.8f);
        vibrateDevice();
        switch (gameType) {
        case GameType::TimeTrial:
            SoundManager::PlayBeingRunOverEffect(pitch, 0.5f);
            // With the shield up the hit is reported and costs nothing. Without it a life goes,
            // and the race scene hears of the hit only when none is left: starting from three
            // lives, the first two hits raise no callback and the third ends the attempt.
            if (!rule.canHitPeople) {
                if (shieldSeconds > 0) {
                    onCarHittingSomethingCallback(CarCollisionType::PersonHit, PersonHitPoints, false);
                } else if (takeLifeAndCheckIfNoneLeft()) {
                    onCarHittingSomethingCallback(CarCollisionType::PersonHit, PersonHitPoints, true);
                }
                return true;
            }
            break;
        case GameType::Demolition:
            SoundManager::PlayBeingRunOverEffect(pitch, 0.5f);
            onDemolitionModeCollision(a, b);
            // The person may be gone from the level by now, so the nodes must not be examined by
            // the checks further down.
            return true;
        case GameType::BurnOut:
            SoundManager::PlayBeingRunOverEffect(pitch, 0.5f);
            // Both nodes are known to be non-null here, because the car check above has already
            // returned otherwise.
            for (Node* node : {a, b}) {
                if (node->getTag() == PersonTag) {
                    node->runAction(FShake::actionWithDuration(0.2f, 1.0f));
                }
            }
            if (!rule.canHitPeople) {
                onCarHittingSomethingCallback(CarCollisionType::PersonHit, 0.0, true);
                return true;
            }
            break;
        // The shield alone decides here: lives and the mission's canHitPeople play no part.
        case GameType::Survival:
            if (shieldSeconds > 0) {
                onCarHittingSomethingCallback(CarCollisionType::PersonHit, PersonHitPoints, false);
            } else {
                SoundManager::PlayTouchedSurvivalRandomSaying(1.0f);
                onCarHittingSomethingCallback(CarCollisionType::PersonHit, PersonHitPoints, true);
            }
            break;
        default:
            break;
        }
    }

    if (hasTag(a, b, ObstacleTag)) {
        SoundManager::PlayEffect("crash.mp3", 1.0f, 1.0f);
        vibrateDevice();
        // The crash is heard and felt even when the mission allows hitting obstacles. When it
        // doesn't, a life is taken, and the shield gives no protection.
        if (!rule.canHitObstacles) {
            if (takeLifeAndCheckIfNoneLeft()) {
                onCarHittingSomethingCallback(CarCollisionType::ObstacleCrash, 0.0, true);
            }
            return true;
        }
    }

    if (hasTag(a, b, powerUpTag)) {
        vibrateDevice();
        Node* powerUp = a->getTag() == powerUpTag ? a : b;
        int id = 0;
        if (readId(powerUp->getName(), id)) {
            auto found = powerUps.find(id);
            // Collecting erases the map entry, so a further contact with the same power-up finds
            // nothing and earns no second reward. The type is passed by value and outlives the
            // entry; `found` must not be used after the call.
            if (found != powerUps.end()) {
                onPowerUpCollision(a, b, found->second.type);
                onCarHittingSomethingCallback(CarCollisionType::PowerUpCollected, PowerUpPoints, false);
            }
        }
        // The car drives through power-ups, taken or not.
        return false;
    }
    return true;
}

bool LevelLayer::takeLifeAndCheckIfNoneLeft()
{
    // Without a health bar there are no lives to spend, so the first hit counts as the last.
    if (healthLayer == nullptr) {
        return true;
    }
    if (healthLayer->getNumberOfLivesLeft() > 0) {
        healthLayer->takeLife();
    }
    return healthLayer->getNumberOfLivesLeft() <= 0;
}

void LevelLayer::onDemolitionModeCollision(Node* a, Node* b)
{
    ParticleSystem* explosion = particleManager->getOrCreateExplosionParticleEffectAndAddToCache(this);
    ParticleSystem* cash = particleManager->getOrCreateCashParticleEffectAndAddToCache(this);
    if (Node* person = otherThanCar(a, b)) {
        // The person's position is in the background's coordinates, which scroll with the camera,
        // so it is converted to world space for the effects. This has to be read before the person
        // is removed.
        const Vec2 world = background->convertToWorldSpace(person->getPosition());
        for (ParticleSystem* system : {explosion, cash}) {
            if (system != nullptr) {
                system->setPosition(world);
                system->resetSystem();
            }
        }
        const std::string name = person->getName();
        findAndRemovePersonFromLevel(name);
    }

    peopleHit += 1;
    const int total = getNumberOfPeopleToSpawnFromStage();
    // The count goes up before the comparison, so with 10 people the tenth hit ends the attempt.
    // The repeating effect is stopped before that final report.
    if (peopleHit == total) {
        removeIdentifyPeopleEffectsOnLevel();
        onCarHittingSomethingCallback(CarCollisionType::PersonHit, DemolitionHitPoints, true);
    } else {
        onCarHittingSomethingCallback(CarCollisionType::PersonHit, DemolitionHitPoints, false);
        addIdentifyPeopleEffectsOnLevel(peopleHit, total, IdentifyPeopleThreshold);
    }
}

void LevelLayer::onPowerUpCollision(Node* a, Node* b, PowerUpType type)
{
    ParticleSystem* cash = particleManager->getOrCreateCashParticleEffectAndAddToCache(this);
    if (Node* powerUp = otherThanCar(a, b)) {
        if (cash != nullptr) {
            cash->setPosition(background->convertToWorldSpace(powerUp->getPosition()));
            cash->resetSystem();
        }
        const std::string name = powerUp->getName();
        findAndRemovePowerUpFromLevel(name);
    }
    // The type came in as an argument because the map entry is already erased at this point. Types
    // other than these two give just the cash burst and the sound.
    if (type == PowerUpType::Nitro) {
        applyNitroBoostToCar();
    } else if (type == PowerUpType::Shield) {
        applyShieldToCar();
    }
    SoundManager::PlayPowerUpSoundEffect();
}

void LevelLayer::findAndRemovePersonFromLevel(const std::string& name)
{
    removeEntryNamed(people, name, [](Person* person) { return person; });
}

void LevelLayer::findAndRemovePowerUpFromLevel(const std::string& name)
{
    removeEntryNamed(powerUps, name, [](const PowerUpTypeInfo& info) { return info.node; });
}

void LevelLayer::addIdentifyPeopleEffectsOnLevel(int hits, int total, int threshold)
{
    // Starts the effect when exactly `threshold` people remain: with 20 people and a threshold of
    // 5, at hit 15. A level with no more people than the threshold starts it on the first call,
    // since the exact match might never come.
    if (hits != total - threshold && total > threshold) {
        return;
    }
    // One task at a time; the flag stays set until removeIdentifyPeopleEffectsOnLevel clears it.
    if (identifyEffectActive) {
        return;
    }
    identifyEffectActive = true;
    schedule([this](float) { runIdentifyPeopleEffect(); }, IdentifyPeopleInterval, IdentifyPeopleKey);
}

void LevelLayer::runIdentifyPeopleEffect()
{
    for (auto& entry : people) {
        Person* person = entry.second;
        // A missing child and a child that is not a particle system both give null here, and
        // either leads to a new effect being requested.
        auto* effect = dynamic_cast<ParticleSystem*>(person->getChildByTag(identifyPersonEffectTag));
        if (effect == nullptr) {
            // Tagged, so that the next run finds it instead of adding another.
            effect = particleManager->getOrCreateIdentifyPersonParticleEffectAndAddToCache(person);
            if (effect != nullptr) {
                effect->setTag(identifyPersonEffectTag);
            }
        }
        if (effect != nullptr) {
            // New and existing effects alike are restarted, so each run shows a fresh burst on the
            // people still in the map.
            effect->resetSystem();
        }
    }
    SoundManager::PlayEffect("hey_mate.mp3", 0.9f, 0.3f);
}

void LevelLayer::removeIdentifyPeopleEffectsOnLevel()
{
    // Stops further runs without touching effects already attached to people. Clearing the flag
    // lets the effect be scheduled again later.
    unschedule(IdentifyPeopleKey);
    identifyEffectActive = false;
}
