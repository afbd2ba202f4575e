/*
 * Sets up a hospital-style cast of paramedics, doctors and pedestrians around a lot of 28 bays.
 * Time trials and demolitions each share one set-up method that looks up its stage by code in
 * Courses or Targets, while the six survivals have a method each, because their formations differ
 * too much for a table. People are addressed by index ranges that start at 0 and stop before the
 * end, so the numbers added and the ranges placed must be kept in step by hand. Bay numbers index
 * both ParkingBays and _parkingBayPositions, which fillPositionTables has to fill before cars are
 * parked.
 */
#include "levels/carparks/CarPark6LevelLayer.h"

#include "levels/frame/MissionSetUp.h"
#include "levels/frame/RowByCode.h"

namespace {

using Codes = CarPark6LevelCodes;
using BayCar = MissionSetUp::BayCar;
using PowerUpMix = MissionSetUp::PowerUpMix;

const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark6.plist";
    settings.outlineBody = "carpark6";
    settings.light = LevelFrameSettings::Light::MoveOnly;
    settings.lightZ = 300.0f;
    return settings;
}();

// The last two entries are the first two in swapped order with the heading turned half round:
// (255, 680) appears with -180 and again with 0. A moved gate has to be changed in both places.
const TwoGatePlacements Gates = {
    {{750.0f, 180.0f}, -180.0f},
    {{255.0f, 680.0f}, -180.0f},
    {{255.0f, 680.0f}, 0.0f},
    {{750.0f, 180.0f}, 0.0f},
};

// The 28 bays, each with the heading of the car parked on it.
struct Bay {
    engine::Vec2 point;
    // Read when the car sets are built; _parkingBayPositions carries the points alone.
    float rotation;
};
// Bay numbers run on through the rows: 0-1, 2-3, 4-9, 10-15, 16-21 and 22-27. Neighbouring slanted
// rows are turned half round from each other, 315 against 135 and 45 against 225. The table must
// stay above the sets, because onBays reads it while they are being initialised, in the order they
// are written.
const Bay ParkingBays[] = {
    {{55, 460}, 180}, {{55, 640}, 180},
    {{415, 740}, 270}, {{590, 740}, 270},
    {{350, 255}, 315}, {{415, 255}, 315}, {{480, 255}, 315}, {{545, 255}, 315}, {{610, 255}, 315}, {{675, 255}, 315},
    {{330, 357}, 135}, {{395, 357}, 135}, {{460, 357}, 135}, {{525, 357}, 135}, {{590, 357}, 135}, {{655, 357}, 135},
    {{325, 520}, 45}, {{390, 520}, 45}, {{455, 520}, 45}, {{520, 520}, 45}, {{585, 520}, 45}, {{655, 520}, 45},
    {{330, 612}, 225}, {{395, 612}, 225}, {{460, 612}, 225}, {{525, 612}, 225}, {{590, 612}, 225}, {{655, 612}, 225},
};
constexpr float ParkedCarScale = 0.8f;

// Sets of bays, in increasing order; each car takes its bay's heading.
std::vector<BayCar> onBays(std::initializer_list<int> bays)
{
    std::vector<BayCar> cars;
    for (const int bay : bays) {
        // The number is used as an index without a check, so it must lie between 0 and 27. Bay 4,
        // for instance, gives the car {4, 315}.
        cars.push_back({bay, ParkingBays[bay].rotation});
    }
    return cars;
}
const std::vector<BayCar> NoCars = {};
// Shared by time trial 4, survival 6 and, through addCarsForDemolitionMode, the demolitions, so a
// change here shows in all of them.
const std::vector<BayCar> Seventeen = onBays({2, 3, 4, 5, 9, 10, 11, 12, 15, 16, 20, 21, 22, 23, 24, 26, 27});
const std::vector<BayCar> TwentyOne =
    onBays({0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 21, 23, 24, 25, 26, 27});
const std::vector<BayCar> All = onBays({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27});

