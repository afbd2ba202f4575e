/*
 * Sets up the missions of a street level from tables of numbers. A mission row points to a small
 * numbered method, which calls timeTrial or demolition with its mission number; that number picks
 * a row from TimeTrials or Demolitions. Both paths clear the old parked cars before parking new
 * ones and laying the nitros. A time trial also lays a course of gates and lets its walkers set
 * off later, while a demolition places the car on a gate spot and starts its walkers at once.
 */
#include "levels/arenas/Residentual1LevelLayer.h"

#include "levels/frame/MissionSetUp.h"
#include "levels/frame/WalkLines.h"

#include <vector>

namespace {

// Filled by a lambda so that the result can be const. The constructor passes it to the base class,
// so it must already be initialised when the first layer is made.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/residential1.plist";
    settings.outlineBody = "residential1";
    // One lap is enough, because a course runs once from "start" to "finish" through its six
    // numbered gates.
    settings.lapsRequired = 1;
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 300.0f;
    return settings;
}();

// The bays along the two middle streets: the lower row faces down, the upper row up. The
// fourth bay stands 3 higher than its row.
const std::vector<engine::Vec2> ParkingBays = {
    {245, 472}, {346, 472}, {448, 472}, {552, 475}, {783, 472}, {885, 472}, {990, 472},
    {245, 315}, {346, 315}, {448, 315}, {552, 315}, {783, 315}, {885, 315}, {990, 315},
};
// Each entry pairs an index into ParkingBays with a rotation, so reordering the bays moves the
// cars. Entry {3, 270}, for example, parks a car at (552, 475). Bays 0 to 13 are each named once,
// which fills them all without putting two cars in one bay.
const std::vector<BayCar> ParkedCars = {
    {0, 270}, {1, 270}, {2, 270}, {3, 270}, {4, 270}, {5, 270}, {6, 270},
    {7, 90}, {8, 90}, {9, 90}, {10, 90}, {11, 90}, {12, 90}, {13, 90},
};
constexpr float ParkedCarScale = 0.8f;

// addPowerUps walks the whole array, so spots can be added or removed here without adjusting a
// count.
const engine::Vec2 NitroSpots[] = {
    {194, 706}, {524, 706}, {676, 581}, {1095, 490}, {194, 392}, {448, 392},
    {635, 392}, {838, 392}, {1095, 310}, {635, 72}, {245, 72},
};

// The gate spots, by number.
const std::vector<engine::Vec2> CheckPointSpots = {
    {372, 72}, {873, 72}, {953, 392}, {637, 392}, {273, 392}, {372, 706}, {873, 706},
    {101, 581}, {101, 203}, {101, 392}, {1095, 588}, {1095, 392}, {1095, 209},
};

// Time trial N: its course ("start", "1" to "6", "finish", each a spot and a rotation) and
// the car's heading on the "start" spot. In the second course gate "4" stands on the start.
struct TimeTrial {
    // The first number of an entry is an index into CheckPointSpots and must lie between 0 and 12.
    // In the first course, {0, 0} puts the "start" gate at (372, 72) and {8, 270} puts the
    // "finish" at (101, 203).
    OrderedCheckPointCourse::SpotLayout course;
    // Kept apart from the rotation of the "start" gate because the one does not determine the
    // other: trials 1 and 4 both have a start gate at rotation 0, but the car heads 90 in the
    // first and 270 in the fourth.
    float startRotation;
};
// The position of a row is its mission number less one, so the order must match the numbered
// set-up methods. Gates on spots 7 to 12, at the left and right sides, have rotation 270 and the
// others 0, except for spot 5 in the first course, which has 180.
const TimeTrial TimeTrials[] = {
    {{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 180}, {10, 270}, {12, 270}, {8, 270}}}, 90},
    {{{{4, 0}, {2, 0}, {7, 270}, {3, 0}, {4, 0}, {8, 270}, {9, 270}, {10, 270}}}, 90},
    {{{{10, 270}, {9, 270}, {8, 270}, {2, 0}, {1, 0}, {6, 0}, {5, 0}, {0, 0}}}, 270},
    {{{{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 270}, {8, 270}, {9, 270}, {10, 270}}}, 270},
    {{{{4, 0}, {2, 0}, {5, 0}, {1, 0}, {12, 270}, {6, 0}, {8, 270}, {11, 270}}}, 90},
    {{{{1, 0}, {0, 0}, {5, 0}, {3, 0}, {2, 0}, {11, 270}, {12, 270}, {9, 270}}}, 90},
    {{{{0, 0}, {2, 0}, {4, 0}, {10, 270}, {12, 270}, {5, 0}, {1, 0}, {9, 270}}}, 90},
};

