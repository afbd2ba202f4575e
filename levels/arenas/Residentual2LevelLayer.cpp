/*
 * Sets up a second street level, again from tables indexed by mission number. Time trials and
 * demolitions share the same scene, made by addStreetScene, and the same 52 walkers, made by
 * addPeople; they differ in that a trial lays a course of gates while a demolition merely places
 * the car. The walking lines are computed from the size of the level when a mission is set up,
 * whereas cars, gates and nitros stand on fixed coordinates. In both paths old parked cars are
 * cleared before the scene is built.
 */
#include "levels/arenas/Residentual2LevelLayer.h"

#include "levels/frame/MissionSetUp.h"
#include "levels/frame/WalkLines.h"

#include <array>
#include <vector>

namespace {

// Built once, before any layer needs it, and then shared read-only by the layers of this class
// through the base constructor.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/residential2.plist";
    settings.outlineBody = "residential2";
    settings.lapsRequired = 1;
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 300.0f;
    return settings;
}();

const std::vector<engine::Vec2> ParkingBays = {
    {228, 335}, {228, 77}, {596, 12}, {978, 77}, {978, 335}, {600, 530},
};
// Each entry is a bay index and a rotation, with one car for each of the six bays. The third, {2,
// 270}, stands at (596, 12). An index must stay below the number of bays.
const std::vector<BayCar> ParkedCars = {{0, 270}, {1, 90}, {2, 270}, {3, 90}, {4, 270}, {5, 90}};
constexpr float ParkedCarScale = 0.8f;

// Twelve power-up spots; the last, (1156, 560), is left empty.
const engine::Vec2 PowerUpSpots[] = {
    {42, 41}, {42, 300}, {42, 560}, {407, 162}, {407, 300}, {407, 425},
    {782, 162}, {782, 300}, {782, 425}, {1156, 41}, {1156, 300}, {1156, 560},
};
// Used as the loop limit in addStreetScene, so it must not exceed the length of PowerUpSpots.
// Raising it to 12 would put a nitro on the last spot as well.
constexpr int NitroSpots = 11;

// The gate spots, by number; the demolitions start the car on them too.
const std::vector<engine::Vec2> CheckPointSpots = {
    {225, 560}, {597, 560}, {974, 560}, {42, 425}, {1156, 425}, {225, 300}, {597, 300},
    {974, 300}, {42, 162}, {1156, 162}, {225, 41}, {597, 41}, {974, 41},
};

// Time trial N: its course ("start", "1" to "6", "finish", each a spot and a rotation; no
// two gates of a course share a spot) and the car's heading on the "start" spot.
struct TimeTrial {
    // Entries are read in the order "start", "1" to "6", "finish", and the first number of each is
    // an index from 0 to 12 into CheckPointSpots. In the first course {0, 0} gives a start at
    // (225, 560), and {8, 270} a finish at (42, 162).
    OrderedCheckPointCourse::SpotLayout course;
    float startRotation;
};
// Rows are chosen by mission number less one. The rotation of a gate follows its spot throughout:
// spots 3, 4, 8 and 9, at x 42 and 1156, have 270 and the rest 0. A new course should keep to this
// if its gates are to stand like the others.
const TimeTrial TimeTrials[] = {
    {{{{0, 0}, {1, 0}, {2, 0}, {3, 270}, {5, 0}, {10, 0}, {12, 0}, {8, 270}}}, 90},
    {{{{4, 270}, {2, 0}, {7, 0}, {3, 270}, {12, 0}, {8, 270}, {9, 270}, {10, 0}}}, 90},
    {{{{10, 0}, {9, 270}, {8, 270}, {2, 0}, {1, 0}, {6, 0}, {5, 0}, {0, 0}}}, 270},
    {{{{3, 270}, {4, 270}, {5, 0}, {6, 0}, {7, 0}, {8, 270}, {9, 270}, {10, 0}}}, 270},
    {{{{4, 270}, {2, 0}, {5, 0}, {1, 0}, {12, 0}, {6, 0}, {8, 270}, {11, 0}}}, 90},
    {{{{1, 0}, {0, 0}, {5, 0}, {3, 270}, {2, 0}, {11, 0}, {12, 0}, {6, 0}}}, 90},
    {{{{6, 0}, {2, 0}, {4, 270}, {10, 0}, {12, 0}, {5, 0}, {1, 0}, {9, 270}}}, 90},
};

