/*
 * Sets out the missions of a track with nine parked cars and four crowd areas, working largely
 * from the tables at the top. The stage-rules methods register rows that point at set-up members;
 * these open with startRace, survivalStart or runDown and then add what is their own. Crowds are
 * given as ranges of person numbers, which placeCrowds matches with the areas, so addPeople has to
 * run first and with enough people for the highest range. Each set-up also clears the parked cars
 * at some point before addCars fills the bays again.
 */
#include "levels/arenas/RaceTrack2LevelLayer.h"

#include "engine/base/Random.h"
#include "levels/frame/MissionSetUp.h"

namespace {

// Built once at start-up by a lambda, so that it can be const; a field left out here keeps the
// default that LevelFrameSettings gives it.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/racetrack2.plist";
    settings.outlineBody = "racetrack2";
    settings.lapsRequired = 3;
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 100.0f;
    return settings;
}();

// Reversed, the two gates swap places and each keeps its own rotation.
const TwoGatePlacements Gates = {
    {{340.0f, 55.0f}, 180.0f},
    {{467.0f, 510.0f}, 0.0f},
    {{467.0f, 510.0f}, 180.0f},
    {{340.0f, 55.0f}, 0.0f},
};

// The nine bays round the track, in the order the cars are parked.
const engine::Vec2 ParkingBays[] = {
    {56.0f, 271.0f}, {73.0f, 363.0f}, {110.0f, 446.0f}, {90.0f, 530.0f}, {200.0f, 490.0f},
    {685.0f, 530.0f}, {721.0f, 450.0f}, {738.0f, 150.0f}, {704.0f, 54.0f},
};
constexpr float ParkedCarScale = 0.8f;

// The four crowds of spectators (x and y spans).
const MissionSetUp::Span CrowdX[] = {{25.0f, 125.0f}, {25.0f, 135.0f}, {622.0f, 770.0f}, {640.0f, 750.0f}};
// Read together with CrowdX, index by index: crowd 0 fills x 25 to 125 and y 421 to 531. Both
// tables need an entry for each of the four crowds that placeCrowds walks through.
const MissionSetUp::Span CrowdY[] = {{421.0f, 531.0f}, {211.0f, 380.0f}, {415.0f, 540.0f}, {48.0f, 198.0f}};

// Who stands in which crowd, [from, to) of the people; an empty range leaves a crowd empty.
struct CrowdRanges {
    // The same index in both arrays describes one crowd. As the end is not included, to - from is
    // the crowd's size and the next crowd can begin at the same number.
    int from[4];
    int to[4];
};
// Begins at 25 because people 0 to 24 form the row in addSpectators. The crowds then hold 25, 10,
// 20 and 20 people, which together with the row makes exactly 100.
const CrowdRanges Spectators = {{25, 50, 60, 80}, {50, 60, 80, 100}};
// The highest ends in the four demolition tables are 15, 20, 30 and 50, the same numbers as in the
// rows of the missions that use them. A mission must have at least that many people, so change a
// row and its ranges together.
const CrowdRanges Demolition1 = {{0, 10, 0, 0}, {10, 15, 0, 0}};
const CrowdRanges Demolition2 = {{0, 10, 15, 0}, {10, 15, 20, 0}};
const CrowdRanges Demolition3 = {{0, 10, 15, 20}, {10, 15, 20, 30}};
const CrowdRanges Demolition4And5 = {{0, 20, 30, 40}, {20, 30, 40, 50}};

// The demolitions, in mission order: where the people stand (no crowds: anywhere on the
// track), the nitros laid and how many run at the car from the start.
struct Demolition {
    // Not owned: it points at one of the constant tables above, so two missions can share one, as
    // 4 and 5 do.
    const CrowdRanges* crowds;
    int nitros;
    int chasers;
};
// Found by mission number minus one, so the order matters. Mission 5 keeps the crowds of mission 4
// but lays 15 nitros instead of 5 and sends 30 people after the car.
const Demolition Demolitions[] = {
    {&Demolition1, 5, 0},
    {&Demolition2, 5, 0},
    {&Demolition3, 5, 0},
    {&Demolition4And5, 5, 0},
    {&Demolition4And5, 15, 30},
    {nullptr, 15, 50},
};

// Goes to beginLaps, and has to agree with settings.lapsRequired and with the "3 Laps" written
// into the mission texts.
constexpr int Laps = 3;
constexpr int SpectatorsInTheRow = 25;
constexpr float RaceStartRotation = 270.0f;
const engine::Vec2 DemolitionStart(350.0f, 200.0f);
constexpr float DemolitionStartRotation = 0.0f;

