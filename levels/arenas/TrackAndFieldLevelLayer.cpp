/*
 * Describes a sports ground as a table of spots and gate layouts, passed to the
 * SportsGroundLevelLayer base, and sets out its missions in three tables that tie each text and
 * pass test to a set-up. The race and demolition set-ups choose a crowd size, a pattern or a
 * layout number and leave the placing to shared crowd functions. The survival set-ups place people
 * themselves by index, so their ranges must stay within the number made just before.
 */
#include "levels/arenas/TrackAndFieldLevelLayer.h"

#include "levels/frame/MissionSetUp.h"

namespace {

// Serves both as the rotation of gates in the layouts and as that of people in lines, so a change
// here turns both.
constexpr float R = 270.0f;

// Layouts are numbered from 1, but the spots they name are counted from 0. Layout 1 starts at spot
// 0, (67, 74), and finishes at spot 8, (1013, 290). Moving a spot moves the gate in every layout
// that uses it. Eight gates on nine spots leave at least one spot empty: spot 7 in layout 1, spots
// 0 and 2 in layout 3.
const SportsGroundTables Tables = {
    // Power-up spots.
    {{194.0f, 706.0f}, {524.0f, 706.0f}, {676.0f, 581.0f}, {1095.0f, 490.0f}, {194.0f, 392.0f}, {448.0f, 392.0f},
        {635.0f, 392.0f}, {838.0f, 392.0f}, {1095.0f, 310.0f}, {635.0f, 72.0f}, {245.0f, 72.0f}},
    // The nine gate spots.
    {{67.0f, 74.0f}, {109.0f, 220.0f}, {313.0f, 500.0f}, {302.0f, 290.0f}, {570.0f, 160.0f}, {570.0f, 460.0f},
        {835.0f, 290.0f}, {846.0f, 524.0f}, {1013.0f, 290.0f}},
    // Layouts 1 to 7: the spot and rotation of "start", "1" to "6" and "finish". Layouts 4
    // and 6 repeat 1 and 2; in layout 3 the start and the finish share spot 8.
    {
        {{{0, R}, {1, R}, {2, R}, {3, R}, {4, R}, {5, R}, {6, R}, {8, R}}},
        {{{4, R}, {2, R}, {7, R}, {3, R}, {6, R}, {8, R}, {5, R}, {1, R}}},
        {{{8, R}, {1, R}, {7, R}, {4, R}, {3, R}, {6, R}, {5, R}, {8, 0.0f}}},
        {{{0, R}, {1, R}, {2, R}, {3, R}, {4, R}, {5, R}, {6, R}, {8, R}}},
        {{{8, R}, {1, R}, {7, R}, {4, R}, {3, R}, {6, R}, {5, R}, {0, 0.0f}}},
        {{{4, R}, {2, R}, {7, R}, {3, R}, {6, R}, {8, R}, {5, R}, {1, R}}},
        {{{0, 0.0f}, {2, 0.0f}, {4, 0.0f}, {6, R}, {7, R}, {5, 0.0f}, {1, 0.0f}, {8, R}}},
    },
    false,
};

// Every set-up except setUpEveryoneOnTheEdges takes its crowd's type from here.
constexpr PersonType Athletes = PersonType::Pedestrian;
constexpr float ColumnSpacing = 40.0f;

} // namespace

TrackAndFieldLevelLayer* TrackAndFieldLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<TrackAndFieldLevelLayer>(world, color, size, gameType, level, carInfo);
}

TrackAndFieldLevelLayer::TrackAndFieldLevelLayer()
    : SportsGroundLevelLayer(Tables)
{
}

// --- Missions ------------------------------------------------------------------------------

void TrackAndFieldLevelLayer::createTimeTrialStageRules()
{
    // The first text belongs with PassTest::Always and the second with PassTest::NobodyHit; a row
    // that mixed them would tell the player the wrong rule.
    constexpr MissionText anything = literalText("Pass through each check point. Who cares what you hit!");
    constexpr MissionText careful = literalText("Pass through each check point and don't hit the athletes!");
    // Mission 8 has the Mascot hook where the other seven have LapGates, to go with its title, but
    // keeps the NobodyHit test of missions 3 to 7.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpColumnsCourse1},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpColumnsCourse2},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpColumnsCourse3},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpRowsAndColumns},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpRowsColumnsAndTurnedRows},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpThroughAScatteredCrowd},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &TrackAndFieldLevelLayer::setUpThroughDiagonalWalkers},
        {TimeTrialStage8Code, "Mission 8 - Hit the Mascot", literalText("Navigate through the athletes to hit him!"),
            0, "0011", PassTest::NobodyHit, ContactHook::Mascot, &TrackAndFieldLevelLayer::setUpMascotChase},
    };
    addMissions(missions);
}