// The demolitions' car starts: a gate spot and a heading.
struct DemolitionStart {
    // An index into CheckPointSpots, so moving a gate spot also moves any demolition start that
    // uses it.
    int spot;
    float rotation;
};
// One row for each demolition, in mission order. The fourth, {12, 90}, starts the car at (974,
// 41), and the fifth, {1, 270}, at (597, 560).
const DemolitionStart DemolitionStarts[] = {{0, 90}, {3, 90}, {6, 90}, {12, 90}, {1, 270}, {5, 270}};

// The ten walking lines: six up and down the streets across, four along the streets lengthwise,
// each reaching 20 beyond the level.
constexpr int LineCount = 10;

// Returns the lines by value, worked out afresh from the given size, so they fit the level as it
// is when the people are added. The two divided values scale with the level: a height of 600 makes
// up equal to 20.
std::array<WalkLine, LineCount> streetLines(const engine::Size& size)
{
    const float w = size.width;
    const float h = size.height;
    const float across = w / 30.0f;
    const float up = h / 30.0f;
    return {{
        {{115, h + 20}, {115, -20}, up, 180, 0},
        {{340, -20}, {340, h + 20}, up, 0, 180},
        {{480, h + 20}, {480, -20}, up, 180, 0},
        {{715, -20}, {715, h + 20}, up, 0, 180},
        {{850, h + 20}, {850, -20}, up, 180, 0},
        {{1087, -20}, {1087, h + 20}, up, 0, 180},
        {{-20, 490}, {w + 20, 490}, across, 90, 270},
        {{w + 20, 366}, {-20, 366}, across, 270, 90},
        {{-20, 232}, {w + 20, 232}, across, 90, 270},
        {{w + 20, 103}, {-20, 103}, across, 270, 90},
    }};
}

// The 52 walkers, all set at once; a walker named by two groups walks the later line.
constexpr int Walkers = 52;
const WalkersOnLine WalkerGroups[] = {
    {0, 1, 5}, {1, 5, 10}, {2, 10, 15}, {3, 15, 20}, {4, 20, 25},
    {5, 25, 40}, {6, 40, 43}, {7, 43, 46}, {8, 46, 49}, {9, 49, 52},
};

} // namespace

Residentual2LevelLayer* Residentual2LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<Residentual2LevelLayer>(world, color, size, gameType, level, carInfo);
}

// The course receives this layer by reference and the layer registers the course by pointer, so
// the two refer to each other and share one lifetime.
Residentual2LevelLayer::Residentual2LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this)
{
    useLapCourse(&_course);
}

// --- Missions ------------------------------------------------------------------------------

void Residentual2LevelLayer::createTimeTrialStageRules()
{
    // Missions 1 to 5 accept any hits; 6 and 7 pair the stricter text with
    // PassTest::NobodyHitNoCrash. Text and test are chosen separately in each row and must agree.
    constexpr MissionText anyHits = literalText("Pass through each check point. Who cares what you hit!");
    constexpr MissionText noHits = literalText("Pass through each check point without hitting any cars or people.");
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial1},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial2},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial3},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial4},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", anyHits, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial5},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", noHits, 0, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial6},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line", noHits, 0, "0011", PassTest::NobodyHitNoCrash,
            ContactHook::LapGates, &Residentual2LevelLayer::setUpTimeTrial7},
    };
    addMissions(missions);
}

void Residentual2LevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // Walkers is the limit in seconds as well as the number of people, so each mission asks for 52
    // people in 52 seconds. Changing the constant alters the time allowed too, and WalkerGroups
    // must follow. The six missions differ in the car's start alone.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition1},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition2},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition3},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition4},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, Walkers, "1111", PassTest::WithinLimit,
            ContactHook::None, &Residentual2LevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- The street ----------------------------------------------------------------------------