// The walkers of every time trial: five lines of (first, last) counted from 1, from, to
// (x and y as fractions of the level's size plus offsets), headings and offset range.
struct LinePoint {
    // A fraction of 0 or 1 picks an edge and the offset moves away from it: {0, 0, 1, -20} is the
    // left edge, 20 below the top, at whatever size the level has.
    float ofWidth;
    float x;
    float ofHeight;
    float y;
};
struct WalkerLine {
    // Counted from 1 with the last one included, unlike the ranges for lineUp or chaseCar: 1 to 5
    // is five people.
    int first;
    int last;
    LinePoint from;
    LinePoint to;
    // Walkers have their own scale: right is 90, left 270, down 180 and up 0. FacingUp and
    // FacingDown don't fit here.
    float rotationThere;
    float rotationBack;
    int leastOffset;
    int greatestOffset;
};
// Two lines cross near the bottom edge in opposite directions, two near the top, and the fifth
// goes down the left side at x = 10. The order matters for people named in two lines, since the
// later line wins.
const WalkerLine WalkerLines[] = {
    {1, 5, {0, 0, 0, 30}, {1, 0, 0, 20}, 90, 270, 10, 20},
    {5, 10, {1, 0, 0, 20}, {0, 0, 0, 30}, 270, 90, 10, 20},
    {10, 15, {0, 0, 1, -20}, {1, 0, 1, -10}, 90, 270, 10, 20},
    {15, 20, {1, 0, 1, -20}, {0, 0, 1, -20}, 270, 90, 10, 20},
    {21, 25, {0, 10, 1, 0}, {0, 10, 0, 0}, 180, 0, 0, 30},
};
// Must be at least the highest last number in WalkerLines, as the lines refer to people who have
// to exist.
constexpr int Walkers = 25;
// Divides the level's width, so the value passed for a walk grows with the level: 900 wide gives
// 30. The vertical line uses the width as well.
constexpr float LegDivisor = 30.0f;

// Time trials: the course, the start heading and the cars parked before the walkers.
struct CourseRow {
    const char* code;
    bool reverseGrid;
    int laps; // 0: point to point
    float startRotation;
    // A reference to one of the sets above, so the table makes no copies and must not be given a
    // temporary list.
    const std::vector<BayCar>& parked;
};
const CourseRow Courses[] = {
    {Codes::TimeTrialStage1Code, false, 0, 270.0f, NoCars},
    {Codes::TimeTrialStage2Code, false, 0, 90.0f, NoCars},
    {Codes::TimeTrialStage3Code, false, 0, 270.0f, NoCars},
    {Codes::TimeTrialStage4Code, false, 0, 270.0f, Seventeen},
    {Codes::TimeTrialStage5Code, false, 2, 270.0f, TwentyOne},
    {Codes::TimeTrialStage6Code, true, 2, 90.0f, TwentyOne},
    {Codes::TimeTrialStage7Code, false, 2, 270.0f, All},
    // Its text says "Reverse Grid", but it lays the forward course.
    {Codes::TimeTrialStage8Code, false, 2, 270.0f, All},
    {Codes::TimeTrialStage9Code, false, 2, 270.0f, All},
};

// Demolitions: the paramedics and doctors, their power-ups, and the first of those who run
// at the car (-1: nobody runs).
struct TargetRow {
    const char* code;
    int paramedics;
    int doctors;
    int tyres;
    int nitros;
    // An index among all the people added. Stage 6 has 30 + 30 = 60 people, so 40 sends 40 to 59,
    // twenty in all, while 0 would send everybody.
    int chasersFrom;
};
// Paramedics plus doctors have to give the people count of the stage's mission row: 5, 10, 15, 20,
// 40 and 60.
const TargetRow Targets[] = {
    {Codes::DemolitionStage1Code, 5, 0, 3, 5, -1},
    {Codes::DemolitionStage2Code, 5, 5, 3, 5, -1},
    {Codes::DemolitionStage3Code, 10, 5, 3, 7, -1},
    {Codes::DemolitionStage4Code, 10, 10, 10, 8, -1},
    {Codes::DemolitionStage5Code, 20, 20, 8, 8, -1},
    {Codes::DemolitionStage6Code, 30, 30, 10, 10, 40},
};

