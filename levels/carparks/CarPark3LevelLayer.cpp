/*
 * Runs the missions of a car park with thirteen bays from tables: a mission's code picks a row in
 * Courses, Squads or Targets, and one set-up per game type reads that row to place gates, cars,
 * people and power-ups. A mission code therefore has to stand both in its create...StageRules list
 * and in the matching table. Time trial 10 adds three rows of walkers: the set-up delays the start
 * of each, then keyed timers call tickRow, which uses _rowCounters to choose the next walker.
 */
#include "levels/carparks/CarPark3LevelLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "game/objects/Person.h"
#include "levels/frame/MissionSetUp.h"
#include "levels/frame/RowByCode.h"

namespace {

using Codes = CarPark3LevelCodes;
using BayCar = MissionSetUp::BayCar;
using PowerUpMix = MissionSetUp::PowerUpMix;

const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark3.plist";
    settings.outlineBody = "carpark3";
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 100.0f;
    return settings;
}();

// The order is first and second gate of the normal course, then first and second gate of the
// reversed one. The reversed course swaps the same two spots and turns the gates by 180 degrees,
// so moving a gate means changing two entries.
const TwoGatePlacements Gates = {
    {{126.0f, 332.0f}, 0.0f},
    {{675.0f, 45.0f}, 0.0f},
    {{675.0f, 45.0f}, 180.0f},
    {{126.0f, 332.0f}, 180.0f},
};

// A point's index is the bay number used by the car lists below: 0 to 2 are the column at x 110, 3
// to 7 the one at 338, 8 to 12 the one at 600. A point inserted in between would shift the cars of
// the bays after it.
const engine::Vec2 ParkingBays[] = {
    {110.0f, 219.0f}, {110.0f, 169.0f}, {110.0f, 119.0f},
    {338.0f, 330.0f}, {338.0f, 280.0f}, {338.0f, 230.0f}, {338.0f, 180.0f}, {338.0f, 130.0f},
    {600.0f, 330.0f}, {600.0f, 280.0f}, {600.0f, 230.0f}, {600.0f, 180.0f}, {600.0f, 130.0f},
};

constexpr float ParkedCarScale = 0.8f;
const std::vector<BayCar> NoCars = {};
const std::vector<BayCar> AllThirteen = {
    {0, 270.0f}, {1, 270.0f}, {2, 270.0f}, {3, 270.0f}, {4, 270.0f}, {5, 270.0f}, {6, 270.0f}, {7, 270.0f},
    {8, 90.0f}, {9, 90.0f}, {10, 90.0f}, {11, 90.0f}, {12, 90.0f},
};
// Bays 1, 4, 5, 9 and 10 stay empty, so there is a gap in each of the three columns.
const std::vector<BayCar> Eight = {
    {0, 270.0f}, {2, 270.0f}, {3, 270.0f}, {6, 270.0f}, {7, 270.0f}, {8, 90.0f}, {11, 90.0f}, {12, 90.0f},
};

// The walker rows of time trial 10. A row's points are (x, y + the background's height
// times `ofHeight`); its counter runs from `first` to `last` and names the walker id + 1.
struct RowPoint {
    float x;
    float y;
    // With 0 the point is measured from the bottom of the level, with 1 from its top. At a height
    // of 480, {230, 30, 1} lies at y = 30 + 480 = 510 and {230, -30, 0} at y = -30, so both ends
    // of that walk are outside the level.
    float ofHeight;
};
struct WalkerRow {
    const char* key;
    int first;
    int last;
    RowPoint start;
    float rotation;
    RowPoint end;
};
// Both bounds of a row are sent, and neighbouring rows share a walker: 9 ends the first row and
// opens the second, 19 does the same for the second and third. The rows so have 10, 11 and 11
// ticks for the thirty ids 0 to 29.
const WalkerRow WalkerRows[] = {
    {"first", 1, 10, {230.0f, 30.0f, 1.0f}, 180.0f, {230.0f, -30.0f, 0.0f}},
    {"second", 10, 20, {449.0f, -100.0f, 0.0f}, 0.0f, {449.0f, 30.0f, 1.0f}},
    {"third", 20, 30, {650.0f, 30.0f, 1.0f}, 180.0f, {650.0f, -30.0f, 0.0f}},
};
constexpr float RowTickSeconds = 1.0f;
constexpr float WalkSeconds = 10.0f;
constexpr int Walkers = 30;
// When the rows start, counted from the set-up.
constexpr float FirstRowStart = 4.0f;
constexpr float SecondRowStart = 6.0f;
constexpr float ThirdRowStart = 7.0f;