void TrackAndFieldLevelLayer::createTimeSurvivalStageRules()
{
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    // Each number is written again as the crowd made in the set-up, so the two have to be changed
    // together. Mission 1 has 50 and makes two columns of 25; mission 4 has 30, of whom 20 are
    // scattered and 10 come in.
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the spectators get you", text, 50, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpTwoColumnsOfTwentyFive},
        {SurvivalStage2Code, "Mission 2 - Don't let the spectators get you", text, 20, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpTwoColumnsOfTen},
        {SurvivalStage3Code, "Mission 3 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpTwoColumnsAndARow},
        {SurvivalStage4Code, "Mission 4 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpTwentyScatteredTenComingIn},
        {SurvivalStage5Code, "Mission 5 - Don't let the spectators get you!", text, 40, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpFortyScattered},
        {SurvivalStage6Code, "Mission 6 - Don't let the any one get you!", text, 100, "1011", PassTest::LastedLimit,
            ContactHook::None, &TrackAndFieldLevelLayer::setUpEveryoneOnTheEdges},
    };
    addMissions(missions);
}

void TrackAndFieldLevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // The numbers 5, 10, 15, 20, 40 and 40 return as the crowd sizes passed to crowdToRunDown. The
    // mission asks for everyone to be hit, so row and set-up must name the same size.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpFiveAthletes},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpTenAthletes},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpFifteenAthletes},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpTwentyAthletes},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpFortyAthletes},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &TrackAndFieldLevelLayer::setUpFortyAthletesThirtyRunning},
    };
    addMissions(missions);
}

// --- Time-trial set-ups: the fourth race runs the first course, the sixth and seventh the
// seventh ---------------------------------------------------------------------------------

void TrackAndFieldLevelLayer::setUpColumnsCourse1(MissionSetUp& steps) { sixColumnsOfTen(steps, Athletes, 1, 90.0f); }
// Course 2 starts at spot 4, (570, 160), and finishes at spot 1, (109, 220).
void TrackAndFieldLevelLayer::setUpColumnsCourse2(MissionSetUp& steps) { sixColumnsOfTen(steps, Athletes, 2, 0.0f); }
void TrackAndFieldLevelLayer::setUpColumnsCourse3(MissionSetUp& steps) { sixColumnsOfTen(steps, Athletes, 3, 90.0f); }
void TrackAndFieldLevelLayer::setUpRowsAndColumns(MissionSetUp& steps) { rowsAndColumns(steps, Athletes, 1, 90.0f); }

void TrackAndFieldLevelLayer::setUpRowsColumnsAndTurnedRows(MissionSetUp& steps)
{
    // Course 5 follows course 3 gate for gate up to the finish, which moves from spot 8 to spot 0,
    // (67, 74).
    rowsColumnsAndTurnedRows(steps, Athletes, 5, 90.0f);
}

void TrackAndFieldLevelLayer::setUpThroughAScatteredCrowd(MissionSetUp& steps)
{
    // Course 7 has the same two ends as course 1, spots 0 and 8, but goes another way between
    // them.
    throughAScatteredCrowd(steps, Athletes, 7, 90.0f);
}

void TrackAndFieldLevelLayer::setUpThroughDiagonalWalkers(MissionSetUp& steps)
{
    // Gates and crowd are separate steps here, so the walkers can be changed without touching the
    // course.
    layCourse(steps, 7, 90.0f);
    diagonalWalkers(steps, Athletes);
}

void TrackAndFieldLevelLayer::setUpMascotChase(MissionSetUp& steps)
{
    mascotChase(steps, Athletes, 1);
}

// --- Survival set-ups: everybody chases the car once play starts ----------------------------

void TrackAndFieldLevelLayer::setUpTwoColumnsOfTwentyFive(MissionSetUp& steps)
{
    // Makes fifty athletes, which the two ranges below use up. Each column runs from y 30 to y 990
    // (30 + 24 * 40), and the columns stand 200 apart with steps.cx halfway between.
    chasersAtTheCentre(steps, Athletes, 50, 20, 0, 20);
    steps.lineUp(0, 25, ColumnSpacing, R, steps.cx - 100.0f, 30.0f);
    steps.lineUp(25, 50, ColumnSpacing, R, steps.cx + 100.0f, 30.0f);
}