// The demolitions: where the car starts (a gate spot and a heading), and the walkers on the
// eight lines, set at once.
struct Demolition {
    // An index into CheckPointSpots, not a coordinate; 12 in the fourth row means (1095, 209).
    int startSpot;
    float startRotation;
    int walkers;
    // A group names a line, then its first and last walker, counted from 1 with both ends
    // included: the first row gives walkers 1 to 8 a line each. Numbers must not go beyond
    // walkers. In the later rows neighbouring groups share a boundary, as walker 2 in the second
    // row, who is listed for both EdgeA and EdgeB.
    WalkersOnLine lines[EdgeLineCount];
};
// The walker counts 8, 16, 32 and three times 64 repeat the limits in
// createDemolitionTrialStageRules. The two tables are not linked, so a change to one has to be
// made in the other if they are to stay equal.
const Demolition Demolitions[] = {
    {0, 90, 8, {{EdgeA, 1, 1}, {EdgeB, 2, 2}, {EdgeC, 3, 3}, {EdgeD, 4, 4}, {EdgeE, 5, 5}, {EdgeF, 6, 6}, {EdgeG, 7, 7}, {EdgeH, 8, 8}}},
    {3, 90, 16, {{EdgeA, 1, 2}, {EdgeB, 2, 4}, {EdgeC, 4, 6}, {EdgeD, 6, 8}, {EdgeE, 8, 10}, {EdgeF, 10, 12}, {EdgeG, 12, 14}, {EdgeH, 14, 16}}},
    {6, 90, 32, {{EdgeA, 1, 4}, {EdgeB, 4, 8}, {EdgeC, 8, 12}, {EdgeD, 12, 16}, {EdgeE, 16, 20}, {EdgeF, 20, 24}, {EdgeG, 24, 28}, {EdgeH, 28, 32}}},
    {12, 90, 64, {{EdgeA, 1, 8}, {EdgeB, 8, 16}, {EdgeC, 16, 24}, {EdgeD, 24, 32}, {EdgeE, 32, 40}, {EdgeF, 40, 48}, {EdgeG, 48, 56}, {EdgeH, 56, 64}}},
    {1, 270, 64, {{EdgeA, 1, 8}, {EdgeB, 8, 16}, {EdgeC, 16, 24}, {EdgeD, 24, 32}, {EdgeE, 32, 40}, {EdgeF, 40, 48}, {EdgeG, 48, 56}, {EdgeH, 56, 64}}},
    {5, 270, 64, {{EdgeA, 1, 8}, {EdgeB, 8, 16}, {EdgeC, 16, 24}, {EdgeD, 24, 32}, {EdgeE, 32, 40}, {EdgeF, 40, 48}, {EdgeG, 48, 56}, {EdgeH, 56, 64}}},
};

} // namespace

Residentual1LevelLayer* Residentual1LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<Residentual1LevelLayer>(world, color, size, gameType, level, carInfo);
}

// The course is a member and is registered by address, so the registration relies on the layer
// staying where it is in memory. It is done in the body, when both the base class and the course
// have been constructed.
Residentual1LevelLayer::Residentual1LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this)
{
    useLapCourse(&_course);
}

// --- Missions ------------------------------------------------------------------------------

void Residentual1LevelLayer::createTimeTrialStageRules()
{
    // Each text belongs with a pass test: anyHits goes with PassTest::Always, noHits with
    // PassTest::NobodyHitNoCrash in missions 4, 6 and 7. Swapping one without the other would tell
    // the player a rule that is not the one applied.
    constexpr MissionText anyHits = literalText("Pass through each check point. Who cares what you hit!");
    constexpr MissionText noHits = literalText("Pass through each check point without hitting any cars or people.");
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial1},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial2},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial3},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", noHits, 0, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial4},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial5},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", noHits, 0, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial6},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line", noHits, 0, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, &Residentual1LevelLayer::setUpTimeTrial7},
    };
    addMissions(missions);
}

