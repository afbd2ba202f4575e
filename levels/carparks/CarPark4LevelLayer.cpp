/*
 * Sets up a car park that is played at night: the set-ups place the car or its course, park cars,
 * put down people and ask for night mode, as the last step wherever people are involved. Time
 * trials share one set-up driven by Courses, while each survival and demolition has its own, put
 * together from a few helpers. Parked cars rely on the sixty numbered bays of fillPositionTables,
 * from which DemolitionBays draws. Night is a state shared by the level light, the lamps and the
 * people's flash lights; reset ends it before the next set-up asks for it again.
 */
#include "levels/carparks/CarPark4LevelLayer.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/CarParkLight.h"
#include "game/objects/LightEffect.h"
#include "game/objects/Person.h"
#include "levels/frame/MissionSetUp.h"
#include "levels/frame/RowByCode.h"

namespace {

using Codes = CarPark4LevelCodes;
using Span = MissionSetUp::Span;

const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark4.plist";
    settings.outlineBody = "carpark4";
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 500.0f;
    return settings;
}();

// The reversed course's second gate stands 5 below the normal course's first.
const TwoGatePlacements Gates = {
    {{1090.0f, 167.0f}, -90.0f},
    {{105.0f, 620.0f}, 180.0f},
    {{105.0f, 620.0f}, 0.0f},
    {{1090.0f, 162.0f}, 90.0f},
};

// The sixty bays: two rows of fifteen, then six columns of five from the top down.
constexpr float RowXs[] = {155, 205, 255, 305, 355, 475, 525, 575, 625, 675, 800, 850, 900, 950, 1000};
constexpr float BottomRowY = 150.0f;
constexpr float TopRowY = 710.0f;
// The columns stand in the order of their bay numbers, not from left to right. A bay from 30 on is
// 30 + 5 * column + place from the top, both counted from 0: bay 37 is column 1, place 2, which is
// (155, 430).
constexpr float ColumnXs[] = {355, 155, 475, 675, 800, 1000};
constexpr float ColumnYs[] = {530, 480, 430, 380, 330};

const engine::Vec2 Lamps[] = {
    {415.0f, 287.0f}, {737.0f, 287.0f}, {415.0f, 580.0f}, {737.0f, 580.0f},
    {208.0f, 80.0f}, {556.0f, 80.0f}, {880.0f, 80.0f}, {1080.0f, 450.0f},
};
constexpr int LampZOrder = 4;

const engine::Color3B NightAmbient(0, 0, 255);

// The demolition parking: one car on a bay drawn from each range (both ends included).
struct BayDraw {
    int first;
    int last;
    float rotation;
};
// No two ranges overlap, so two cars can't land on one bay and the twenty-one rows park twenty-one
// cars. A range of a single bay, such as 15 to 15, is a fixed place. Bays 16 and 54 are in no
// range. A new range has to stay within 0 to 59.
const BayDraw DemolitionBays[] = {
    {0, 4, 180.0f}, {5, 9, 180.0f}, {10, 14, 180.0f},
    {15, 15, 0.0f}, {17, 18, 0.0f}, {19, 19, 0.0f}, {20, 20, 0.0f}, {21, 23, 0.0f}, {24, 24, 0.0f},
    {25, 25, 0.0f}, {26, 29, 0.0f},
    {30, 30, 90.0f}, {31, 34, 90.0f},
    {35, 39, 270.0f}, {40, 42, 270.0f}, {43, 44, 270.0f},
    {45, 47, 90.0f}, {48, 49, 90.0f},
    {50, 53, 270.0f},
    {55, 58, 90.0f}, {59, 59, 90.0f},
};
constexpr float ParkedCarScale = 0.8f;

