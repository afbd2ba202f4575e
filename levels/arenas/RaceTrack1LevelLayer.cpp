/*
 * Lays out the races, survivals and demolitions of a track whose outline, gates and lap count are
 * the constants at the top. Each stage-rules method registers a table of missions, and each row
 * names the member function that sets its mission out. The races go through raceWatchedByTheRing,
 * the demolitions through scatteredRunDown and two of the survivals through
 * scatteredWithShieldBeside, so a change in one of these reaches several missions. People are
 * handled by index, so a set-up has to add them before it places them.
 */
#include "levels/arenas/RaceTrack1LevelLayer.h"

#include "levels/arenas/TrackSideCrowd.h"
#include "levels/frame/MissionSetUp.h"

namespace {

// A lambda fills the settings in once at start-up, which lets the object be const while the fields
// not named here keep their defaults.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/racetrack1.plist";
    settings.outlineBody = "racetrack1";
    settings.lapsRequired = 3;
    return settings;
}();

// Reversed, the two gates swap places and each keeps its own rotation.
const TwoGatePlacements Gates = {
    {{240.0f, 50.0f}, 180.0f},
    {{240.0f, 170.0f}, 0.0f},
    {{240.0f, 170.0f}, 180.0f},
    {{240.0f, 50.0f}, 0.0f},
};

// The count given to beginLaps. settings.lapsRequired holds the same number and the mission texts
// spell it out again, so a new lap count has to be entered in all three places.
constexpr int Laps = 3;
constexpr float RaceStartRotation = 270.0f;
constexpr float SurvivalStartRotation = 90.0f;

// The survival columns and rows stand from y 30, 40 apart, everyone facing down.
constexpr float LineFoot = 30.0f;
// A column of five from y 30 therefore stands at 30, 70, 110, 150 and 190.
constexpr float LineSpacing = 40.0f;
constexpr float FacingDown = 270.0f;
constexpr float ShieldBesideCar = 30.0f;
constexpr int DemolitionChasers = 20;

} // namespace

RaceTrack1LevelLayer* RaceTrack1LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<RaceTrack1LevelLayer>(world, color, size, gameType, level, carInfo);
}

RaceTrack1LevelLayer::RaceTrack1LevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    // The course can only be handed over in the body, because the base class is constructed before
    // _course. As a member it lasts as long as the layer, so the pointer needs no clean-up of its
    // own.
    useLapCourse(&_course);
}

// --- Missions ------------------------------------------------------------------------------

void RaceTrack1LevelLayer::createTimeTrialStageRules()
{
    // Static, so the rows are built on the first call and outlive it; they point at member
    // functions, not at a particular layer. Missions 1, 3 and 4 share one layout and missions 2
    // and 5 the reversed one, so the pass test is what chiefly tells them apart.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Complete 3 Laps. Who cares what you hit!"),
            0, "1111", PassTest::Always, ContactHook::LapGates, &RaceTrack1LevelLayer::setUpRace},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, &RaceTrack1LevelLayer::setUpReverseGridRace},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            literalText("Complete 3 Laps using only your finger to drag the car. Who cares what you hit!"), 0,
            "1111", PassTest::FingerOnly, ContactHook::LapGates, &RaceTrack1LevelLayer::setUpRace,
            Demonstration::dragCar()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", literalText("Complete 3 Laps, but don't hit anyone"), 0,
            "1011", PassTest::NobodyHit, ContactHook::LapGates, &RaceTrack1LevelLayer::setUpRace},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps, but don't hit anyone"), 0, "1011", PassTest::NobodyHit,
            ContactHook::LapGates, &RaceTrack1LevelLayer::setUpReverseGridRace},
    };
    addMissions(missions);
}

void RaceTrack1LevelLayer::createTimeSurvivalStageRules()
{
    // One text serves all six rows: its %d stands for the row's own number, 10 in mission 1 and 50
    // in mission 6, which keeps the wording and the limit in step.
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the spectators get you", text, 10, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival1},
        {SurvivalStage2Code, "Mission 2 - Don't let the spectators get you", text, 15, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival2},
        {SurvivalStage3Code, "Mission 3 - Don't let the spectators get you", text, 15, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival3},
        {SurvivalStage4Code, "Mission 4 - Don't let the spectators get you", text, 20, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival4},
        {SurvivalStage5Code, "Mission 5 - Don't let the spectators get you", text, 25, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival5},
        {SurvivalStage6Code, "Mission 6 - Don't let the spectators get you", text, 50, "1011", PassTest::LastedLimit,
            ContactHook::None, &RaceTrack1LevelLayer::setUpSurvival6},
    };
    addMissions(missions);
}