// Time trials: the course, the start heading, the cars parked and the walkers.
struct CourseRow {
    const char* code;
    bool reverseGrid;
    int laps; // 0: point to point
    float startRotation;
    const std::vector<BayCar>& parked;
    bool walkers;
};
// The laps have to agree with the contact hook in createTimeTrialStageRules: stages 11 and 12,
// with 3 laps, use LapGates there, the point-to-point stages FinishLine.
const CourseRow Courses[] = {
    {Codes::TimeTrialStage1Code, false, 0, 90.0f, NoCars, false},
    {Codes::TimeTrialStage2Code, false, 0, 90.0f, NoCars, false},
    {Codes::TimeTrialStage3Code, true, 0, 270.0f, NoCars, false},
    {Codes::TimeTrialStage4Code, true, 0, 270.0f, NoCars, false},
    {Codes::TimeTrialStage5Code, false, 0, 90.0f, NoCars, false},
    {Codes::TimeTrialStage6Code, false, 0, 90.0f, NoCars, false},
    {Codes::TimeTrialStage7Code, false, 0, 90.0f, Eight, false},
    {Codes::TimeTrialStage8Code, false, 0, 90.0f, AllThirteen, false},
    {Codes::TimeTrialStage9Code, true, 0, 270.0f, AllThirteen, false},
    {Codes::TimeTrialStage10Code, false, 0, 90.0f, AllThirteen, true},
    {Codes::TimeTrialStage11Code, false, 3, 90.0f, AllThirteen, false},
    {Codes::TimeTrialStage12Code, true, 3, 270.0f, AllThirteen, false},
};

// Survivals: the guards, their power-ups and how they stand.
using Formation = MissionSetUp::Formation;
struct SquadRow {
    const char* code;
    int guards;
    // In the order tyres, shields, nitros.
    PowerUpMix powerUps;
    Formation formation;
};
const SquadRow Squads[] = {
    {Codes::SurvivalStage1Code, 5, {3, 0, 5}, Formation::LineUpTheMiddle},
    {Codes::SurvivalStage2Code, 10, {3, 0, 5}, Formation::LineUpTheMiddle},
    {Codes::SurvivalStage3Code, 15, {3, 0, 5}, Formation::FiveSpotsThreeDeep},
    // 15 of the 40 stay where new people start and join the chase from there.
    {Codes::SurvivalStage4Code, 40, {3, 2, 5}, Formation::FiveColumnsFromTheMiddle},
    {Codes::SurvivalStage5Code, 20, {3, 2, 5}, Formation::FourColumnsAroundTheMiddle},
    {Codes::SurvivalStage6Code, 50, {3, 5, 5}, Formation::ScatterAll},
};
constexpr float SurvivalStartRotation = 0.0f;

// Demolitions: how many of the targets run at the car.
struct TargetRow {
    const char* code;
    int chasers;
};
const TargetRow Targets[] = {
    {Codes::DemolitionStage1Code, 0},
    {Codes::DemolitionStage2Code, 0},
    {Codes::DemolitionStage3Code, 0},
    {Codes::DemolitionStage4Code, 0},
    {Codes::DemolitionStage5Code, 0},
    {Codes::DemolitionStage6Code, 20},
};
const PowerUpMix DemolitionPowerUps = {3, 0, 5};

constexpr float RandomMargin = 50.0f;

} // namespace

CarPark3LevelLayer* CarPark3LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark3LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark3LevelLayer::CarPark3LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
    , _rowCounters{WalkerRows[0].first, WalkerRows[1].first, WalkerRows[2].first}
{
    // The frame is built before _course is, so the course is handed over here in the body and not
    // through the base constructor.
    useLapCourse(&_course);
}

void CarPark3LevelLayer::reset()
{
    // The counters go back first because the frame's reset ends by setting the mission up again. A
    // finished row leaves its counter one past `last`; started from there it would send a single
    // walker and stop. For the first row that is counter 11, hence walker 10.
    for (int row = 0; row < 3; ++row) {
        _rowCounters[row] = WalkerRows[row].first;
    }
    FramedLevelLayer::reset();
}

