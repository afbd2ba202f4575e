/*
 * Builds a small lot with nine bays for police cars and describes its missions in tables. The
 * three create…Rules methods register mission rows that point at one of three set-up methods. A
 * set-up method takes the mission's code, finds the matching row in Courses, Squads or Targets,
 * and drives the MissionSetUp steps with the values found there. The code therefore ties a mission
 * to its layout, and a new stage needs a row in both tables. Cars are placed by bay index, so
 * fillPositionTables has to run before a set-up parks any.
 */
#include "levels/carparks/CarPark5LevelLayer.h"

#include "levels/frame/MissionSetUp.h"
#include "levels/frame/RowByCode.h"

namespace {

using Codes = CarPark5LevelCodes;
using BayCar = MissionSetUp::BayCar;
using Formation = MissionSetUp::Formation;
using PowerUpMix = MissionSetUp::PowerUpMix;

// The lambda runs once during static initialisation, which lets the settings be filled field by
// field and still be const.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark5.plist";
    settings.outlineBody = "carpark5";
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 300.0f;
    return settings;
}();

// Four entries share two points: the third and fourth repeat the second and first. Moving a gate
// means changing two entries, or the pairs no longer match.
const TwoGatePlacements Gates = {
    {{280.0f, 335.0f}, 0.0f},
    {{280.0f, 60.0f}, -180.0f},
    {{280.0f, 60.0f}, -180.0f},
    {{280.0f, 335.0f}, 0.0f},
};

// The position in this table is the bay number used by the car sets below: 0 to 2 are the left
// column, 3 to 5 the middle one, 6 to 8 the right one. Inserting a bay anywhere but at the end
// renumbers those after it and shifts the cars in the sets.
const engine::Vec2 ParkingBays[] = {
    {55.0f, 320.0f}, {55.0f, 200.0f}, {55.0f, 80.0f},
    {200.0f, 245.0f}, {200.0f, 195.0f}, {200.0f, 145.0f},
    {350.0f, 245.0f}, {350.0f, 195.0f}, {350.0f, 145.0f},
};

// Every parked car here is a police car.
constexpr float PoliceCarScale = 0.85f;
const std::vector<BayCar> NoCars = {};
// Pairs of bay number and heading. The heading goes by column: 180 on the left, 90 in the middle,
// 270 on the right.
const std::vector<BayCar> AllNine = {
    {0, 180.0f}, {1, 180.0f}, {2, 180.0f}, {3, 90.0f}, {4, 90.0f}, {5, 90.0f}, {6, 270.0f}, {7, 270.0f}, {8, 270.0f},
};
// Leaves out bays 1, 4 and 7, the middle bay of each column, and keeps the headings of the full
// set.
const std::vector<BayCar> Six = {{0, 180.0f}, {2, 180.0f}, {3, 90.0f}, {5, 90.0f}, {6, 270.0f}, {8, 270.0f}};
const std::vector<BayCar> Two = {{0, 180.0f}, {2, 180.0f}};

// Time trials: the course and the start heading; all nine police cars are parked.
struct CourseRow {
    // Has to be the same code as in the mission row, since it is the key for rowByCode.
    const char* code;
    bool reverseGrid;
    int laps; // 0: point to point
    float startRotation;
};
const CourseRow Courses[] = {
    {Codes::TimeTrialStage1Code, false, 0, 90.0f},
    {Codes::TimeTrialStage2Code, true, 0, 270.0f},
    {Codes::TimeTrialStage3Code, false, 0, 270.0f},
    {Codes::TimeTrialStage4Code, false, 0, 270.0f},
    {Codes::TimeTrialStage5Code, false, 0, 270.0f},
    {Codes::TimeTrialStage6Code, false, 0, 270.0f},
    {Codes::TimeTrialStage7Code, false, 3, 270.0f},
    {Codes::TimeTrialStage8Code, true, 3, 270.0f},
    {Codes::TimeTrialStage9Code, false, 5, 270.0f},
};

// Survivals: the officers, their power-ups, how they stand, where the car starts, the
// shield left beside the car (0: none) and the police cars parked.
struct SquadRow {
    const char* code;
    // The number of officers added, which need not equal the people count in the mission row:
    // stage 4 adds 40 where the mission row says 20.
    int officers;
    // In the order tyres, shields, nitros, so {3, 2, 5} scatters three tyres, two shields and five
    // nitros.
    PowerUpMix powerUps;
    Formation formation;
    bool fromTheMiddle; // else from the left edge facing up
    // Added to the car's y, so a negative value puts the shield below the car and a positive one
    // above it. Zero is reserved for no shield, so a shield right on the car can't be expressed
    // here.
    float shieldDy;
    // A reference to one of the sets above, not a copy: changing Six changes stages 2 to 6
    // together. The set has to outlive the table, so a temporary list won't do here.
    const std::vector<BayCar>& parked;
};
const SquadRow Squads[] = {
    {Codes::SurvivalStage1Code, 5, {3, 0, 5}, Formation::LineUpTheMiddle, false, 0.0f, Two},
    {Codes::SurvivalStage2Code, 10, {3, 0, 5}, Formation::LineUpTheMiddle, false, 0.0f, Six},
    {Codes::SurvivalStage3Code, 15, {3, 0, 5}, Formation::FiveSpotsThreeDeep, false, 0.0f, Six},
    // 15 of the 40 stay where new people start and join the chase from there.
    {Codes::SurvivalStage4Code, 40, {3, 2, 5}, Formation::FiveColumnsFromTheMiddle, false, 0.0f, Six},
    {Codes::SurvivalStage5Code, 20, {3, 2, 5}, Formation::FourColumnsAroundTheMiddle, true, -50.0f, Six},
    {Codes::SurvivalStage6Code, 50, {3, 5, 5}, Formation::ScatterAll, true, 50.0f, Six},
};