// Time trials: the course, the start heading, whether cars are parked, and whether the night
// comes on before the lap gates (so even the first attempt parks its cars in the light).
struct CourseRow {
    const char* code;
    bool reverseGrid;
    int laps; // 0: point to point
    float startRotation;
    bool parkedCars;
    bool nightFirst;
};
// Stages 8 and 9, the ones with 2 laps, are also the ones with ContactHook::LapGates in
// createTimeTrialStageRules; the two tables have to change together.
const CourseRow Courses[] = {
    {Codes::TimeTrialStage1Code, false, 0, 0.0f, false, false},
    {Codes::TimeTrialStage2Code, true, 0, 90.0f, false, false},
    {Codes::TimeTrialStage3Code, false, 0, 0.0f, false, false},
    {Codes::TimeTrialStage4Code, false, 0, 0.0f, false, false},
    {Codes::TimeTrialStage5Code, false, 0, 0.0f, false, false},
    {Codes::TimeTrialStage6Code, false, 0, 0.0f, true, false},
    {Codes::TimeTrialStage7Code, true, 0, 0.0f, true, false},
    {Codes::TimeTrialStage8Code, false, 2, 0.0f, true, false},
    {Codes::TimeTrialStage9Code, true, 2, 0.0f, true, true},
};

constexpr float RandomMargin = 50.0f;
constexpr float FacingDown = 270.0f;
constexpr float FacingUp = 90.0f;
constexpr float GuardSpacing = 40.0f;
constexpr float TargetSpacing = 30.0f;

} // namespace

CarPark4LevelLayer* CarPark4LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark4LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark4LevelLayer::CarPark4LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    useLapCourse(&_course);
}

void CarPark4LevelLayer::reset()
{
    // Given before the frame's reset, because the set-up that follows may put the car elsewhere:
    // the survivals move it to the middle, while the demolition set-ups name no start of their
    // own. A level 1150 wide gives x 1100.
    setStartingPositionForCar({getSizeOfLevel().width - 50.0f, 100.0f}, 0.0f);
    // Before the level layer's reset takes the people and their flash lights away.
    turnOffNightMode();
    FramedLevelLayer::reset();
}

void CarPark4LevelLayer::addPropsOverOutline()
{
    addLights();
}

void CarPark4LevelLayer::addLights()
{
    // A lamp that can't be created is left out, so _carParkLights gets no null and the night mode
    // loops can call its entries unchecked. A second call would add a second set of lamps.
    for (const engine::Vec2& point : Lamps) {
        CarParkLight* lamp = CarParkLight::create(VisualizationManager::GetCarParkLightImageName());
        if (lamp == nullptr) {
            continue;
        }
        lamp->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        lamp->setPosition(point);
        background->addChild(lamp, LampZOrder);
        _carParkLights.push_back(lamp);
    }
}

void CarPark4LevelLayer::fillPositionTables()
{
    // The index is the bay number, so the table is emptied first; a second fill would otherwise
    // grow it to 120. In the two rows x runs inside y: bay 0 is (155, 150), bay 14 (1000, 150) and
    // bay 15 (155, 710).
    _parkingBayPositions.clear();
    for (const float y : {BottomRowY, TopRowY}) {
        for (const float x : RowXs) {
            _parkingBayPositions.emplace_back(x, y);
        }
    }
    // Here y runs inside x, which keeps a column's five bays together: 30 is (355, 530), 34 is
    // (355, 330) and 35 is (155, 530).
    for (const float x : ColumnXs) {
        for (const float y : ColumnYs) {
            _parkingBayPositions.emplace_back(x, y);
        }
    }
}

// Flash lights go to the people in the map at the time of the call. Anyone added later gets none
// from it, which is why the set-ups add their people before they ask for night.
void CarPark4LevelLayer::turnOnNightMode()
{
    FramedLevelLayer::turnOnNightMode();
    // Night needs a light to tint, hence ensureLevelLight here; turnOffNightMode asks
    // getLevelLight instead and skips the colour when there is no light.
    if (LightEffect* light = ensureLevelLight()) {
        light->setAmbientLightColor(NightAmbient);
    }
    for (CarParkLight* lamp : _carParkLights) {
        lamp->turnOnLight();
    }
    for (Person* person : getPersonMapAsVector()) {
        person->turnOnFlashLight();
    }
}

void CarPark4LevelLayer::turnOffNightMode()
{
    FramedLevelLayer::turnOffNightMode();
    if (LightEffect* light = getLevelLight()) {
        light->setAmbientLightColor(LightEffect::defaultAmbientLightColor());
    }
    for (CarParkLight* lamp : _carParkLights) {
        lamp->turnOffLight();
    }
    for (Person* person : getPersonMapAsVector()) {
        person->turnOffFlashLight();
    }
}