// Columns and rows stand 40 apart, everyone facing down.
constexpr float LineFoot = 30.0f;
constexpr float LineSpacing = 40.0f;
constexpr float FacingDown = 270.0f;
constexpr float ShieldBesideCar = 30.0f;

} // namespace

RaceTrack2LevelLayer* RaceTrack2LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<RaceTrack2LevelLayer>(world, color, size, gameType, level, carInfo);
}

RaceTrack2LevelLayer::RaceTrack2LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    // Done in the body because _course does not exist yet while the base class is being
    // constructed.
    useLapCourse(&_course);
}

// --- Missions ------------------------------------------------------------------------------

void RaceTrack2LevelLayer::createTimeTrialStageRules()
{
    // The texts are literal, with no %d to fill, so the number in each row is 0. The missions
    // differ by pass test, by grid and by whether power-ups lie on the track.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Complete 3 Laps. Who cares what you hit!"),
            0, "1111", PassTest::Always, ContactHook::LapGates, &RaceTrack2LevelLayer::setUpRace},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, &RaceTrack2LevelLayer::setUpReverseGridRace},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            literalText("Complete 3 Laps using only your finger to drag the car. Who cares what you hit!"), 0,
            "1111", PassTest::FingerOnly, ContactHook::LapGates, &RaceTrack2LevelLayer::setUpRaceWithPowerUps,
            Demonstration::dragCar()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", literalText("Complete 3 Laps, but don't hit anyone"), 0,
            "1011", PassTest::NobodyHit, ContactHook::LapGates, &RaceTrack2LevelLayer::setUpRaceSpectatorsFirst},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps, but don't hit anyone"), 0, "1011", PassTest::NobodyHit,
            ContactHook::LapGates, &RaceTrack2LevelLayer::setUpReverseGridRaceWithPowerUps},
    };
    addMissions(missions);
}

void RaceTrack2LevelLayer::createTimeSurvivalStageRules()
{
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    // The row's number is the seconds to last, while the head count is a separate argument that
    // the set-up gives to survivalStart: mission 1 asks for 5 seconds against 15 people.
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the spectators get you", text, 5, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, "Mission 2 - Don't let the spectators get you", text, 10, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival2},
        {SurvivalStage3Code, "Mission 3 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival3},
        {SurvivalStage4Code, "Mission 4 - Don't let the spectators get you", text, 40, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival4},
        {SurvivalStage5Code, "Mission 5 - Don't let the spectators get you", text, 25, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival5},
        {SurvivalStage6Code, "Mission 6 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack2LevelLayer::setUpSurvival6},
    };
    addMissions(missions);
}

void RaceTrack2LevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // Each set-up named here passes a fixed mission number to runDown, so the rows must stay in
    // the same order as the Demolitions table.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition1},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition2},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition3},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition4},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 50, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack2LevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- Shared steps of this track -------------------------------------------------------------

namespace {

// Scatters each crowd that has a non-empty range over its own area. With Demolition2, people 0 to
// 9 go to crowd 0, 10 to 14 to crowd 1 and 15 to 19 to crowd 2, while crowd 3 is skipped because
// its range runs from 0 to 0.
void placeCrowds(MissionSetUp& steps, const CrowdRanges& ranges)
{
    for (int crowd = 0; crowd < 4; ++crowd) {
        if (ranges.from[crowd] < ranges.to[crowd]) {
            steps.scatter(ranges.from[crowd], ranges.to[crowd], CrowdX[crowd], CrowdY[crowd]);
        }
    }
}

} // namespace

// A row of 25 along the bottom, then the four crowds; the ranges take people 0 to 99, so the
// spectators must be the only people.
void RaceTrack2LevelLayer::addSpectators(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, 100);
    // The spacing is the width divided by the head count, so the row begins at the left edge and
    // ends one step short of the right: on a width of 1000 people stand 40 apart, the last at 960.
    steps.lineAcross(0, SpectatorsInTheRow, steps.w / SpectatorsInTheRow, FacingDown, 0.0f, 0.0f);
    placeCrowds(steps, Spectators);
    steps.everybodyLooksAtCar();
}

// One car on each bay, of a random type and a random whole rotation, lit by the level's light
// (none yet before the first frame).
void RaceTrack2LevelLayer::addCars(MissionSetUp& steps)
{
    // This only adds cars. Without a clearParkedCars earlier in the set-up, a replayed mission
    // would put a second car on each bay.
    for (const engine::Vec2& bay : ParkingBays) {
        const StandardCarType type = MissionSetUp::randomCarType();
        const float rotation = static_cast<float>(engine::randomInt(0, 360));
        steps.parkCar(type, rotation, bay, ParkedCarScale);
    }
}

