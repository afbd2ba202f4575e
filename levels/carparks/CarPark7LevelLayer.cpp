/*
 * Builds one car park level from tables: courses, guard squads and demolition targets sit in rows
 * keyed by mission code. The three methods that create stage rules hand mission lists to the
 * frame. When a mission is placed, its set-up drives the MissionSetUp steps, and the set-ups other
 * than setUpSurvival1 first look up their row with rowByCode. The lists and the tables must
 * therefore carry the same codes, since a set-up that finds no row returns without placing
 * anything. Parked cars go through addCars, which needs the bay table that fillPositionTables
 * loads during init.
 */
#include "levels/carparks/CarPark7LevelLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "levels/frame/MissionSetUp.h"
#include "levels/frame/RowByCode.h"

namespace {

using Codes = CarPark7LevelCodes;
using BayCar = MissionSetUp::BayCar;
using Formation = MissionSetUp::Formation;
using PowerUpMix = MissionSetUp::PowerUpMix;
using Span = MissionSetUp::Span;

// Both outline names must be set, since init adds no outline when either is null. Fields not named
// here keep the defaults of LevelFrameSettings.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark7.plist";
    settings.outlineBody = "carpark7";
    settings.light = LevelFrameSettings::Light::MoveOnly;
    settings.lightZ = 300.0f;
    return settings;
}();

// Each gate keeps the heading of its place: 0 at the bottom, -180 at the top.
const TwoGatePlacements Gates = {
    {{320.0f, 41.0f}, 0.0f},
    {{320.0f, 785.0f}, -180.0f},
    {{320.0f, 785.0f}, -180.0f},
    {{320.0f, 41.0f}, 0.0f},
};

const char* const BuildingImage = "levels/carpark7/building.png";
// The building's centre. AtTheBuilding repeats these numbers as the walkers' turning point, so the
// two have to move together.
const engine::Vec2 BuildingPoint(335.0f, 627.0f);
constexpr int BuildingZOrder = 3;

// EveryBay refers to these by their place in the list: 0 to 4 are the column at x 220, 5 to 9 the
// one at x 413, 10 to 13 the one at x 585, and 14 the single bay at (230, 475). Inserting or
// reordering a bay gives the bays after it another bay's heading.
const engine::Vec2 ParkingBays[] = {
    {220, 130}, {220, 180}, {220, 230}, {220, 280}, {220, 330},
    {413, 130}, {413, 180}, {413, 230}, {413, 280}, {413, 330},
    {585, 412}, {585, 312}, {585, 212}, {585, 112},
    {230, 475},
};
// Bay 7, for example, parks a car at (413, 230) with heading 270. parkCarsOnBays skips an index
// outside the bay table, so if the table gets shorter the last entries here park nothing and raise
// no error.
const std::vector<BayCar> EveryBay = {
    {0, 90}, {1, 90}, {2, 90}, {3, 90}, {4, 90},
    {5, 270}, {6, 270}, {7, 270}, {8, 270}, {9, 270},
    {10, 0}, {11, 0}, {12, 0}, {13, 0},
    {14, 270},
};
constexpr float ParkedCarScale = 0.8f;

// The walkers: ten pedestrians, the first five walking up to the building and back, the
// last six down from it (person 5 is in both lines and walks the later one).
constexpr int Walkers = 10;
constexpr float WalksStartAfter = 3.0f;
const engine::Vec2 BelowTheLot(335.0f, -30.0f);
const engine::Vec2 AtTheBuilding(335.0f, 627.0f);
constexpr float LegDivisor = 30.0f;
constexpr int WalkOffsetLeast = 10;
constexpr int WalkOffsetGreatest = 20;

// Time trials: the course and the start heading.
struct CourseRow {
    const char* code;
    bool reverseGrid;
    // Must agree with the mission's contact hook: the rows with 2 laps use ContactHook::LapGates,
    // those with 0 use ContactHook::FinishLine.
    int laps; // 0: point to point
    float startRotation;
};
const CourseRow Courses[] = {
    {Codes::TimeTrialStage1Code, false, 0, 90.0f},
    {Codes::TimeTrialStage2Code, false, 0, 270.0f},
    {Codes::TimeTrialStage3Code, true, 0, 270.0f},
    {Codes::TimeTrialStage4Code, true, 0, 90.0f},
    {Codes::TimeTrialStage5Code, false, 0, 270.0f},
    {Codes::TimeTrialStage6Code, false, 2, 270.0f},
    {Codes::TimeTrialStage7Code, true, 2, 270.0f},
    {Codes::TimeTrialStage8Code, false, 2, 270.0f},
    {Codes::TimeTrialStage9Code, false, 2, 270.0f},
};