// The drawn number is used as an index without a check, so fillPositionTables must have run. Cars
// are added and none removed, so a caller that may run again has to see to the old ones. The time
// trials with parkedCars use this as well.
void CarPark4LevelLayer::addCarsForDemolitionMode()
{
    for (const BayDraw& draw : DemolitionBays) {
        const StandardCarType type = MissionSetUp::randomCarType();
        const int bay = engine::randomInt(draw.first, draw.last);
        // The car is handed the level light as it is at this moment, so it matters whether night
        // mode came on before the parking or after it.
        createStandardCarForUseOnLevel(type, draw.rotation, _parkingBayPositions[static_cast<std::size_t>(bay)],
            ParkedCarScale, getLevelLight(), false);
    }
}

// --- Missions ------------------------------------------------------------------------------

void CarPark4LevelLayer::createTimeTrialStageRules()
{
    constexpr auto setUp = &CarPark4LevelLayer::setUpTimeTrial;
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Pass finish line"), 0, "1111",
            PassTest::Always, ContactHook::FinishLine, setUp},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds"), 0, "1111", PassTest::WithinLimit,
            ContactHook::FinishLine, setUp},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds after doing 2 donuts"), 0, "1111",
            PassTest::WithinLimitTwoDonuts, ContactHook::FinishLine, setUp, Demonstration::donut()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds doing a minimum of 5 burnouts."), 0, "1111",
            PassTest::WithinLimitFiveBurnouts, ContactHook::FinishLine, setUp, Demonstration::burnOut()},
        // Asks for the rear, but the course runs leftwards: reversing over the line faces right.
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the rear of the car"), 0, "1111",
            PassTest::WithinLimitFrontFirst, ContactHook::FinishLine, setUp, Demonstration::dragCarOverFinishLine(0)},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting any cars"), 0, "0011",
            PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Pass finish line within %d seconds without hitting any cars"), 30,
            "0011", PassTest::WithinLimitNoCrash, ContactHook::FinishLine, setUp},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line", literalText("Complete 2 laps without hitting any cars"),
            0, "0011", PassTest::NoCrash, ContactHook::LapGates, setUp},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line",
            literalText("Reverse Grid. Complete 2 laps without hitting any cars"), 0, "0011", PassTest::NoCrash,
            ContactHook::LapGates, setUp},
    };
    addMissions(missions);
}

void CarPark4LevelLayer::createTimeSurvivalStageRules()
{
    // Stage 4 has 20 here while its set-up puts down 40 guards; for the other five stages the two
    // numbers agree.
    static const PeopleMissionRow<CarPark4LevelLayer> missions[] = {
        {SurvivalStage1Code, 20, &CarPark4LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, 20, &CarPark4LevelLayer::setUpSurvival2},
        {SurvivalStage3Code, 30, &CarPark4LevelLayer::setUpSurvival3},
        {SurvivalStage4Code, 20, &CarPark4LevelLayer::setUpSurvival4},
        {SurvivalStage5Code, 40, &CarPark4LevelLayer::setUpSurvival5},
        {SurvivalStage6Code, 60, &CarPark4LevelLayer::setUpSurvival6},
    };
    addSurvivalMissions("the security guards", missions);
}