// Demolitions: who runs at the car, and whether the police cars are parked anew.
struct TargetRow {
    const char* code;
    bool chase;
    // When false, the set-up neither clears nor parks cars, and the lot keeps whatever stands
    // there.
    bool rebuildCars;
};
const TargetRow Targets[] = {
    {Codes::DemolitionStage1Code, false, false},
    {Codes::DemolitionStage2Code, false, true},
    {Codes::DemolitionStage3Code, false, true},
    {Codes::DemolitionStage4Code, false, true},
    {Codes::DemolitionStage5Code, false, true},
    {Codes::DemolitionStage6Code, true, true},
};
// Three tyres, no shields and five nitros, the same for the six demolition stages.
const PowerUpMix DemolitionPowerUps = {3, 0, 5};

constexpr float RandomMargin = 50.0f;

} // namespace

CarPark5LevelLayer* CarPark5LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark5LevelLayer>(world, color, size, gameType, level, carInfo);
}

// The base class is complete before _course is built, so the course can be given a reference to
// this layer.
CarPark5LevelLayer::CarPark5LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    // Points at a member, so the pointer is good for exactly as long as this layer exists.
    useLapCourse(&_course);
}

void CarPark5LevelLayer::reset()
{
    // Set ahead of the frame's reset, so that the reset already runs with this start. Half the
    // level's width keeps the car centred if the level's size changes.
    setStartingPositionForCar({getSizeOfLevel().width * 0.5f, 50.0f}, 90.0f);
    FramedLevelLayer::reset();
}

void CarPark5LevelLayer::fillPositionTables()
{
    // assign replaces the old contents, so a second call doesn't double the bays, and the order
    // stays that of ParkingBays, on which the bay numbers depend.
    _parkingBayPositions.assign(std::begin(ParkingBays), std::end(ParkingBays));
}

// --- Missions ------------------------------------------------------------------------------

void CarPark5LevelLayer::createTimeTrialStageRules()
{
    // The nine stages share one set-up; what differs between their layouts comes from Courses.
    constexpr auto setUp = &CarPark5LevelLayer::setUpTimeTrial;
    // The table is static, built on the first call and shared by later layers, so a row must not
    // hold anything that belongs to one instance. The contact hook has to agree with the laps in
    // Courses: stages 1 to 6 have 0 laps and use FinishLine, stages 7 to 9 have 3, 3 and 5 and use
    // LapGates. The lap counts in the texts are typed by hand and must be changed along with that
    // table.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line",
            literalText("Pass finish line. You can hit the cop cars no worries."), 0, "1111", PassTest::Always,
            ContactHook::FinishLine, setUp},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds. You can hit the cop cars. Who cares!"),
            0, "1111", PassTest::WithinLimit, ContactHook::FinishLine, setUp},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds after doing 2 donuts"), 0, "1111",
            PassTest::WithinLimitTwoDonuts, ContactHook::FinishLine, setUp, Demonstration::donut()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement(
                "Pass finish line within %d seconds after doing 2 donuts and a minimum 1 burnout. Be a grubble!"),
            0, "1111", PassTest::WithinLimitTwoDonutsOneBurnout, ContactHook::FinishLine, setUp},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement(
                "Pass finish line within %d seconds, just using your finger. Show the cops how good you\nare!"),
            0, "1111", PassTest::WithinLimitFingerOnly, ContactHook::FinishLine, setUp, Demonstration::dragCar()},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the either side of the car."), 0, "1111",
            PassTest::WithinLimitSideFirst, ContactHook::FinishLine, setUp, Demonstration::dragCarOverFinishLine(3)},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            withoutArguments("Complete 3 laps. You can hit the cop cars, who cares!"), 30, "1011", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line",
            withPassRequirement(
                "Reverse Grid. Complete 3 laps within %d seconds. This time, you can't hit the cop cars!"),
            30, "0011", PassTest::WithinLimitNoCrash, ContactHook::LapGates, setUp},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line",
            withPassRequirement("Complete 5 laps within %d seconds. Who cares if you hit the cop cars!"), 30, "1111",
            PassTest::WithinLimit, ContactHook::LapGates, setUp},
    };
    addMissions(missions);
}