// Survivals 2 to 6: the guards, their power-ups, how they stand, a shield beside the car and
// whether cars are parked.
struct SquadRow {
    const char* code;
    // How many guards are added. This is separate from the people count in the mission list:
    // mission 4 adds 40 guards against a count of 20.
    int guards;
    PowerUpMix powerUps;
    Formation formation;
    bool shieldBesideCar;
    bool parkCars;
};
const SquadRow Squads[] = {
    {Codes::SurvivalStage2Code, 10, {15, 0, 10}, Formation::LineUpTheMiddle, false, true},
    {Codes::SurvivalStage3Code, 15, {15, 0, 10}, Formation::FiveSpotsThreeDeep, false, true},
    // 15 of the 40 stay where new people start and join the chase from there.
    {Codes::SurvivalStage4Code, 40, {15, 4, 10}, Formation::FiveColumnsFromTheMiddle, false, true},
    {Codes::SurvivalStage5Code, 20, {15, 5, 15}, Formation::FourColumnsAroundTheMiddle, false, true},
    {Codes::SurvivalStage6Code, 50, {15, 5, 15}, Formation::ScatterAll, true, false},
};

// Demolitions: whether the targets stand in three groups (else one), run at the car, and
// whether the cars are parked anew.
struct TargetRow {
    const char* code;
    // True needs a mission with 40 people, as missions 5 and 6 have, because the three groups use
    // fixed ranges that end at 40.
    bool threeGroups;
    bool chase;
    // False leaves the cars on the lot as they are, as in mission 1.
    bool rebuildCars;
};
const TargetRow Targets[] = {
    {Codes::DemolitionStage1Code, false, false, false},
    {Codes::DemolitionStage2Code, false, false, true},
    {Codes::DemolitionStage3Code, false, false, true},
    {Codes::DemolitionStage4Code, false, false, true},
    {Codes::DemolitionStage5Code, true, false, true},
    {Codes::DemolitionStage6Code, true, true, true},
};
const PowerUpMix DemolitionPowerUps = {3, 0, 5};
const Span FrontLotX = {14.0f, 610.0f};
const Span FrontLotY = {20.0f, 350.0f};

constexpr float RandomMargin = 50.0f;
constexpr float FacingDown = 270.0f;
constexpr float FacingUp = 90.0f;

} // namespace

CarPark7LevelLayer* CarPark7LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark7LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark7LevelLayer::CarPark7LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    // The frame's constructor runs before _course exists, so the pointer is handed over here, once
    // the member is built. The frame uses it in reset and for contacts with the lap gates.
    useLapCourse(&_course);
}

// FramedLevelLayer::init calls this after LevelLayer::init and before it adds the outline, so
// background must exist by then. If no sprite can be made, the level goes on without a building.
void CarPark7LevelLayer::addSpritesUnderOutline()
{
    if (engine::Sprite* building = engine::Sprite::create(BuildingImage)) {
        building->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        building->setPosition(BuildingPoint);
        background->addChild(building, BuildingZOrder);
    }
}

void CarPark7LevelLayer::fillPositionTables()
{
    // Replaces the whole table, so filling it again does not double the bays.
    _parkingBayPositions.assign(std::begin(ParkingBays), std::end(ParkingBays));
}

// Adds cars without removing those already parked. The survival and demolition set-ups that call
// it clear the lot first, or a bay would get a second car.
void CarPark7LevelLayer::addCars()
{
    parkCarsOnBays(_parkingBayPositions, EveryBay, ParkedCarScale);
}