void CarPark3LevelLayer::fillPositionTables()
{
    _parkingBayPositions.assign(std::begin(ParkingBays), std::end(ParkingBays));
}

// --- Walker rows ---------------------------------------------------------------------------

void CarPark3LevelLayer::runFirstRowOfPeopleAnimationForTimeTrialMode(const StageRule& /*mission*/)
{
    runRow(0);
}

void CarPark3LevelLayer::runSecondRowOfPeopleAnimationForTimeTrialMode(const StageRule& /*mission*/)
{
    runRow(1);
}

void CarPark3LevelLayer::runThirdRowOfPeopleAnimationForTimeTrialMode(const StageRule& /*mission*/)
{
    runRow(2);
}

void CarPark3LevelLayer::runRow(int row)
{
    schedule([this, row](float) { tickRow(row); }, RowTickSeconds, WalkerRows[row].key);
}

// Each tick takes the walker with id counter - 1, puts it at the row's start, sends it off and
// moves the counter on. In the first row, counter 1 sends walker 0; counter 10 drops the timer and
// sends walker 9.
void CarPark3LevelLayer::tickRow(int row)
{
    const WalkerRow& walk = WalkerRows[row];
    int& counter = _rowCounters[row];
    // The last walker still goes.
    if (counter >= walk.last) {
        unschedule(walk.key);
    }
    // After a reset into another mission the walker may be gone: nobody goes this tick, and
    // the row still moves on towards its end.
    const auto found = people.find(counter - 1);
    if (found != people.end() && found->second != nullptr) {
        Person* person = found->second;
        const float h = getSizeOfLevel().height;
        const engine::Vec2 start(walk.start.x, walk.start.y + walk.start.ofHeight * h);
        const engine::Vec2 end(walk.end.x, walk.end.y + walk.end.ofHeight * h);
        person->setPosition(start);
        // A walker shared by two rows can still be under way. The second row sends walker 9 about
        // 2 seconds after the first row's first tick, and the first row calls it 9 seconds after
        // that same tick, 7 seconds into a 10-second walk. Without the stop, the old move and its
        // jump back would run on beside the new ones.
        person->stopAllActions();
        person->setRotation(walk.rotation);
        person->playWalkingAnimation();
        // The call at the end runs when this function has long returned, so it holds the person
        // and the point by value. It takes the walker back to the row's start instead of leaving
        // it at the far end.
        person->runAction(engine::Sequence::create(engine::MoveTo::create(WalkSeconds, end),
            engine::Call::create([person, start] { person->setPosition(start); })));
    }
    counter += 1;
}

// --- Missions ------------------------------------------------------------------------------

void CarPark3LevelLayer::createTimeTrialStageRules()
{
    constexpr auto setUp = &CarPark3LevelLayer::setUpTimeTrial;
    // Built once, on the first call. The rows point to a member function and not to a layer, so
    // the one table serves every instance.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Pass finish line"), 0, "1111",
            PassTest::Always, ContactHook::FinishLine, setUp},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", withPassRequirement("Pass finish line within %d seconds"),
            0, "1111", PassTest::WithinLimit, ContactHook::FinishLine, setUp},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds"), 0, "1111", PassTest::WithinLimit,
            ContactHook::FinishLine, setUp},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds after doing 2 donuts"), 0, "1111",
            PassTest::WithinLimitTwoDonuts, ContactHook::FinishLine, setUp, Demonstration::donut()},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the rear of the car"), 0, "1111",
            PassTest::WithinLimitRearFirst, ContactHook::FinishLine, setUp, Demonstration::dragCarOverFinishLine(0)},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the either side of the car"), 0, "1111",
            PassTest::WithinLimitSideFirst, ContactHook::FinishLine, setUp, Demonstration::dragCarOverFinishLine(3)},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting any cars"), 30, "0011",
            PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting any cars"), 30, "0111",
            PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds without hitting any cars"), 30,
            "0111", PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage10Code, "Mission 10 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting anyone. You can hit the cars!"),
            30, "1011", PassTest::WithinLimitNobodyHit, ContactHook::FinishLine, setUp},
        {TimeTrialStage11Code, "Mission 11 - Pass Finish Line",
            literalText("Complete 3 laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage12Code, "Mission 12 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
    };
    addMissions(missions);
}

