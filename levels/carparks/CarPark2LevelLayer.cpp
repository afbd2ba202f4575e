/*
 * Runs a car park with a roundabout, whose missions are gate-to-gate drives past walkers, laps
 * with a finish that opens late, guards to outlast and pedestrians to run down. Tables of mission
 * rows name a set-up method each, and most set-ups only choose numbers for a few shared helpers
 * that place the car, people, gates and power-ups. The lap mission also supplies its own contact
 * handler, which keeps its progress in two flags and a lap count; reset clears them. Gates are
 * addressed by their position in a list, so the order in which they are added matters.
 */
#include "levels/carparks/CarPark2LevelLayer.h"

#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "game/look/SoundManager.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/frame/MissionSetUp.h"

namespace {

const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark2.plist";
    settings.outlineBody = "carpark2";
    return settings;
}();

constexpr float StartRotation = 90.0f;

// The "start" and "finish" gates stand this far in from the left and right edges.
constexpr float GateInset = 60.0f;
constexpr float GateScaleY = 2.0f;
// The "start" gate is a marking only: category 0 raises no contact.
constexpr int MarkingCategory = 0;
// The roundabout's sensors stand at fixed points of the level picture.
const engine::Vec2 FirstSensorPoint(453.0f, 253.0f);
const engine::Vec2 SecondSensorPoint(453.0f, 70.0f);
constexpr int RoundaboutLapsToFinish = 5;
// Counts the gates in the order addCheckPoints adds them: start 0, first sensor 1, second sensor
// 2, finish 3.
constexpr int FinishGateWithRoundabout = 3;

// Walkers shift both ends of their line back by exactly (10, 10).
constexpr int WalkerOffset = 10;
// A leg of a walk lasts the level's size over this.
constexpr float LegDivisor = 30.0f;

// The guards' columns stand from y 30 up, 40 apart.
constexpr float ColumnFoot = 30.0f;
constexpr float ColumnSpacing = 40.0f;
constexpr float GuardsFaceDown = 270.0f;

} // namespace

CarPark2LevelLayer* CarPark2LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark2LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark2LevelLayer::CarPark2LevelLayer()
    : FramedLevelLayer(Settings)
{
}

// Clears the lap progress so that each new attempt starts at lap 0 with the finish closed. This
// can follow the base reset because none of the set-ups touches these three members.
void CarPark2LevelLayer::reset()
{
    FramedLevelLayer::reset();
    _finishEnabled = false;
    _firstSensorPassed = false;
    _roundaboutLaps = 0;
}

engine::Vec2 CarPark2LevelLayer::leftStart() const
{
    const float carWidth = car != nullptr ? car->getContentSize().width : 0.0f;
    return engine::Vec2(carWidth, getSizeOfLevel().height / 2.0f);
}