constexpr float RandomMargin = 50.0f;
constexpr float FacingDown = 270.0f;
constexpr float FacingUp = 90.0f;
constexpr float ColumnFoot = 30.0f;
// A line of five spans 4 × 40 = 160 from the first person to the last.
constexpr float ColumnSpacing = 40.0f;

} // namespace

CarPark6LevelLayer* CarPark6LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark6LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark6LevelLayer::CarPark6LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    // The course is a member, so the frame's pointer to it lasts as long as the layer.
    useLapCourse(&_course);
}

void CarPark6LevelLayer::reset()
{
    // Measured from the right edge, so the start keeps its distance of 50 if the level gets wider.
    setStartingPositionForCar({getSizeOfLevel().width - 50.0f, 150.0f}, 270.0f);
    FramedLevelLayer::reset();
}

void CarPark6LevelLayer::fillPositionTables()
{
    // Emptied first, so that filling the table again doesn't append a second set and the indices
    // still match ParkingBays.
    _parkingBayPositions.clear();
    for (const Bay& bay : ParkingBays) {
        _parkingBayPositions.push_back(bay.point);
    }
}

void CarPark6LevelLayer::addCarsForDemolitionMode()
{
    // Doesn't clear the lot itself; setUpDemolition does so just before the call in both of its
    // branches.
    parkCarsOnBays(_parkingBayPositions, Seventeen, ParkedCarScale);
}

// --- Missions ------------------------------------------------------------------------------

void CarPark6LevelLayer::createTimeTrialStageRules()
{
    constexpr auto setUp = &CarPark6LevelLayer::setUpTimeTrial;
    // The contact hook follows the laps in Courses: stages 1 to 4 have 0 laps and use FinishLine,
    // stages 5 to 9 have 2 and use LapGates. Texts containing %d are wrapped in
    // withPassRequirement, so a text that gains or loses its time limit needs its wrapper changed
    // too.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Pass finish line"), 25, "1111",
            PassTest::Always, ContactHook::FinishLine, setUp},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            withPassRequirement("Using only your finger on the car, pass finish line within %d seconds"), 25, "1111",
            PassTest::WithinLimitFingerOnly, ContactHook::FinishLine, setUp, Demonstration::dragCar()},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds after doing 2 donuts"), 25, "1111",
            PassTest::WithinLimitTwoDonuts, ContactHook::FinishLine, setUp, Demonstration::donut()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withoutArguments("Pass finish line. Who cares if you hit cars!"), 25, "1111", PassTest::Always,
            ContactHook::FinishLine, setUp},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withoutArguments("Complete 2 laps. Who cares what you hit!"), 25, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            withoutArguments("Reverse Grid. Complete 2 laps. Who cares what you hit!"), 25, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            withoutArguments("Complete 2 laps. Who cares what you hit!"), 25, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line",
            withoutArguments("Reverse Grid. Complete 2 laps. Who cares what you hit!"), 25, "1111", PassTest::Always,
            ContactHook::LapGates, setUp},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line",
            withoutArguments("Complete 2 laps as quick as you can. Don't hit any cars or people!"), 25, "0011",
            PassTest::NobodyHitNoCrash, ContactHook::LapGates, setUp},
    };
    addMissions(missions);
}

void CarPark6LevelLayer::createTimeSurvivalStageRules()
{
    // The counts repeat the sums of paramedics and doctors in the set-ups, for example 30 + 30 =
    // 60 in stage 4 and 50 + 50 = 100 in stage 6. Change both together.
    static const PeopleMissionRow<CarPark6LevelLayer> missions[] = {
        {SurvivalStage1Code, 10, &CarPark6LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, 20, &CarPark6LevelLayer::setUpSurvival2},
        {SurvivalStage3Code, 30, &CarPark6LevelLayer::setUpSurvival3},
        {SurvivalStage4Code, 60, &CarPark6LevelLayer::setUpSurvival4},
        {SurvivalStage5Code, 60, &CarPark6LevelLayer::setUpSurvival5},
        {SurvivalStage6Code, 100, &CarPark6LevelLayer::setUpSurvival6},
    };
    addSurvivalMissions("the paramedics and doctors", missions);
}