// The parked cars (of new random types), then the nitros.
void Residentual2LevelLayer::addStreetScene(MissionSetUp& steps)
{
    // Parking adds to what is there, so the callers clear the old cars beforehand; clearing after
    // this call would remove the new ones.
    steps.parkOnBays(ParkingBays, ParkedCars, ParkedCarScale);
    for (int spot = 0; spot < NitroSpots; ++spot) {
        steps.powerUpAt(PowerUpType::Nitro, PowerUpSpots[spot]);
    }
}

// The walkers do not turn to watch the car.
void Residentual2LevelLayer::addPeople(MissionSetUp& steps)
{
    // Comes before walkTheLines, because the groups name people by number and those people must
    // exist.
    steps.addPeople(PersonType::Pedestrian, Walkers);
    // A local array, so the pointer passed on the next line is valid until this method returns.
    // Both lengths are taken from the arrays themselves and adjust when a line or group is added.
    const auto lines = streetLines(getSizeOfLevel());
    walkTheLines(*this, lines.data(), lines.size(), WalkerGroups, std::size(WalkerGroups));
}

// --- Set-ups -------------------------------------------------------------------------------

void Residentual2LevelLayer::timeTrial(MissionSetUp& steps, int mission)
{
    // The mission must be 1 to 7; the index is used unchecked.
    const TimeTrial& trial = TimeTrials[mission - 1];
    steps.clearParkedCars();
    // The course places the car too, using the heading given here, so this path has no carStart
    // call of its own.
    _course.layCourse(steps, OrderedCheckPointCourse::layoutOnSpots(CheckPointSpots, trial.course), trial.startRotation);
    addStreetScene(steps);
    addPeople(steps);
}

// No gates and no arrow: only the street scene, the car's start and the walkers.
void Residentual2LevelLayer::demolition(MissionSetUp& steps, int mission)
{
    // Here the mission must be 1 to 6, one for each row of DemolitionStarts.
    const DemolitionStart& start = DemolitionStarts[mission - 1];
    steps.clearParkedCars();
    addStreetScene(steps);
    // The cast is there because the table stores int while the vector is indexed with an unsigned
    // type. Mission 3 has spot 6, which puts the car at (597, 300) heading 90.
    steps.carStart(CheckPointSpots[static_cast<std::size_t>(start.spot)], start.rotation);
    addPeople(steps);
}

// Each method fixes one mission number, giving the mission table a pointer of the type it expects.
// A further trial needs a method here, a row in TimeTrials and a row in the mission table.
void Residentual2LevelLayer::setUpTimeTrial1(MissionSetUp& steps) { timeTrial(steps, 1); }
void Residentual2LevelLayer::setUpTimeTrial2(MissionSetUp& steps) { timeTrial(steps, 2); }
void Residentual2LevelLayer::setUpTimeTrial3(MissionSetUp& steps) { timeTrial(steps, 3); }
void Residentual2LevelLayer::setUpTimeTrial4(MissionSetUp& steps) { timeTrial(steps, 4); }
void Residentual2LevelLayer::setUpTimeTrial5(MissionSetUp& steps) { timeTrial(steps, 5); }
void Residentual2LevelLayer::setUpTimeTrial6(MissionSetUp& steps) { timeTrial(steps, 6); }
void Residentual2LevelLayer::setUpTimeTrial7(MissionSetUp& steps) { timeTrial(steps, 7); }
// These choose the row of DemolitionStarts in the same way; the scene and walkers do not depend on
// the number.
void Residentual2LevelLayer::setUpDemolition1(MissionSetUp& steps) { demolition(steps, 1); }
void Residentual2LevelLayer::setUpDemolition2(MissionSetUp& steps) { demolition(steps, 2); }
void Residentual2LevelLayer::setUpDemolition3(MissionSetUp& steps) { demolition(steps, 3); }
void Residentual2LevelLayer::setUpDemolition4(MissionSetUp& steps) { demolition(steps, 4); }
void Residentual2LevelLayer::setUpDemolition5(MissionSetUp& steps) { demolition(steps, 5); }
void Residentual2LevelLayer::setUpDemolition6(MissionSetUp& steps) { demolition(steps, 6); }