engine::Vec2 CarPark2LevelLayer::middleStart() const
{
    const engine::Size size = getSizeOfLevel();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// Entry 1 is the first place to drive to on either course: the finish without the roundabout, the
// first sensor with it. That is why the set-ups can all use arrowAtGate(1). The sensors must
// therefore stay between "start" and "finish".
void CarPark2LevelLayer::addCheckPoints(bool roundabout)
{
    const engine::Size size = getSizeOfLevel();
    addCheckPointToBackground("start", 0, MarkingCategory, GateScaleY, engine::Vec2(GateInset, size.height / 2.0f), 0.0f);
    if (roundabout) {
        addCheckPointToBackground("", 0, _firstSensorCategory, 1.0f, FirstSensorPoint, 0.0f);
        // Hidden, but its sensor works as any other.
        if (CheckPointLayer* second = addCheckPointToBackground("", 0, _secondSensorCategory, 1.0f, SecondSensorPoint, 0.0f)) {
            second->setVisible(false);
        }
    }
    addCheckPointToBackground("finish", 0, finishCategoryBitmask, GateScaleY,
        engine::Vec2(size.width - GateInset, size.height / 2.0f), 0.0f);
}

// Counts a lap when the first sensor is touched, then ignores that sensor until the second one has
// been touched, so rolling back and forth over the first adds nothing. Touching first, second,
// first, second, first brings the count to 3; the fifth counted touch of the first sensor opens
// the finish and moves the arrow there. The categories are compared for equality, not as masks,
// and either shape may be the gate, since the order of the two in a contact is not relied on.
bool CarPark2LevelLayer::onRoundaboutContact(DirectionCarIsFacing direction, engine::PhysicsContact& contact)
{
    const int a = contact.getShapeA()->getCategoryBitmask();
    const int b = contact.getShapeB()->getCategoryBitmask();
    const auto either = [a, b](int category) { return a == category || b == category; };

    if (either(_firstSensorCategory) && !_firstSensorPassed) {
        _firstSensorPassed = true;
        _roundaboutLaps += 1;
        // Equality makes the finish open once. A sixth lap shows "Check Point" again, but the
        // finish stays open until reset.
        if (_roundaboutLaps == RoundaboutLapsToFinish) {
            createOrUpdateInformationNodeAndShowToUser("Go to Finish Line");
            // With fewer than four gates in the list the arrow stays where it was, and the finish
            // opens all the same.
            if (FinishGateWithRoundabout < static_cast<int>(checkPoints.size())) {
                setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(checkPoints[FinishGateWithRoundabout]);
            }
            _finishEnabled = true;
        } else {
            createOrUpdateInformationNodeAndShowToUser("Check Point");
        }
        SoundManager::PlayCheckPointSoundEffect();
    }
    // Makes the first sensor count again. Before the first sensor has been touched, the second has
    // no effect.
    if (either(_secondSensorCategory) && _firstSensorPassed) {
        _firstSensorPassed = false;
    }
    // Until the laps are done, touching the finish gate does nothing here.
    if (either(finishCategoryBitmask) && _finishEnabled) {
        onCrossingFinishLine(direction, contact.getContactData().normal);
    }
    return true;
}

// --- Missions ------------------------------------------------------------------------------

void CarPark2LevelLayer::createTimeTrialStageRules()
{
    // Missions 1 to 4 run on the same course with the same walkers and differ in what the pass
    // test asks. Mission 6 passes a member function instead of ContactHook::FinishLine, because
    // its finish must wait for the laps.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds and without hitting anyone"), 4, "1011",
            PassTest::WithinLimitNobodyHit, ContactHook::FinishLine, &CarPark2LevelLayer::setUpPastTwoWalkers},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds after doing 2 donuts and not hitting anyone"), 4,
            "1011", PassTest::WithinLimitTwoDonutsNobodyHit, ContactHook::FinishLine,
            &CarPark2LevelLayer::setUpPastTwoWalkers, Demonstration::donut()},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the rear of the car and not hitting anyone"),
            4, "1011", PassTest::WithinLimitRearFirstNobodyHit, ContactHook::FinishLine,
            &CarPark2LevelLayer::setUpPastTwoWalkers, Demonstration::dragCarOverFinishLine(0)},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement(
                "Pass finish line within %d seconds with the either side of the car and not hitting anyone"),
            4, "1011", PassTest::WithinLimitSideFirstNobodyHit, ContactHook::FinishLine,
            &CarPark2LevelLayer::setUpPastTwoWalkers, Demonstration::dragCarOverFinishLine(3)},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting anyone"), 20, "1011",
            PassTest::WithinLimitNobodyHit, ContactHook::FinishLine, &CarPark2LevelLayer::setUpPastTwentyWalkers},
        {TimeTrialStage6Code, "Mission 6 - Complete Laps",
            withPassRequirement("Go around the round about 5 times and pass the finish line within %d seconds"), 4,
            "1111", PassTest::WithinLimit, &CarPark2LevelLayer::onRoundaboutContact,
            &CarPark2LevelLayer::setUpRoundabout},
    };
    addMissions(missions);
}

void CarPark2LevelLayer::createTimeSurvivalStageRules()
{
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the security guards get you", text, 5, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsInALine},
        {SurvivalStage2Code, "Mission 2 - Don't let the security guards get you", text, 10, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsInALine},
        {SurvivalStage3Code, "Mission 3 - Don't let the security guards get you", text, 15, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsOnFiveSpots},
        {SurvivalStage4Code, "Mission 4 - Don't let the security guards get you", text, 20, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsInFiveColumns},
        {SurvivalStage5Code, "Mission 5 - Don't let the security guards get you", text, 25, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsInFourColumns},
        {SurvivalStage6Code, "Mission 6 - Don't let the security guards get you", text, 30, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark2LevelLayer::setUpGuardsScattered},
    };
    addMissions(missions);
}