void CarPark3LevelLayer::createTimeSurvivalStageRules()
{
    // The number in a row is not what decides how many guards are put down; that is `guards` in
    // Squads. The two agree for the first three stages and then differ: 20 against 40, 25 against
    // 20, 30 against 50.
    static const PeopleMissionRow<CarPark3LevelLayer> missions[] = {
        {SurvivalStage1Code, 5, &CarPark3LevelLayer::setUpSurvival},
        {SurvivalStage2Code, 10, &CarPark3LevelLayer::setUpSurvival},
        {SurvivalStage3Code, 15, &CarPark3LevelLayer::setUpSurvival},
        {SurvivalStage4Code, 20, &CarPark3LevelLayer::setUpSurvival},
        {SurvivalStage5Code, 25, &CarPark3LevelLayer::setUpSurvival},
        {SurvivalStage6Code, 30, &CarPark3LevelLayer::setUpSurvival},
    };
    addSurvivalMissions("the security guards", missions);
}

void CarPark3LevelLayer::createDemolitionTrialStageRules()
{
    static const PeopleMissionRow<CarPark3LevelLayer> missions[] = {
        {DemolitionStage1Code, 5, &CarPark3LevelLayer::setUpDemolition},
        {DemolitionStage2Code, 10, &CarPark3LevelLayer::setUpDemolition},
        {DemolitionStage3Code, 15, &CarPark3LevelLayer::setUpDemolition},
        {DemolitionStage4Code, 20, &CarPark3LevelLayer::setUpDemolition},
        {DemolitionStage5Code, 40, &CarPark3LevelLayer::setUpDemolition},
        {DemolitionStage6Code, 40, &CarPark3LevelLayer::setUpDemolition},
    };
    addHitEveryoneMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark3LevelLayer::setUpTimeTrial(MissionSetUp& steps)
{
    const CourseRow* course = rowByCode(Courses, steps.mission().code);
    if (course == nullptr) {
        // A code without a row in Courses ends the set-up here, with no gates, parked cars or
        // walkers placed by it.
        return;
    }
    _course.setUpCarParkCourse(steps, course->reverseGrid, course->laps, course->startRotation);
    steps.parkOnBays(_parkingBayPositions, course->parked, ParkedCarScale);
    if (course->walkers) {
        steps.addPeople(PersonType::Pedestrian, Walkers);
        // The rows start counting from here, before the popup and the traffic light.
        const StageRule mission = steps.mission();
        // These lambdas run seconds after the set-up has returned, so they hold a copy of the
        // mission and make no use of `steps`.
        steps.later(FirstRowStart, [this, mission] { runFirstRowOfPeopleAnimationForTimeTrialMode(mission); });
        steps.later(SecondRowStart, [this, mission] { runSecondRowOfPeopleAnimationForTimeTrialMode(mission); });
        steps.later(ThirdRowStart, [this, mission] { runThirdRowOfPeopleAnimationForTimeTrialMode(mission); });
    }
}

void CarPark3LevelLayer::setUpSurvival(MissionSetUp& steps)
{
    const SquadRow* squad = rowByCode(Squads, steps.mission().code);
    if (squad == nullptr) {
        return;
    }
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::SecurityGuard, squad->guards);
    steps.powerUpsAtRandom(squad->powerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    // The line's spacing reads the mission's people count; the scatter takes every guard.
    const int n = squad->formation == Formation::ScatterAll ? squad->guards : steps.numberOfPeople();
    // Comes after addPeople, since a formation places people who are already there. For stage 6 n
    // is the 50 of Squads, not the 30 of the mission list.
    steps.form(squad->formation, n, RandomMargin);
}

void CarPark3LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    const TargetRow* targets = rowByCode(Targets, steps.mission().code);
    if (targets == nullptr) {
        return;
    }
    const int n = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, n);
    steps.powerUpsAtRandom(DemolitionPowerUps, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
    steps.scatterAll(n, RandomMargin);
    // The upper bound is left out: 0 to 20 means pedestrians 0 to 19, half of the forty in stage
    // 6. With 0 chasers the range is empty and nobody runs.
    steps.chaseCar(0, targets->chasers);
    // Follows the scatter, because the direction to the car depends on where each pedestrian
    // stands.
    steps.everybodyLooksAtCar();
}