void CarPark6LevelLayer::createDemolitionTrialStageRules()
{
    static const PeopleMissionRow<CarPark6LevelLayer> missions[] = {
        {DemolitionStage1Code, 5, &CarPark6LevelLayer::setUpDemolition},
        {DemolitionStage2Code, 10, &CarPark6LevelLayer::setUpDemolition},
        {DemolitionStage3Code, 15, &CarPark6LevelLayer::setUpDemolition},
        {DemolitionStage4Code, 20, &CarPark6LevelLayer::setUpDemolition},
        {DemolitionStage5Code, 40, &CarPark6LevelLayer::setUpDemolition},
        {DemolitionStage6Code, 60, &CarPark6LevelLayer::setUpDemolition},
    };
    addHitEveryoneMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark6LevelLayer::walkTheFiveLines(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, Walkers);
    const auto point = [&steps](const LinePoint& p) {
        // On a level 1000 wide and 800 high, {1, 0, 0, 20} becomes (1000, 20) and {0, 10, 1, 0}
        // becomes (10, 800).
        return engine::Vec2(p.ofWidth * steps.w + p.x, p.ofHeight * steps.h + p.y);
    };
    // People 5, 10 and 15 are in two lines and walk the later one.
    for (const WalkerLine& line : WalkerLines) {
        steps.walkBackAndForth(line.first, line.last, point(line.from), point(line.to), steps.w / LegDivisor,
            line.rotationThere, line.rotationBack, line.leastOffset, line.greatestOffset);
    }
}

void CarPark6LevelLayer::setUpTimeTrial(MissionSetUp& steps)
{
    const CourseRow* course = rowByCode(Courses, steps.mission().code);
    // An unknown code leaves without adding course, cars or walkers.
    if (course == nullptr) {
        return;
    }
    _course.setUpCarParkCourse(steps, course->reverseGrid, course->laps, course->startRotation);
    // Stages 1 to 3 pass the empty set, which keeps their lot free of cars without a special case.
    steps.parkOnBays(_parkingBayPositions, course->parked, ParkedCarScale);
    walkTheFiveLines(steps);
}