// --- Set-ups -------------------------------------------------------------------------------

void RaceTrack2LevelLayer::startRace(MissionSetUp& steps, bool reverseGrid)
{
    steps.clearParkedCars();
    _course.beginLaps(steps, Laps);
    // The gates must be laid before arrowAndCarOnStartFinish runs, since it looks them up by
    // number.
    addCheckPoints(reverseGrid, true);
}

void RaceTrack2LevelLayer::arrowAndCarOnStartFinish(MissionSetUp& steps)
{
    steps.arrowAtGate(1);
    // The start is read from the gate and not from a constant, so the car follows the gate to its
    // place on the reverse grid. If there is no such gate, the car stays where it was.
    if (engine::Node* startFinish = steps.gate(0)) {
        steps.carStart(startFinish->getPosition(), RaceStartRotation);
    }
}

void RaceTrack2LevelLayer::setUpRace(MissionSetUp& steps)
{
    startRace(steps, false);
    arrowAndCarOnStartFinish(steps);
    // The car is already at its start when the spectators are told to look at it.
    addSpectators(steps);
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpReverseGridRace(MissionSetUp& steps)
{
    startRace(steps, true);
    arrowAndCarOnStartFinish(steps);
    addSpectators(steps);
    addCars(steps);
}

// The plain race with ten tyres and five nitros added; missions 3 and 5 share it, one on each
// grid.
void RaceTrack2LevelLayer::raceWithPowerUps(MissionSetUp& steps, bool reverseGrid)
{
    startRace(steps, reverseGrid);
    arrowAndCarOnStartFinish(steps);
    addSpectators(steps);
    addCars(steps);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 10, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

void RaceTrack2LevelLayer::setUpRaceWithPowerUps(MissionSetUp& steps)
{
    raceWithPowerUps(steps, false);
}

void RaceTrack2LevelLayer::setUpReverseGridRaceWithPowerUps(MissionSetUp& steps)
{
    raceWithPowerUps(steps, true);
}

// Lays out the same things as raceWithPowerUps on the normal grid, but in another order: the
// spectators are placed and told to look at the car before it is moved to the gate.
void RaceTrack2LevelLayer::setUpRaceSpectatorsFirst(MissionSetUp& steps)
{
    startRace(steps, false);
    addSpectators(steps);
    arrowAndCarOnStartFinish(steps);
    addCars(steps);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 10, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

// The common opening of the six survivals. It adds the people but does not place them, which is
// left to the caller. A shield count of 0 skips the shields, as in missions 1 to 3; the other
// counts are passed on as given, so callers should keep them above zero.
void RaceTrack2LevelLayer::survivalStart(MissionSetUp& steps, const engine::Vec2& start, float rotation, int people,
    int shields, int nitros)
{
    steps.clearParkedCars();
    steps.carStart(start, rotation);
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 15, steps.acrossInset(50.0f), steps.upInset(50.0f));
    if (shields > 0) {
        steps.powerUpsAtRandom(PowerUpType::Shield, shields, steps.acrossInset(50.0f), steps.upInset(50.0f));
    }
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

void RaceTrack2LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    survivalStart(steps, {50.0f, steps.h / 2.0f}, 90.0f, 15, 0, 10);
    const int n = steps.numberOfPeople();
    // Dividing the height by n spreads the column over the whole level, so ten people would stand
    // a tenth of the height apart. n must not be 0.
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx, steps.bottom);
    // The rows come after the column, so where the ranges overlap it is the row that decides where
    // a person stands.
    steps.lineAcross(5, 10, LineSpacing, FacingDown, 50.0f, LineFoot);
    // The second row starts at x = h - 50, as the level always had it.
    steps.lineAcross(10, 15, LineSpacing, FacingDown, steps.h - 50.0f, LineFoot);
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    survivalStart(steps, {50.0f, steps.h / 2.0f}, 90.0f, 10, 0, 10);
    const int n = steps.numberOfPeople();
    // The same full-height column as in mission 1 but with no rows after it; it stands between the
    // car, which starts at x 50, and the far half of the track.
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx, steps.bottom);
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    survivalStart(steps, {50.0f, steps.h / 2.0f}, 90.0f, 30, 0, 10);
    for (const int first : {0, 5, 10}) {
        steps.lineUp(first, first + 5, LineSpacing, FacingDown, steps.cx, LineFoot);
    }
    for (const int first : {15, 20, 25}) {
        steps.lineUp(first, first + 5, LineSpacing, FacingDown, steps.cx, steps.top - 30.0f);
    }
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    survivalStart(steps, {steps.w / 2.0f, 50.0f}, 270.0f, 40, 4, 10);
    const float columns[] = {0.0f, 20.0f, 40.0f};
    for (int j = 0; j < 3; ++j) {
        // The columns are 20 apart, half the distance between the people within one. For j = 2,
        // people 10 to 14 stand at cx + 40.
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.cx + columns[j], LineFoot);
    }
    steps.lineUp(15, 20, LineSpacing, FacingDown, steps.cx + 300.0f, 200.0f);
    steps.lineUp(20, 25, LineSpacing, FacingDown, steps.cx + 300.0f, 200.0f);
    // People 25 to 39 stay where the person factory put them, off the level.
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    survivalStart(steps, {steps.w / 2.0f, 50.0f}, 270.0f, 20, 5, 15);
    // Relies on the car start that survivalStart has just set, which puts the shield at (w / 2 +
    // 30, 50). It comes on top of the five laid at random.
    steps.powerUpAt(PowerUpType::Shield, steps.carPosition() + engine::Vec2(ShieldBesideCar, 0.0f));
    const float columns[] = {100.0f, 120.0f, -100.0f, -120.0f};
    for (int j = 0; j < 4; ++j) {
        // Four columns of five use up all 20 people: 0 to 9 stand to the right of the middle at
        // 100 and 120, 10 to 19 to the left at the same distances.
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.w / 2.0f + columns[j], LineFoot);
    }
    addCars(steps);
}