void CarPark7LevelLayer::addCarsAndPeopleForStage()
{
    addCars();
    for (int i = 0; i < Walkers; ++i) {
        addSinglePerson(PersonType::Pedestrian, std::to_string(nextPersonId));
    }
    // The walks take whoever is on the level when they start: a restart within the wait
    // walks the new pedestrians, and the later start walks them again.
    runAction(engine::Sequence::create(engine::Delay::create(WalksStartAfter), engine::Call::create([this] { startTheWalks(); })));
}

void CarPark7LevelLayer::startTheWalks()
{
    // The leg grows with the level: a height of 840 gives 28.
    const float leg = getSizeOfLevel().height / LegDivisor;
    std::vector<Person*> walkers = getPersonMapAsVector();
    movePeopleBackAndForthFromPositions(walkers, 1, 5, BelowTheLot, AtTheBuilding, leg, 0.0f, 180.0f, WalkOffsetLeast,
        WalkOffsetGreatest);
    // The mirror of the first group: start and turning point are swapped, and so are the headings,
    // 180 first and then 0.
    movePeopleBackAndForthFromPositions(walkers, 5, 10, AtTheBuilding, BelowTheLot, leg, 180.0f, 0.0f,
        WalkOffsetLeast, WalkOffsetGreatest);
}

// --- Missions ------------------------------------------------------------------------------

void CarPark7LevelLayer::createTimeTrialStageRules()
{
    // All nine missions share one set-up, which finds what differs between them by code in
    // Courses.
    constexpr auto setUp = &CarPark7LevelLayer::setUpTimeTrial;
    // The first flag digit is 0 in missions 4 to 8, which forbid hitting cars, and the second is 0
    // in mission 8, which forbids hitting people too. The pass test has to say the same, so those
    // rows use one of the NoCrash tests. The table is built once and keeps %d in its texts; the
    // limit is filled in each time addMission describes the mission.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Pass finish line. Who cares what you hit!"),
            0, "1111", PassTest::Always, ContactHook::FinishLine, setUp},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds. Who cares what you hit!"), 0, "1111",
            PassTest::WithinLimit, ContactHook::FinishLine, setUp},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement(
                "Reverse Grid. Pass finish line within %d seconds after doing 2 donuts. Who cares what you hit!"),
            0, "1111", PassTest::WithinLimitTwoDonuts, ContactHook::FinishLine, setUp, Demonstration::donut()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds but don't hit any cars"), 0, "0111",
            PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting any cars"), 0, "0111",
            PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", literalText("Complete 2 laps without hitting any cars"),
            0, "0111", PassTest::NoCrash, ContactHook::LapGates, setUp},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            literalText("Reverse Grid. Complete 2 laps without hitting any cars"), 30, "0111", PassTest::NoCrash,
            ContactHook::LapGates, setUp},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line",
            literalText("Complete 2 laps without hitting anyone or any cars"), 30, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, setUp},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line",
            literalText("Complete 2 laps as quick as you can. Who cares what you hit!"), 30, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
    };
    addMissions(missions);
}

void CarPark7LevelLayer::createTimeSurvivalStageRules()
{
    // The number is the mission's people count, which the set-ups read back through
    // steps.numberOfPeople() when they form the guards. How many guards are added comes from
    // Squads, or from setUpSurvival1 itself.
    static const PeopleMissionRow<CarPark7LevelLayer> missions[] = {
        {SurvivalStage1Code, 5, &CarPark7LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, 10, &CarPark7LevelLayer::setUpSurvival},
        {SurvivalStage3Code, 15, &CarPark7LevelLayer::setUpSurvival},
        {SurvivalStage4Code, 20, &CarPark7LevelLayer::setUpSurvival},
        {SurvivalStage5Code, 25, &CarPark7LevelLayer::setUpSurvival},
        {SurvivalStage6Code, 30, &CarPark7LevelLayer::setUpSurvival},
    };
    addSurvivalMissions("the security guards", missions);
}

