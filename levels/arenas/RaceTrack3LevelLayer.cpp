/*
 * Turns three tables of missions into set-ups for one arena. A mission row carries its texts, a
 * number, a pass test and a pointer to a set-up method, and the rows go to addMissions. When a
 * set-up runs, it works through the MissionSetUp it is handed, and the shared helpers race,
 * survivalStart and runDown do the common part. The survival set-ups arrange people by index, so
 * survivalStart has to create those people first. The gates belong to the course member, which the
 * constructor also registers as the lap course.
 */
#include "levels/arenas/RaceTrack3LevelLayer.h"

#include "levels/arenas/TrackSideCrowd.h"
#include "levels/frame/MissionSetUp.h"

namespace {

// A lambda fills the settings so that the finished object can be const. This happens while the
// program's statics are initialised, so a layer must not be constructed from another file's static
// initialiser, which might run earlier.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/racetrack3.plist";
    settings.outlineBody = "racetrack3";
    // The same 3 appears again in Laps and in the wording of the race missions. They are separate
    // values, so a different race length needs all of them changed.
    settings.lapsRequired = 3;
    return settings;
}();

// Reversed, the two gates swap places and each keeps its own rotation.
const TwoGatePlacements Gates = {
    {{386.0f, 86.0f}, 180.0f},
    {{386.0f, 280.0f}, 0.0f},
    {{386.0f, 280.0f}, 180.0f},
    {{386.0f, 86.0f}, 0.0f},
};

// The nitro spots, in the order they are laid: the top row, the middle row (its left spot
// higher than the others), the bottom row.
const engine::Vec2 NitroSpots[] = {
    {86.0f, 580.0f}, {300.0f, 580.0f}, {495.0f, 580.0f}, {690.0f, 580.0f},
    {86.0f, 347.0f}, {300.0f, 275.0f}, {496.0f, 275.0f}, {690.0f, 275.0f},
    {86.0f, 87.0f}, {300.0f, 87.0f}, {690.0f, 87.0f},
};

constexpr int Laps = 3;
// Both grids use this heading. The reverse grid changes where the gates stand, not the value
// passed for the car.
constexpr float RaceStartRotation = 270.0f;
constexpr float SurvivalStartRotation = 90.0f;
// This is also the spot of the second gate in the normal layout, but the demolitions lay no gates.
// Mission 5 is the one demolition that starts elsewhere, at Demolition5Start.
const engine::Vec2 DemolitionStart(386.0f, 280.0f);
const engine::Vec2 Demolition5Start(50.0f, 300.0f);
constexpr float DemolitionStartRotation = 0.0f;

// Columns and rows stand from y 30, 40 apart, everyone facing down.
constexpr float LineFoot = 30.0f;
constexpr float LineSpacing = 40.0f;
constexpr float FacingDown = 270.0f;
constexpr float ShieldBesideCar = 30.0f;

} // namespace

RaceTrack3LevelLayer* RaceTrack3LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<RaceTrack3LevelLayer>(world, color, size, gameType, level, carInfo);
}

// The base class is built first, from Settings, and then the course, which receives a reference to
// this layer. The pointer given to useLapCourse refers to a member, so it is valid exactly as long
// as the layer itself.
RaceTrack3LevelLayer::RaceTrack3LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    useLapCourse(&_course);
}

// Walks the whole array, so a spot added to NitroSpots is used without another change. Nothing
// here checks whether a spot is already occupied; race and runDown each call it once per set-up.
void RaceTrack3LevelLayer::addPowerUps()
{
    for (const engine::Vec2& spot : NitroSpots) {
        addPowerUpToLevelAndAnimate(PowerUpType::Nitro, spot);
    }
}

// --- Missions ------------------------------------------------------------------------------

void RaceTrack3LevelLayer::createTimeTrialStageRules()
{
    // The table is static, so it is built on the first call and its rows outlive the function.
    // Rows hold method pointers rather than objects, which lets all layers of this class share
    // them. Mission 3 uses the same set-up as mission 1 and differs through its pass test and the
    // demonstration at the end of its row.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Complete 3 Laps. Who cares what you hit!"),
            0, "1111", PassTest::Always, ContactHook::LapGates, &RaceTrack3LevelLayer::setUpRace},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, &RaceTrack3LevelLayer::setUpReverseGridRace},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            literalText("Complete 3 Laps using only your finger to drag the car. Who cares what you hit!"), 0,
            "1111", PassTest::FingerOnly, ContactHook::LapGates, &RaceTrack3LevelLayer::setUpRace,
            Demonstration::dragCar()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", literalText("Complete 3 Laps, but don't hit anyone"), 0,
            "1011", PassTest::NobodyHit, ContactHook::LapGates, &RaceTrack3LevelLayer::setUpRace},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps, but don't hit anyone"), 0, "1011", PassTest::NobodyHit,
            ContactHook::LapGates, &RaceTrack3LevelLayer::setUpReverseGridRace},
    };
    addMissions(missions);
}

void RaceTrack3LevelLayer::createTimeSurvivalStageRules()
{
    // One text serves six rows, because the seconds come from the number beside it, rising from 5
    // to 30 in steps of 5. The number of people is chosen separately, in the set-up methods.
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the spectators get you", text, 5, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, "Mission 2 - Don't let the spectators get you", text, 10, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival2},
        {SurvivalStage3Code, "Mission 3 - Don't let the spectators get you", text, 15, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival3},
        {SurvivalStage4Code, "Mission 4 - Don't let the spectators get you", text, 20, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival4},
        {SurvivalStage5Code, "Mission 5 - Don't let the spectators get you", text, 25, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival5},
        {SurvivalStage6Code, "Mission 6 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack3LevelLayer::setUpSurvival6},
    };
    addMissions(missions);
}