void RaceTrack2LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    survivalStart(steps, {steps.w / 2.0f, 50.0f}, 270.0f, 50, 5, 15);
    steps.powerUpAt(PowerUpType::Shield, steps.carPosition() + engine::Vec2(ShieldBesideCar, 0.0f));
    // The end of the range repeats the head count given to survivalStart; change both together, or
    // some people stay unplaced.
    steps.scatter(0, 50, steps.acrossInset(50.0f), steps.upInset(50.0f));
    addCars(steps);
}

// Demolition: as many people as the mission's target, in the track's crowds (or, without
// any, anywhere on the track), watching the car; then the cars parked afresh.
void RaceTrack2LevelLayer::runDown(MissionSetUp& steps, int mission)
{
    // Missions count from 1 and the index is not checked, so only 1 to 6 may be passed.
    const Demolition& demolition = Demolitions[mission - 1];
    steps.carStart(DemolitionStart, DemolitionStartRotation);
    // Asked before anybody is added: this is the mission's own number, and it must cover both the
    // crowd ranges and the chasers.
    const int people = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, demolition.nitros, steps.acrossInset(50.0f), steps.upInset(50.0f));
    if (demolition.crowds != nullptr) {
        placeCrowds(steps, *demolition.crowds);
    } else {
        steps.scatter(0, people, steps.acrossInset(50.0f), steps.upInset(50.0f));
    }
    if (demolition.chasers > 0) {
        // Chasers are taken from person 0 upwards. In mission 5 the 30 chasers are therefore the
        // whole of crowds 0 and 1, people 0 to 19 and 20 to 29, while 30 to 49 are not sent after
        // the car.
        steps.chaseCar(0, demolition.chasers);
    }
    steps.everybodyLooksAtCar();
    // Has to come before addCars, which would otherwise park nine more cars on top of those left
    // from the last attempt.
    steps.clearParkedCars();
    addCars(steps);
}

// A mission row holds a member function that takes nothing but the MissionSetUp, so each
// demolition needs a small function of its own to supply its number.
void RaceTrack2LevelLayer::setUpDemolition1(MissionSetUp& steps)
{
    runDown(steps, 1);
}

void RaceTrack2LevelLayer::setUpDemolition2(MissionSetUp& steps)
{
    runDown(steps, 2);
}

void RaceTrack2LevelLayer::setUpDemolition3(MissionSetUp& steps)
{
    runDown(steps, 3);
}

void RaceTrack2LevelLayer::setUpDemolition4(MissionSetUp& steps)
{
    runDown(steps, 4);
}

void RaceTrack2LevelLayer::setUpDemolition5(MissionSetUp& steps)
{
    runDown(steps, 5);
}

void RaceTrack2LevelLayer::setUpDemolition6(MissionSetUp& steps)
{
    // The one entry without crowds, so its people are scattered over the whole track less the
    // inset; its 50 chasers call for at least 50 people.
    runDown(steps, 6);
}