void CarPark2LevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition1},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition2},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition3To5},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition3To5},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 25, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition3To5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark2LevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

// The walking lines, as (people first..last counted from 1, from, to, rotation going,
// rotation coming back). Person 2 is in the bottom and the top range and walks the top line.
void CarPark2LevelLayer::walkBottomAndTopLines(MissionSetUp& steps, float legSeconds)
{
    const float w = steps.w;
    const float h = steps.h;
    // The ends lie 20 outside the level, so walkers leave the picture before they turn. With the
    // offset taken off, the bottom line runs from (-30, 20) to (w + 10, 10). Person 4, where there
    // is one, is in neither range.
    steps.walkBackAndForth(1, 2, {-20.0f, 30.0f}, {w + 20.0f, 20.0f}, legSeconds, 90.0f, 270.0f, WalkerOffset, WalkerOffset);
    steps.walkBackAndForth(2, 3, {w + 20.0f, h - 20.0f}, {-20.0f, h - 20.0f}, legSeconds, 270.0f, 90.0f, WalkerOffset,
        WalkerOffset);
}

// Needs 20 people: person 1 takes the bottom line, 2 and 3 the top, 4 to 12 the upright line
// starting from above and 13 to 20 the same line starting from below. In a level 480 wide that
// line is at x 300 before the offset.
void CarPark2LevelLayer::walkAllLines(MissionSetUp& steps, float legSeconds)
{
    walkBottomAndTopLines(steps, legSeconds);
    const float middle = steps.w / 2.0f + 60.0f;
    steps.walkBackAndForth(4, 12, {middle, steps.h + 20.0f}, {middle, -20.0f}, legSeconds, 180.0f, 0.0f, WalkerOffset,
        WalkerOffset);
    steps.walkBackAndForth(13, 20, {middle, -20.0f}, {middle, steps.h + 20.0f}, legSeconds, 0.0f, 180.0f, WalkerOffset,
        WalkerOffset);
}

void CarPark2LevelLayer::setUpPastTwoWalkers(MissionSetUp& steps)
{
    steps.carStart(leftStart(), StartRotation);
    steps.addPeople(PersonType::Pedestrian, 4);
    addCheckPoints(false);
    steps.arrowAtGate(1);
    // The time follows the width these walkers cross: a level 600 wide gives 20 seconds a leg.
    walkBottomAndTopLines(steps, steps.w / LegDivisor);
}

void CarPark2LevelLayer::setUpPastTwentyWalkers(MissionSetUp& steps)
{
    steps.carStart(leftStart(), StartRotation);
    steps.addPeople(PersonType::Pedestrian, 20);
    addCheckPoints(false);
    steps.arrowAtGate(1);
    // One time serves both the upright and the level lines. It comes from the height, so in a
    // level wider than it is high the bottom and top walkers move faster than in missions 1 to 4.
    walkAllLines(steps, steps.h / LegDivisor);
}

void CarPark2LevelLayer::setUpRoundabout(MissionSetUp& steps)
{
    steps.carStart(leftStart(), StartRotation);
    steps.addPeople(PersonType::Pedestrian, 4);
    addCheckPoints(true);
    steps.arrowAtGate(1); // sensor 1
    walkBottomAndTopLines(steps, steps.h / LegDivisor);
}

// Leaves the guards unplaced; the caller positions them afterwards. Only setUpGuardsInALine passes
// the mission row's count, while the other callers fix their own number. Passing 0 shields skips
// that step altogether.
void CarPark2LevelLayer::guardsWithPowerUps(MissionSetUp& steps, const engine::Vec2& start, int guards, int shields)
{
    steps.carStart(start, StartRotation);
    steps.addPeople(PersonType::SecurityGuard, guards);
    const MissionSetUp::Span x = steps.acrossInset(50.0f);
    const MissionSetUp::Span y = steps.upInset(50.0f);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, x, y);
    if (shields > 0) {
        steps.powerUpsAtRandom(PowerUpType::Shield, shields, x, y);
    }
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, x, y);
}