void CarPark4LevelLayer::createDemolitionTrialStageRules()
{
    // The numbers repeat the pedestrians that the set-ups pass to targetsAmongParkedCars, 15 for
    // stage 1 and 50 for the rest, so a change has to be made in both places.
    static const PeopleMissionRow<CarPark4LevelLayer> missions[] = {
        {DemolitionStage1Code, 15, &CarPark4LevelLayer::setUpDemolition1},
        {DemolitionStage2Code, 50, &CarPark4LevelLayer::setUpDemolition2},
        {DemolitionStage3Code, 50, &CarPark4LevelLayer::setUpDemolition3},
        {DemolitionStage4Code, 50, &CarPark4LevelLayer::setUpDemolition4},
        {DemolitionStage5Code, 50, &CarPark4LevelLayer::setUpDemolition5},
        {DemolitionStage6Code, 50, &CarPark4LevelLayer::setUpDemolition6},
    };
    addHitEveryoneMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark4LevelLayer::setUpTimeTrial(MissionSetUp& steps)
{
    const CourseRow* course = rowByCode(Courses, steps.mission().code);
    if (course == nullptr) {
        return;
    }
    // The lambda borrows `course` and `steps` by reference, so it has to run before this function
    // returns. It lets stage 9 bring on the night from within the course's set-up; for the other
    // rows it does nothing and night follows the parking below.
    _course.setUpCarParkCourse(steps, course->reverseGrid, course->laps, course->startRotation, [&] {
        if (course->nightFirst) {
            steps.nightMode(true);
        }
    });
    if (course->parkedCars) {
        addCarsForDemolitionMode();
    }
    if (!course->nightFirst) {
        steps.nightMode(true);
    }
}

// Night is not turned on here in spite of the name: the callers ask for it once the guards have
// been placed. Each survival gets ten tyres; the shields and nitros are the caller's choice.
void CarPark4LevelLayer::guardsAtNight(MissionSetUp& steps, int guards, int shields, int nitros)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, 0.0f);
    steps.addPeople(PersonType::SecurityGuard, guards);
    steps.powerUpsAtRandom({10, shields, nitros}, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
}

void CarPark4LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    guardsAtNight(steps, 20, 0, 10);
    // Ranges leave out their upper bound, so 0 to 10 and 10 to 20 split the twenty guards into two
    // files of ten with nobody missed or placed twice. At 40 between neighbours a file is 9 * 40 =
    // 360 long.
    steps.lineUp(0, 10, GuardSpacing, FacingDown, steps.cx - 100.0f, steps.bottom);
    steps.lineUp(10, 20, GuardSpacing, FacingDown, steps.cx + 100.0f, steps.bottom);
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    guardsAtNight(steps, 20, 0, 10);
    // The gap along the rows comes from the level's height, not its width. A height of 720 and a
    // count of 20 give 36, so ten guards span 9 * 36 = 324. The count must not be 0, as it is the
    // divisor.
    const float spacing = steps.h / static_cast<float>(steps.numberOfPeople());
    steps.lineAcross(0, 10, spacing, FacingDown, steps.cx - 100.0f, steps.cy + 100.0f);
    steps.lineAcross(10, 20, spacing, FacingDown, steps.cx - 100.0f, steps.cy - 150.0f);
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    guardsAtNight(steps, 30, 0, 10);
    steps.lineUp(0, 5, GuardSpacing, FacingDown, steps.cx - 50.0f, 30.0f);
    steps.lineUp(5, 10, GuardSpacing, FacingDown, steps.cx - 100.0f, 30.0f);
    steps.lineUp(10, 15, GuardSpacing, FacingDown, steps.cx + 50.0f, 150.0f);
    steps.lineUp(15, 30, GuardSpacing, FacingDown, steps.cx + 100.0f, 150.0f);
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    // 15 of the 40 stay where new people start and join the chase from there.
    guardsAtNight(steps, 40, 3, 10);
    steps.lineUp(0, 5, GuardSpacing, FacingDown, steps.cx, 30.0f);
    steps.lineUp(5, 10, GuardSpacing, FacingDown, steps.cx + 20.0f, 30.0f);
    steps.lineUp(10, 15, GuardSpacing, FacingDown, steps.cx + 40.0f, 30.0f);
    steps.lineUp(15, 20, GuardSpacing, FacingDown, steps.cx + 60.0f, 150.0f);
    steps.lineUp(20, 25, GuardSpacing, FacingDown, steps.cx + 80.0f, 100.0f);
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    guardsAtNight(steps, 40, 3, 10);
    steps.scatterAll(40, RandomMargin);
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    guardsAtNight(steps, 60, 5, 15);
    steps.scatterAll(60, RandomMargin);
    steps.nightMode(true);
}

void CarPark4LevelLayer::targetsAmongParkedCars(MissionSetUp& steps, int pedestrians, int tyres, int nitros)
{
    // The bays are drawn anew on each set-up, so without this the new cars would join those of the
    // last try. Placing the pedestrians and asking for night are left to the caller.
    steps.clearParkedCars();
    addCarsForDemolitionMode();
    steps.addPeople(PersonType::Pedestrian, pedestrians);
    steps.powerUpsAtRandom({tyres, 0, nitros}, steps.acrossInset(RandomMargin), steps.upInset(RandomMargin));
}