void RaceTrack3LevelLayer::createDemolitionTrialStageRules()
{
    // The number in a row does two jobs here: it is the limit in seconds, and runDown also reads
    // it as the number of people. Mission 2, for example, puts out 20 people to be hit within 20
    // seconds, so changing the 20 changes both.
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack3LevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void RaceTrack3LevelLayer::race(MissionSetUp& steps, bool reverseGrid)
{
    // The lap count and the gates both go through the course, which is also the object registered
    // in the constructor. The reverseGrid flag reaches the gates alone; the crowd and the nitros
    // are the same on either grid.
    _course.beginLaps(steps, Laps);
    _course.layLapGates(steps, reverseGrid, RaceStartRotation);
    addTrackSideCrowd(steps);
    addPowerUps();
}

void RaceTrack3LevelLayer::setUpRace(MissionSetUp& steps)
{
    race(steps, false);
}

void RaceTrack3LevelLayer::setUpReverseGridRace(MissionSetUp& steps)
{
    race(steps, true);
}

// Every survival clears parked cars (there are none) and starts in the middle facing up.
void RaceTrack3LevelLayer::survivalStart(MissionSetUp& steps, int people, int shields, int nitros)
{
    steps.clearParkedCars();
    // The car is placed before anything else, and setUpSurvival6 depends on that when it asks for
    // the car's position.
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 15, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // Missions 1 to 3 pass 0 shields and skip this call. The nitros have no such test, as the
    // callers pass 10 or 15.
    if (shields > 0) {
        steps.powerUpsAtRandom(PowerUpType::Shield, shields, steps.acrossInset(50.0f), steps.upInset(50.0f));
    }
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

void RaceTrack3LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    survivalStart(steps, 15, 0, 10);
    // The spacing of the column is steps.h divided by n, so n must be above zero.
    const int n = steps.numberOfPeople();
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx, steps.bottom);
    // The end index is exclusive: this row takes people 5 to 9, at x 50, 90, 130, 170 and 210, and
    // the next takes 10 to 14. Both rows come after the column so that they have the last word on
    // where these ten stand.
    steps.lineAcross(5, 10, LineSpacing, FacingDown, 50.0f, LineFoot);
    // The second row starts at x = h - 50, as the level always had it.
    steps.lineAcross(10, 15, LineSpacing, FacingDown, steps.h - 50.0f, LineFoot);
}

void RaceTrack3LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    survivalStart(steps, 10, 0, 10);
    const int n = steps.numberOfPeople();
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx, steps.bottom);
}

void RaceTrack3LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    survivalStart(steps, 15, 0, 10);
    // The three groups of five get the same column, so people 0, 5 and 10 share its foot at y 30,
    // people 1, 6 and 11 stand at y 70, and so on up to y 190.
    for (const int first : {0, 5, 10}) {
        steps.lineUp(first, first + 5, LineSpacing, FacingDown, steps.cx, LineFoot);
    }
}

void RaceTrack3LevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    survivalStart(steps, 40, 4, 10);
    // People 25 to 39 stay where the person factory put them, off the level.
    const float columns[] = {0.0f, 20.0f, 40.0f, 60.0f, 80.0f};
    // Five columns of five use people 0 to 24. With j = 4, people 20 to 24 stand 80 to the right
    // of steps.cx, at y 30, 70, 110, 150 and 190.
    for (int j = 0; j < 5; ++j) {
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.cx + columns[j], LineFoot);
    }
}

void RaceTrack3LevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    survivalStart(steps, 20, 5, 15);
    // Two columns go on either side, leaving a gap of 200 between the inner ones. The four columns
    // of five use up the 20 people: 0 to 9 on the positive side, 10 to 19 on the negative.
    const float columns[] = {100.0f, 120.0f, -100.0f, -120.0f};
    for (int j = 0; j < 4; ++j) {
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.w / 2.0f + columns[j], LineFoot);
    }
}

void RaceTrack3LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    survivalStart(steps, 50, 5, 15);
    // This shield comes on top of the five laid at random, making six, and lies 30 to the side of
    // the car's start.
    steps.powerUpAt(PowerUpType::Shield, steps.carPosition() + engine::Vec2(ShieldBesideCar, 0.0f));
    steps.scatter(0, 50, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

// Demolition: as many people as the mission's target, scattered over the track and watching
// the car, with the nitros on their spots.
void RaceTrack3LevelLayer::runDown(MissionSetUp& steps, const engine::Vec2& start, int chasers)
{
    steps.carStart(start, DemolitionStartRotation);
    // Read before anybody has been added, so the count comes from the mission and not from people
    // already on the level.
    const int people = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, people);
    addPowerUps();
    steps.scatter(0, people, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // The chasers are the first people by index, so their number must not exceed the people
    // created. Mission 5 sends 40 of its 50 after the car, mission 6 all 50, and missions 1 to 4
    // none.
    if (chasers > 0) {
        steps.chaseCar(0, chasers);
    }
    // Kept last because the direction towards the car depends on where scatter has put each
    // person.
    steps.everybodyLooksAtCar();
}

// Serves missions 1 to 4, which differ in the number in their rows: 15, 20, 30 and 50 people.
void RaceTrack3LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    runDown(steps, DemolitionStart, 0);
}

void RaceTrack3LevelLayer::setUpDemolition5(MissionSetUp& steps)
{
    runDown(steps, Demolition5Start, 40);
}

void RaceTrack3LevelLayer::setUpDemolition6(MissionSetUp& steps)
{
    runDown(steps, DemolitionStart, 50);
}
