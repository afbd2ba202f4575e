/*
 * Builds a small level on top of LevelLayer whose missions record what a reset left behind. The
 * init method sends physics contacts to onContactBegin, and createStageRules adds four missions
 * after those of the base class. Three of them have a set-up, which first stores the level's state
 * in the SeenBySetUp fields and then places its own gates, people or power-ups. The lap mission
 * passes its contacts on to onLapCourseContact, which shares the halfwayPassed flag with reset.
 */
#include "TestLevelLayer.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/overlays/HealthLayer.h"

#include <cstdio>

using namespace engine;

namespace {

// The format must hold exactly one %d. The cast drops the fraction, so 45.9 is shown as 45, and a
// result longer than 127 characters is cut off.
std::string withRequirement(const char* format, double requirement)
{
    char text[128];
    std::snprintf(text, sizeof text, format, static_cast<int>(requirement));
    return text;
}

// A contact gives no promise about which shape comes first, so both are tried. The masks are
// compared whole: a shape with mask 6 does not match category 2.
bool touchesCategory(PhysicsContact& contact, int category)
{
    return contact.getShapeA()->getCategoryBitmask() == category ||
           contact.getShapeB()->getCategoryBitmask() == category;
}

} // namespace

TestLevelLayer* TestLevelLayer::create(PhysicsWorld* world, const Color4B& color, const Size& size,
                                       const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createWith<TestLevelLayer>(
        [&](TestLevelLayer& layer) { return layer.init(world, color, size, gameType, level, carInfo); });
}

bool TestLevelLayer::init(PhysicsWorld* world, const Color4B& color, const Size& size, const GameType& gameType,
                          const Level& level, const CarInfo& carInfo)
{
    // A failed base init returns before the listener exists, so no callback is left holding this
    // layer.
    if (!LevelLayer::init(world, color, size, gameType, level, carInfo)) {
        return false;
    }
    auto* listener = PhysicsContactListener::create();
    listener->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setCameraMovementType(CameraMovement::FollowCar);
    lapsRequired = 2;
    return true;
}

void TestLevelLayer::createStageRules()
{
    LevelLayer::createStageRules();
    // Read once, then captured by value below, because the pass test runs long after this local is
    // gone.
    const double requirement = stage.PassRequirement();

    stageRules.emplace_back(
        LapCode, "Mission 1", withRequirement("Do 2 laps within %d seconds", requirement), 0, false, true, true,
        false,
        [requirement](const GamePlay& play, LevelLayer*) { return play.TimePlayed <= requirement; },
        [this](StageRule*, LevelLayer* level) {
            // Recording comes before the first gate is added, otherwise gatesSeenBySetUp would
            // count this mission's own gates.
            recordWhatSetUpSees();
            level->setStartingPositionForCar(Vec2(CarStartX, CourseY), 90.0f);
            level->addCheckPointToBackground("Finish", 1, level->finishCategoryBitmask, 1.0f,
                                             Vec2(FinishGateX, CourseY), 0.0f);
            level->addCheckPointToBackground("Halfway", 2, level->halfwayCategoryBitmask, 1.0f,
                                             Vec2(HalfwayGateX, CourseY), 0.0f);
            // Index 1 is the half-way gate only if the list was empty when the set-up began.
            level->setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(level->checkPoints[1]);
        },
        [this](DirectionCarIsFacing direction, PhysicsContact& contact) {
            return onLapCourseContact(direction, contact);
        });

    stageRules.emplace_back(
        PeopleCode, "Mission 2", withRequirement("Hit %d people", requirement), PeopleInMission, false, false,
        false, false,
        [](const GamePlay& play, LevelLayer* level) {
            return play.NumberOfPeopleHit >= level->getNumberOfPeopleToSpawnFromStage();
        },
        [this](StageRule* rule, LevelLayer* level) {
            recordWhatSetUpSees();
            for (int i = 0; i < rule->numberOfPeople; ++i) {
                level->addSinglePerson(PersonType::Pedestrian, std::to_string(level->nextPersonId));
            }
            // This local list hides the member of the same name, and is fetched after the loop so
            // that it includes the people just added.
            std::vector<Person*> people = level->getPersonMapAsVector();
            level->positionRangeOfPeopleInABlock(people, 0, rule->numberOfPeople, 5, 40.0f, 30.0f, 0.0f, 300.0f,
                                                 200.0f);
            level->createStandardCarForUseOnLevel(StandardCarType::Car1, 0.0f, Vec2(500.0f, 100.0f), 1.0f,
                                                  nullptr, true);
        },
        StageRule::OnContact());

    stageRules.emplace_back(
        PowerUpCode, "Mission 3", "Collect the power-ups", 0, true, true, true, false, StageRule::PassTest(),
        [this](StageRule*, LevelLayer* level) {
            recordWhatSetUpSees();
            level->addPowerUpToLevelAndAnimate(PowerUpType::Shield, Vec2(400.0f, 160.0f));
            level->addPowerUpToLevelAndAnimate(PowerUpType::Nitro, Vec2(450.0f, 160.0f));
        },
        StageRule::OnContact());

    stageRules.emplace_back(NoHookCode, "Mission 4", "Nothing to do", 0, false, false, false, false,
                            StageRule::PassTest(), StageRule::SetUp(), StageRule::OnContact());
}

void TestLevelLayer::reset()
{
    // A half-way mark left from the last run would let the first finish crossing count as a lap.
    halfwayPassed = false;
    LevelLayer::reset();
}

// Driving right from x 100, the car meets the finish gate at 180 with the flag down, so nothing
// counts. The gate at 320 raises the flag, and the next finish contact counts a lap and lowers it
// again, so repeated contacts at the finish cannot count twice. Gate contacts return false, others
// true.
bool TestLevelLayer::onLapCourseContact(DirectionCarIsFacing direction, PhysicsContact& contact)
{
    if (touchesCategory(contact, halfwayCategoryBitmask)) {
        halfwayPassed = true;
        onCrossingHalfWayPoint(direction, contact.getContactData().normal);
        return false;
    }
    if (touchesCategory(contact, finishCategoryBitmask)) {
        if (halfwayPassed) {
            halfwayPassed = false;
            onCrossingFinishLine(direction, contact.getContactData().normal);
        }
        return false;
    }
    return true;
}

void TestLevelLayer::recordWhatSetUpSees()
{
    setUpRuns += 1;
    peopleSeenBySetUp = people.size();
    lapsSeenBySetUp = lapsDone;
    shieldSecondsSeenBySetUp = shieldSeconds;
    gatesSeenBySetUp = checkPoints.size();
    parkedCarsSeenBySetUp = standardCars.size();
    // Without a health layer the value is -1, which keeps that case apart from zero lives left.
    livesSeenBySetUp = healthLayer != nullptr ? healthLayer->getNumberOfLivesLeft() : -1;
    carPositionSeenBySetUp = car->getPosition();
}