void Residentual1LevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 8, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition1},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 16, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition2},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 32, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition3},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 64, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition4},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 64, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 64, "1111", PassTest::WithinLimit, ContactHook::None,
            &Residentual1LevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- The street ----------------------------------------------------------------------------

void Residentual1LevelLayer::addCars(MissionSetUp& steps)
{
    // Adds cars without removing earlier ones, which is why both callers run clearParkedCars
    // first.
    steps.parkOnBays(ParkingBays, ParkedCars, ParkedCarScale);
}

void Residentual1LevelLayer::addPowerUps(MissionSetUp& steps)
{
    for (const engine::Vec2& spot : NitroSpots) {
        steps.powerUpAt(PowerUpType::Nitro, spot);
    }
}

// The walkers set off late, each call-back taking the people there are when it fires (a
// restart in between hands it the new ones).
void Residentual1LevelLayer::addPeople(MissionSetUp&)
{
    // Used by the time trials alone. The set-up steps are not needed because the walkers are
    // created later, through the layer; a demolition needs its targets from the beginning and
    // creates them itself.
    addEdgeWalkersWhoSetOffLater(*this);
}

// --- Set-ups -------------------------------------------------------------------------------

void Residentual1LevelLayer::timeTrial(MissionSetUp& steps, int mission)
{
    // Missions count from 1 and rows from 0. The value must be 1 to 7, since the index is not
    // checked.
    const TimeTrial& trial = TimeTrials[mission - 1];
    steps.clearParkedCars();
    // layoutOnSpots turns the spot numbers of the row into positions before the course is laid.
    // For mission 7 the "start" becomes (372, 72) with the car heading 90, and the "finish" (101,
    // 392).
    _course.layCourse(steps, OrderedCheckPointCourse::layoutOnSpots(CheckPointSpots, trial.course), trial.startRotation);
    addCars(steps);
    addPowerUps(steps);
    addPeople(steps);
}

void Residentual1LevelLayer::demolition(MissionSetUp& steps, int mission)
{
    // The local variable has the name of the method, so inside this body demolition means the
    // table row. The mission must be 1 to 6.
    const Demolition& demolition = Demolitions[mission - 1];
    steps.clearParkedCars();
    addCars(steps);
    addPowerUps(steps);
    steps.carStart(CheckPointSpots[static_cast<std::size_t>(demolition.startSpot)], demolition.startRotation);
    // The people must exist before walkTheEdges, which assigns them to lines by number.
    steps.addPeople(PersonType::Pedestrian, demolition.walkers);
    walkTheEdges(*this, demolition.lines);
}

// A mission row stores a pointer to a method whose one parameter is the steps, leaving no room for
// a mission number. These one-line methods supply it, and the number has to match the row in
// TimeTrials.
void Residentual1LevelLayer::setUpTimeTrial1(MissionSetUp& steps) { timeTrial(steps, 1); }
void Residentual1LevelLayer::setUpTimeTrial2(MissionSetUp& steps) { timeTrial(steps, 2); }
void Residentual1LevelLayer::setUpTimeTrial3(MissionSetUp& steps) { timeTrial(steps, 3); }
void Residentual1LevelLayer::setUpTimeTrial4(MissionSetUp& steps) { timeTrial(steps, 4); }
void Residentual1LevelLayer::setUpTimeTrial5(MissionSetUp& steps) { timeTrial(steps, 5); }
void Residentual1LevelLayer::setUpTimeTrial6(MissionSetUp& steps) { timeTrial(steps, 6); }
void Residentual1LevelLayer::setUpTimeTrial7(MissionSetUp& steps) { timeTrial(steps, 7); }
// The same arrangement for the demolitions, with numbers 1 to 6 choosing the row in Demolitions.
void Residentual1LevelLayer::setUpDemolition1(MissionSetUp& steps) { demolition(steps, 1); }
void Residentual1LevelLayer::setUpDemolition2(MissionSetUp& steps) { demolition(steps, 2); }
void Residentual1LevelLayer::setUpDemolition3(MissionSetUp& steps) { demolition(steps, 3); }
void Residentual1LevelLayer::setUpDemolition4(MissionSetUp& steps) { demolition(steps, 4); }
void Residentual1LevelLayer::setUpDemolition5(MissionSetUp& steps) { demolition(steps, 5); }
void Residentual1LevelLayer::setUpDemolition6(MissionSetUp& steps) { demolition(steps, 6); }