void RaceTrack1LevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // Missions 1 to 5 can share one set-up because it has no head count of its own; it asks
    // steps.numberOfPeople() instead. Mission 6 differs by sending chasers.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolition},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolition},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolition},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolition},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolition},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &RaceTrack1LevelLayer::setUpDemolitionWithChasers},
    };
    addMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void RaceTrack1LevelLayer::raceWatchedByTheRing(MissionSetUp& steps, bool reverseGrid)
{
    _course.beginLaps(steps, Laps);
    // The car's start rotation goes to the course along with the gates, since the races here make
    // no carStart call themselves.
    _course.layLapGates(steps, reverseGrid, RaceStartRotation);
    addTrackSideCrowd(steps);
}

void RaceTrack1LevelLayer::setUpRace(MissionSetUp& steps)
{
    raceWatchedByTheRing(steps, false);
}

void RaceTrack1LevelLayer::setUpReverseGridRace(MissionSetUp& steps)
{
    raceWatchedByTheRing(steps, true);
}

void RaceTrack1LevelLayer::twoColumnsOfFive(MissionSetUp& steps, float offset)
{
    // The ranges are half-open: people 0 to 4 stand left of the middle and 5 to 9 right of it, at
    // cx - 100 and cx + 100 for an offset of 100. The caller must have added at least ten people.
    steps.lineUp(0, 5, LineSpacing, FacingDown, steps.cx - offset, LineFoot);
    steps.lineUp(5, 10, LineSpacing, FacingDown, steps.cx + offset, LineFoot);
}

void RaceTrack1LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::Pedestrian, 10);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    twoColumnsOfFive(steps, 100.0f);
}

void RaceTrack1LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::Pedestrian, 15);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    twoColumnsOfFive(steps, 100.0f);
    // People 10 to 14 form a row from cx - 100 to cx + 60 in steps of 40, which closes most of the
    // gap between the feet of the two columns.
    steps.lineAcross(10, 15, LineSpacing, FacingDown, steps.cx - 100.0f, LineFoot);
}

void RaceTrack1LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::Pedestrian, 15);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    twoColumnsOfFive(steps, 90.0f);
    // The third column stands further out: with the others at cx - 90 and cx + 90, the gaps are
    // 180 and then 110 wide.
    steps.lineUp(10, 15, LineSpacing, FacingDown, steps.cx + 200.0f, LineFoot);
}

void RaceTrack1LevelLayer::scatteredWithShieldBeside(MissionSetUp& steps, int people, int nitros)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Shield, 2, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // The range is the same count that addPeople was given, so nobody is left unplaced. The spans
    // have no inset here, so unlike the power-ups people may stand right at the edges.
    steps.scatter(0, people, {0.0f, steps.w}, {0.0f, steps.h});
    // Reads the position that carStart set above, so it has to come after it. The shield lands at
    // (w / 2 + 30, h / 2) and makes three with the two random ones.
    steps.powerUpAt(PowerUpType::Shield, steps.carPosition() + engine::Vec2(ShieldBesideCar, 0.0f));
}

void RaceTrack1LevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    scatteredWithShieldBeside(steps, 20, 5);
}

void RaceTrack1LevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    steps.clearParkedCars();
    scatteredWithShieldBeside(steps, 40, 10);
}

void RaceTrack1LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    steps.carStart({steps.w / 2.0f, steps.h / 2.0f}, SurvivalStartRotation);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Shield, 2, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 10, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // Unlike the other survivals, this one calls no addPeople itself; its people come from the
    // same track-side crowd that watches the races.
    addTrackSideCrowd(steps);
}

// Demolition: as many people as the mission's target, scattered over the track, all watching
// the car; the car stays where the reset put it.
void RaceTrack1LevelLayer::scatteredRunDown(MissionSetUp& steps, int chasers)
{
    // Read before anybody is added, so the number comes from the mission and not from the people
    // already standing there.
    const int people = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.scatter(0, people, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // The chasers are taken from person 0 upwards out of those just scattered, so a mission needs
    // at least as many people as chasers. With 0 everybody merely watches.
    if (chasers > 0) {
        steps.chaseCar(0, chasers);
    }
    steps.everybodyLooksAtCar();
}

void RaceTrack1LevelLayer::setUpDemolition(MissionSetUp& steps)
{
    scatteredRunDown(steps, 0);
}

void RaceTrack1LevelLayer::setUpDemolitionWithChasers(MissionSetUp& steps)
{
    scatteredRunDown(steps, DemolitionChasers);
}