// Uses pedestrians 0 to 14, so at least fifteen must have been added and callers place the rest
// from 15 on. A column is 4 * 90 = 360 long, from y 235 to 595, which keeps it below the row that
// stages 2 to 4 lay across at 632.
void CarPark4LevelLayer::threeColumnsOfFive(MissionSetUp& steps)
{
    constexpr float Spacing = 90.0f;
    constexpr float Foot = 235.0f;
    steps.lineUp(0, 5, Spacing, FacingUp, 256.0f, Foot);
    steps.lineUp(5, 10, Spacing, FacingUp, 582.0f, Foot);
    steps.lineUp(10, 15, Spacing, FacingUp, 910.0f, Foot);
}

// Shares out exactly fifty pedestrians as 20, 10, 10, 5 and 5, so it fits set-ups that add fifty.
// In each call the first span is for x and the second for y.
void CarPark4LevelLayer::fiveGroupsAtRandom(MissionSetUp& steps)
{
    steps.scatter(0, 20, Span{30.0f, 310.0f}, Span{135.0f, 720.0f});
    // This group's y bounds are given top first: the draw lies between them.
    steps.scatter(20, 30, Span{310.0f, 1097.0f}, Span{265.0f, 130.0f});
    steps.scatter(30, 40, Span{30.0f, 1000.0f}, Span{620.0f, 720.0f});
    steps.scatter(40, 45, Span{225.0f, 285.0f}, Span{275.0f, 560.0f});
    steps.scatter(45, 50, Span{865.0f, 940.0f}, Span{275.0f, 560.0f});
}

void CarPark4LevelLayer::setUpDemolition1(MissionSetUp& steps)
{
    targetsAmongParkedCars(steps, 15, 3, 5);
    threeColumnsOfFive(steps);
    // Has to follow the placing, which gives the columns the heading FacingUp and decides from
    // where each pedestrian looks.
    steps.everybodyLooksAtCar();
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpDemolition2(MissionSetUp& steps)
{
    targetsAmongParkedCars(steps, 50, 3, 5);
    threeColumnsOfFive(steps);
    steps.lineAcross(15, 50, TargetSpacing, FacingUp, 110.0f, 632.0f);
    steps.everybodyLooksAtCar();
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpDemolition3(MissionSetUp& steps)
{
    targetsAmongParkedCars(steps, 50, 3, 5);
    threeColumnsOfFive(steps);
    steps.lineAcross(15, 30, TargetSpacing, FacingUp, 100.0f, 632.0f);
    steps.lineUp(30, 50, TargetSpacing, FacingUp, 27.0f, 27.0f);
    steps.everybodyLooksAtCar();
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpDemolition4(MissionSetUp& steps)
{
    targetsAmongParkedCars(steps, 50, 10, 15);
    threeColumnsOfFive(steps);
    steps.lineAcross(15, 30, TargetSpacing, FacingUp, 100.0f, 632.0f);
    // This file and the row after it start close to the same corner, at (27, 27) and (20, 27), and
    // together form an L of ten and ten.
    steps.lineUp(30, 40, TargetSpacing, FacingUp, 27.0f, 27.0f);
    steps.lineAcross(40, 50, TargetSpacing, FacingUp, 20.0f, 27.0f);
    steps.everybodyLooksAtCar();
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpDemolition5(MissionSetUp& steps)
{
    targetsAmongParkedCars(steps, 50, 10, 15);
    fiveGroupsAtRandom(steps);
    steps.everybodyLooksAtCar();
    steps.nightMode(true);
}

void CarPark4LevelLayer::setUpDemolition6(MissionSetUp& steps)
{
    // Half of them run at the car; nobody turns to watch it.
    targetsAmongParkedCars(steps, 50, 3, 5);
    fiveGroupsAtRandom(steps);
    // Pedestrians 0 to 24 run: the whole first group of twenty and the first five of the second.
    steps.chaseCar(0, 25);
    steps.nightMode(true);
}