void CarPark7LevelLayer::createDemolitionTrialStageRules()
{
    // Here the people count is also the number of pedestrians that setUpDemolition adds.
    static const PeopleMissionRow<CarPark7LevelLayer> missions[] = {
        {DemolitionStage1Code, 5, &CarPark7LevelLayer::setUpDemolition},
        {DemolitionStage2Code, 10, &CarPark7LevelLayer::setUpDemolition},
        {DemolitionStage3Code, 15, &CarPark7LevelLayer::setUpDemolition},
        {DemolitionStage4Code, 20, &CarPark7LevelLayer::setUpDemolition},
        {DemolitionStage5Code, 40, &CarPark7LevelLayer::setUpDemolition},
        {DemolitionStage6Code, 40, &CarPark7LevelLayer::setUpDemolition},
    };
    addHitEveryoneMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark7LevelLayer::setUpTimeTrial(MissionSetUp& steps)
{
    const CourseRow* course = rowByCode(Courses, steps.mission().code);
    if (course == nullptr) {
        return;
    }
    _course.setUpCarParkCourse(steps, course->reverseGrid, course->laps, course->startRotation);
    // Each time trial gets the same ten walkers; the people count in the mission row is not read
    // here.
    addCarsAndPeopleForStage();
}

// Mission 1 has its own set-up because its guards stand in three formations, while a row in Squads
// holds one. It parks no cars after clearing the lot.
void CarPark7LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    steps.clearParkedCars();
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, FacingUp);
    // Fifteen guards against the mission's five: five up the middle, two rows of five below.
    steps.addPeople(PersonType::SecurityGuard, 15);
    steps.powerUpsAtRandom(PowerUpMix{15, 0, 10}, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    // Takes the first five guards. The two rows that follow take 5 to 10 and 10 to 15, so the
    // three calls together place all fifteen.
    steps.lineUpTheMiddle(steps.numberOfPeople());
    steps.lineAcross(5, 10, 40.0f, FacingDown, 50.0f, 30.0f);
    // This row starts from the level's height less 50, measured across.
    steps.lineAcross(10, 15, 40.0f, FacingDown, steps.h - 50.0f, 30.0f);
}

void CarPark7LevelLayer::setUpSurvival(MissionSetUp& steps)
{
    const SquadRow* squad = rowByCode(Squads, steps.mission().code);
    if (squad == nullptr) {
        return;
    }
    // Clearing has to come before addCars at the end, or the newly parked cars would be removed
    // too. Mission 6 skips addCars and is played on an empty lot.
    steps.clearParkedCars();
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, FacingUp);
    steps.addPeople(PersonType::SecurityGuard, squad->guards);
    steps.powerUpsAtRandom(squad->powerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    if (squad->shieldBesideCar) {
        // Read after carStart, so the shield lies beside the new start place: a car at x 320 gets
        // it at x 350, at the same height.
        const engine::Vec2 car = steps.carPosition();
        steps.powerUpAt(PowerUpType::Shield, {car.x + 30.0f, car.y});
    }
    // The line's spacing reads the mission's people count; the scatter takes every guard.
    const int n = squad->formation == Formation::ScatterAll ? squad->guards : steps.numberOfPeople();
    steps.form(squad->formation, n, RandomMargin);
    if (squad->parkCars) {
        addCars();
    }
}

void CarPark7LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    const TargetRow* targets = rowByCode(Targets, steps.mission().code);
    if (targets == nullptr) {
        return;
    }
    const int n = steps.numberOfPeople();
    steps.carStart({steps.w / 2.0f, 50.0f}, 0.0f);
    steps.powerUpsAtRandom(DemolitionPowerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    steps.addPeople(PersonType::Pedestrian, n);
    if (targets->threeGroups) {
        // The ranges meet at 20 and 30 and end at 40: twenty people in the front lot, then ten on
        // the left and ten on the right further up.
        steps.scatter(0, 20, FrontLotX, FrontLotY);
        steps.scatter(20, 30, Span{14.0f, 160.0f}, Span{390.0f, 780.0f});
        steps.scatter(30, 40, Span{510.0f, 615.0f}, Span{390.0f, 780.0f});
    } else {
        steps.scatter(0, n, FrontLotX, FrontLotY);
    }
    if (targets->chase) {
        steps.chaseCar(0, n);
    }
    // Comes after the car start and the scatter, since the way a person must turn depends on both
    // places.
    steps.everybodyLooksAtCar();
    if (targets->rebuildCars) {
        steps.clearParkedCars();
        addCars();
    }
}