// Each column takes the next five people, so the second one gets people 5 to 9, standing at y 30,
// 70, 110, 150 and 190. The caller must have added at least five guards for each x in the list.
void CarPark2LevelLayer::guardColumnsOfFive(MissionSetUp& steps, std::initializer_list<float> columnsX)
{
    int first = 0;
    for (const float x : columnsX) {
        steps.lineUp(first, first + 5, ColumnSpacing, GuardsFaceDown, x, ColumnFoot);
        first += 5;
    }
}

void CarPark2LevelLayer::setUpGuardsInALine(MissionSetUp& steps)
{
    // The count is read once and used for the guards, the range and the spacing, so changing the
    // mission row is enough. It must not be 0, as the height is divided by it.
    const int n = steps.numberOfPeople();
    guardsWithPowerUps(steps, leftStart(), n, 0);
    steps.lineUp(0, n, steps.h / static_cast<float>(n), GuardsFaceDown, steps.cx, steps.bottom);
}

void CarPark2LevelLayer::setUpGuardsOnFiveSpots(MissionSetUp& steps)
{
    guardsWithPowerUps(steps, leftStart(), 15, 0);
    // Three groups on the same five spots: three guards on each.
    guardColumnsOfFive(steps, {steps.cx, steps.cx, steps.cx});
}

void CarPark2LevelLayer::setUpGuardsInFiveColumns(MissionSetUp& steps)
{
    guardsWithPowerUps(steps, leftStart(), 40, 2);
    // Guards 25 to 39 stay where new people start and join the chase from there.
    const float cx = steps.cx;
    guardColumnsOfFive(steps, {cx, cx + 20.0f, cx + 40.0f, cx + 60.0f, cx + 80.0f});
}

void CarPark2LevelLayer::setUpGuardsInFourColumns(MissionSetUp& steps)
{
    // The car starts in the middle here, so the columns stand in pairs 100 and 120 to either side
    // of it, and the four of them use up all 20 guards.
    guardsWithPowerUps(steps, middleStart(), 20, 2);
    const float mid = steps.w / 2.0f;
    guardColumnsOfFive(steps, {mid + 100.0f, mid + 120.0f, mid - 100.0f, mid - 120.0f});
}

void CarPark2LevelLayer::setUpGuardsScattered(MissionSetUp& steps)
{
    guardsWithPowerUps(steps, middleStart(), 50, 5);
    steps.scatter(0, 50, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

// The number of pedestrians comes from the mission row, while chasers says how many of them, from
// person 0 on, run at the car; it should not exceed the row's count. The chase is set last, when
// the car and the people are in place.
void CarPark2LevelLayer::pedestriansRunningAtCar(MissionSetUp& steps, int tyres, int nitros, int chasers)
{
    steps.carStart(leftStart(), StartRotation);
    const int n = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, n);
    steps.scatter(0, n, steps.acrossInset(20.0f), steps.upInset(20.0f));
    const MissionSetUp::Span x = steps.acrossInset(50.0f);
    const MissionSetUp::Span y = steps.upInset(50.0f);
    if (tyres > 0) {
        steps.powerUpsAtRandom(PowerUpType::Tyre, tyres, x, y);
    }
    if (nitros > 0) {
        steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
    }
    steps.chaseCar(0, chasers);
}

void CarPark2LevelLayer::setUpDemolition1(MissionSetUp& steps)
{
    // The 5 matches the row's count, so everybody runs; a larger count in the row would leave the
    // rest standing.
    pedestriansRunningAtCar(steps, 0, 0, 5);
}

void CarPark2LevelLayer::setUpDemolition2(MissionSetUp& steps)
{
    pedestriansRunningAtCar(steps, 2, 2, 10);
}

void CarPark2LevelLayer::setUpDemolition3To5(MissionSetUp& steps)
{
    // Passing the row's count makes everybody run in all three stages: 15, 20 and 25 people.
    pedestriansRunningAtCar(steps, 3, 5, steps.numberOfPeople());
}

void CarPark2LevelLayer::setUpDemolition6(MissionSetUp& steps)
{
    // Only the first 20 of the 30 run at the car; the stage still needs all 30 hits.
    pedestriansRunningAtCar(steps, 3, 5, 20);
}