void CarPark5LevelLayer::createTimeSurvivalStageRules()
{
    static const PeopleMissionRow<CarPark5LevelLayer> missions[] = {
        {SurvivalStage1Code, 5, &CarPark5LevelLayer::setUpSurvival},
        {SurvivalStage2Code, 10, &CarPark5LevelLayer::setUpSurvival},
        {SurvivalStage3Code, 15, &CarPark5LevelLayer::setUpSurvival},
        {SurvivalStage4Code, 20, &CarPark5LevelLayer::setUpSurvival},
        {SurvivalStage5Code, 25, &CarPark5LevelLayer::setUpSurvival},
        {SurvivalStage6Code, 30, &CarPark5LevelLayer::setUpSurvival},
    };
    addSurvivalMissions("the police", missions);
}

void CarPark5LevelLayer::createDemolitionTrialStageRules()
{
    static const PeopleMissionRow<CarPark5LevelLayer> missions[] = {
        {DemolitionStage1Code, 5, &CarPark5LevelLayer::setUpDemolition},
        {DemolitionStage2Code, 10, &CarPark5LevelLayer::setUpDemolition},
        {DemolitionStage3Code, 15, &CarPark5LevelLayer::setUpDemolition},
        {DemolitionStage4Code, 20, &CarPark5LevelLayer::setUpDemolition},
        {DemolitionStage5Code, 40, &CarPark5LevelLayer::setUpDemolition},
        {DemolitionStage6Code, 40, &CarPark5LevelLayer::setUpDemolition},
    };
    addHitEveryoneMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark5LevelLayer::setUpTimeTrial(MissionSetUp& steps)
{
    const CourseRow* course = rowByCode(Courses, steps.mission().code);
    // A code without a row leaves the level untouched instead of laying out half a mission.
    if (course == nullptr) {
        return;
    }
    _course.setUpCarParkCourse(steps, course->reverseGrid, course->laps, course->startRotation);
    steps.parkOnBays(_parkingBayPositions, AllNine, PoliceCarScale, StandardCarType::PoliceCar);
}

void CarPark5LevelLayer::setUpSurvival(MissionSetUp& steps)
{
    const SquadRow* squad = rowByCode(Squads, steps.mission().code);
    if (squad == nullptr) {
        return;
    }
    // Cars from an earlier run go first, since the set-up parks its own set at the end and would
    // otherwise put new cars on occupied bays.
    steps.clearParkedCars();
    if (squad->fromTheMiddle) {
        steps.carStart({steps.w / 2.0f + 10.0f, steps.h / 2.0f}, 0.0f);
    } else {
        // One car width in from the left edge at half height, so the start adapts to the size of
        // the chosen car.
        steps.carStart({steps.carContentWidth(), steps.h / 2.0f}, 90.0f);
    }
    steps.addPeople(PersonType::PoliceOfficer, squad->officers);
    steps.powerUpsAtRandom(squad->powerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    if (squad->shieldDy != 0.0f) {
        // Read after carStart, because the shield is placed relative to the new start. In stage 5
        // the car starts at (w/2 + 10, h/2), so the shield lies at (w/2 + 10, h/2 - 50).
        const engine::Vec2 car = steps.carPosition();
        steps.powerUpAt(PowerUpType::Shield, {car.x, car.y + squad->shieldDy});
    }
    // The line's spacing reads the mission's people count; the scatter takes every officer.
    const int n = squad->formation == Formation::ScatterAll ? squad->officers : steps.numberOfPeople();
    // In stage 6 n is the 50 officers added, not the 30 of the mission row, so that nobody is left
    // out of the scatter.
    steps.form(squad->formation, n, RandomMargin);
    steps.parkOnBays(_parkingBayPositions, squad->parked, PoliceCarScale, StandardCarType::PoliceCar);
}

void CarPark5LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    const TargetRow* targets = rowByCode(Targets, steps.mission().code);
    if (targets == nullptr) {
        return;
    }
    // Targets has no column for people: the number of officers comes from the mission itself and
    // is used for adding, scattering and chasing alike.
    const int n = steps.numberOfPeople();
    steps.carStart({steps.w / 2.0f, 50.0f}, 0.0f);
    steps.addPeople(PersonType::PoliceOfficer, n);
    steps.powerUpsAtRandom(DemolitionPowerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    steps.scatterAll(n, RandomMargin);
    if (targets->chase) {
        // The range starts at 0 and ends before n, so in stage 6 everybody runs at the car.
        steps.chaseCar(0, n);
    }
    steps.everybodyLooksAtCar();
    if (targets->rebuildCars) {
        // Clearing comes right before parking, so the nine bays are empty when the new cars
        // arrive.
        steps.clearParkedCars();
        steps.parkOnBays(_parkingBayPositions, AllNine, PoliceCarScale, StandardCarType::PoliceCar);
    }
}