void TrackAndFieldLevelLayer::setUpTwoColumnsOfTen(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, Athletes, 20, 25, 0, 25);
    // Ten in each column, from y 300 to y 660, so these start well above the foot of the longer
    // columns in mission 1.
    steps.lineUp(0, 10, ColumnSpacing, R, steps.cx - 100.0f, 300.0f);
    steps.lineUp(10, 20, ColumnSpacing, R, steps.cx + 100.0f, 300.0f);
}

void TrackAndFieldLevelLayer::setUpTwoColumnsAndARow(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, Athletes, 30, 25, 0, 25);
    steps.lineUp(0, 10, ColumnSpacing, R, steps.w / 2.0f - 100.0f, 30.0f);
    steps.lineUp(10, 20, ColumnSpacing, R, steps.w / 2.0f + 100.0f, 30.0f);
    // The row begins above the left column and, at 40 apart, ends 260 to the right of the middle
    // (-100 + 9 * 40).
    steps.lineAcross(20, 30, ColumnSpacing, R, steps.w / 2.0f - 100.0f, steps.h);
}

// Athletes 20 to 29 run in from outside the field when the chase starts.
void TrackAndFieldLevelLayer::setUpTwentyScatteredTenComingIn(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, Athletes, 30, 25, 8, 30);
    // Only people 0 to 19 are given places. The spans run the full width and height, without the
    // inset of 50 used for random power-ups in the mission on the edges.
    steps.scatter(0, 20, {0.0f, steps.w}, {0.0f, steps.h});
    // A fixed spot 30 to the right of the middle, so this shield is in the same place on every
    // try.
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(steps.w / 2.0f + 30.0f, steps.h / 2.0f));
}

void TrackAndFieldLevelLayer::setUpFortyScattered(MissionSetUp& steps)
{
    steps.clearParkedCars();
    chasersAtTheCentre(steps, Athletes, 40, 25, 8, 30);
    steps.scatter(0, 40, {0.0f, steps.w}, {0.0f, steps.h});
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(steps.w / 2.0f + 30.0f, steps.h / 2.0f));
}

// The power-ups first, then a hundred of four kinds round the edges in the order made: the
// mascots (plain bodies: the chase has no finish here) and pedestrians on the left, more
// pedestrians on the right, guards along the bottom and the top, the police on the top.
void TrackAndFieldLevelLayer::setUpEveryoneOnTheEdges(MissionSetUp& steps)
{
    steps.carStart(engine::Vec2(steps.w / 2.0f, steps.h / 2.0f), 90.0f);
    const MissionSetUp::Span x = steps.acrossInset(50.0f);
    const MissionSetUp::Span y = steps.upInset(50.0f);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 35, x, y);
    steps.powerUpsAtRandom(PowerUpType::Shield, 6, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 50, x, y);
    // The order of these four calls decides who stands where, and their sum, 10 + 40 + 40 + 10,
    // must stay at the 4 * 25 that lineTheEdges places. The left edge gets the ten mascots and 15
    // pedestrians, the right the other 25; the bottom gets 25 guards, and the top the last 15 and
    // the ten police.
    steps.addPeople(PersonType::Mascot, 10);
    steps.addPeople(PersonType::Pedestrian, 40);
    steps.addPeople(PersonType::SecurityGuard, 40);
    steps.addPeople(PersonType::PoliceOfficer, 10);
    steps.lineTheEdges(25, 5.0f, R);
}

// --- Demolition set-ups --------------------------------------------------------------------

void TrackAndFieldLevelLayer::setUpFiveAthletes(MissionSetUp& steps) { crowdToRunDown(steps, Athletes, 5, 10); }
// The first number is the crowd and repeats the target in this mission's row.
void TrackAndFieldLevelLayer::setUpTenAthletes(MissionSetUp& steps) { crowdToRunDown(steps, Athletes, 10, 10); }
void TrackAndFieldLevelLayer::setUpFifteenAthletes(MissionSetUp& steps) { crowdToRunDown(steps, Athletes, 15, 15); }
void TrackAndFieldLevelLayer::setUpTwentyAthletes(MissionSetUp& steps) { crowdToRunDown(steps, Athletes, 20, 20); }
void TrackAndFieldLevelLayer::setUpFortyAthletes(MissionSetUp& steps) { crowdToRunDown(steps, Athletes, 40, 20); }

void TrackAndFieldLevelLayer::setUpFortyAthletesThirtyRunning(MissionSetUp& steps)
{
    // The same forty as in mission 5, with a further argument of 30 for those who run.
    crowdToRunDown(steps, Athletes, 40, 20, 30);
}