void CarPark6LevelLayer::medicsWithPowerUps(MissionSetUp& steps, int paramedics, int doctors, int shields, int nitros)
{
    steps.addPeople(PersonType::Paramedic, paramedics);
    steps.addPeople(PersonType::Doctor, doctors);
    // Twenty tyres is fixed for the survivals; callers choose just shields and nitros. Survival 1
    // passes 0 and 10, which gives 20 tyres, no shields and 10 nitros.
    steps.powerUpsAtRandom(PowerUpMix{20, shields, nitros}, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
}

void CarPark6LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    steps.carStart({steps.carContentWidth(), steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 5, 5, 0, 10);
    // A spacing of a fifth of the height spreads five people over the level whatever its size; the
    // other five form a second column 50 to the right.
    steps.lineUp(0, 5, steps.h / 5.0f, FacingDown, steps.cx, steps.bottom);
    steps.lineUp(5, 10, steps.h / 5.0f, FacingDown, steps.cx + 50.0f, steps.bottom);
}

void CarPark6LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    steps.carStart({steps.carContentWidth(), steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 10, 10, 0, 10);
    // The two groups stand on the same ten spots.
    steps.lineUp(0, 10, steps.h / 10.0f, FacingDown, steps.cx + 50.0f, steps.bottom);
    steps.lineUp(10, 20, steps.h / 10.0f, FacingDown, steps.cx + 50.0f, steps.bottom);
}

void CarPark6LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    steps.carStart({steps.carContentWidth(), steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 15, 15, 0, 10);
    // The same x three times stacks three columns on the same five spots, so people 0 to 14 stand
    // three deep.
    steps.columnsOfFive(0, {steps.cx, steps.cx, steps.cx});
    // The second argument list does the same for people 15 to 29, 100 further right, which
    // accounts for the 30 added.
    steps.columnsOfFive(15, {steps.cx + 100.0f, steps.cx + 100.0f, steps.cx + 100.0f});
}

void CarPark6LevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    steps.carStart({steps.carContentWidth(), steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 30, 30, 5, 15);
    const float cx = steps.cx;
    // Seven columns take people 0 to 34. The last two repeat the first two x values, so 25 to 34
    // share their spots with 0 to 9.
    steps.columnsOfFive(0, {cx, cx + 20.0f, cx + 40.0f, cx + 60.0f, cx + 80.0f, cx, cx + 20.0f});
    // People 35-39 and 45-49 stay where new people start and join the chase from there.
    steps.lineUp(40, 45, ColumnSpacing, FacingDown, cx + 40.0f, ColumnFoot);
    steps.columnsOfFive(50, {cx + 60.0f, cx + 80.0f});
}

void CarPark6LevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 30, 30, 5, 10);
    const float middle = steps.w / 2.0f;
    // Columns of five take people 0 to 14, two to the right of the car and one to the left.
    steps.columnsOfFive(0, {middle + 100.0f, middle + 120.0f, middle - 100.0f});
    // People 15 to 29 form one long line, 14 × 40 = 560 from first to last, so it needs a level at
    // least that high above its foot.
    steps.lineUp(15, 30, ColumnSpacing, FacingDown, middle - 120.0f, ColumnFoot);
    // Takes the remaining 30, so the three calls together cover the 60 people without overlap.
    steps.scatter(30, 60, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
}

void CarPark6LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    // The lot is emptied because this survival parks its own seventeen cars at the end; the five
    // before it leave parked cars alone.
    steps.clearParkedCars();
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, FacingUp);
    medicsWithPowerUps(steps, 50, 50, 5, 15);
    // Taken after carStart, as both shields are laid out from the car's new position. They come on
    // top of the five scattered ones, which makes seven.
    const engine::Vec2 car = steps.carPosition();
    steps.powerUpAt(PowerUpType::Shield, {car.x + 30.0f, car.y});
    steps.powerUpAt(PowerUpType::Shield, {car.x + 60.0f, car.y});
    // Has to equal the 50 + 50 people added above.
    steps.scatterAll(100, RandomMargin);
    steps.parkOnBays(_parkingBayPositions, Seventeen, ParkedCarScale);
}

void CarPark6LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    const TargetRow* targets = rowByCode(Targets, steps.mission().code);
    if (targets == nullptr) {
        return;
    }
    // Taken from the same row as the people added, so the scatter and the end of the chasing range
    // always fit them.
    const int n = targets->paramedics + targets->doctors;
    steps.carStart({steps.w / 2.0f, 50.0f}, 0.0f);
    steps.addPeople(PersonType::Paramedic, targets->paramedics);
    steps.addPeople(PersonType::Doctor, targets->doctors);
    steps.powerUpsAtRandom(PowerUpMix{targets->tyres, 0, targets->nitros}, steps.acrossInset(RandomMargin),
        steps.upInset(RandomMargin));
    steps.scatterAll(n, RandomMargin);
    // Those who run at the car set off before the cars are parked; the rest only watch it.
    if (targets->chasersFrom >= 0) {
        // Runs from chasersFrom up to but not including n, so the people before it keep their
        // scattered places.
        steps.chaseCar(targets->chasersFrom, n);
        steps.clearParkedCars();
        addCarsForDemolitionMode();
        steps.everybodyLooksAtCar();
    } else {
        // With nobody running, people are turned to the car before the lot is rebuilt; the branch
        // above does it afterwards. Merging the two would change that order for one of them.
        steps.everybodyLooksAtCar();
        steps.clearParkedCars();
        addCarsForDemolitionMode();
    }
}
