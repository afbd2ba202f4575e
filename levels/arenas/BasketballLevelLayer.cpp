/*
 * Offers the time-trial, survival and demolition missions of the basketball court as rows of data,
 * with the set-ups those rows point to. Each stage-rule method passes its rows to addMissions, and
 * a row's set-up lays the scene through a MissionSetUp. Most set-ups only choose numbers for
 * helpers shared with other sports grounds. The survival ones go further: they have chasers made
 * first and then move them into place by number. Gate courses come from the tables handed to the
 * base class, picked by layout number.
 */
#include "levels/arenas/BasketballLevelLayer.h"

#include "levels/frame/MissionSetUp.h"

namespace {


// The usual rotation of a gate, and also the one given to the lines of people in the survival
// set-ups. Layouts 3, 5 and 7 turn some of their gates to 0 instead.
constexpr float R = 270.0f;

// Gates are written as the index of a spot, 0 to 8, and a rotation. A layout uses eight of the
// nine spots, each once, so one stays empty: layout 1 leaves out spot 8 and layout 7 leaves out
// spot 3. Layouts 3 and 5 differ only in the finish, at spot 0 or spot 2, and layouts 2 and 6 are
// the same course. The set-ups count layouts from 1 in this order.
const SportsGroundTables Tables = {
    // Power-up spots.
    {{194.0f, 706.0f}, {524.0f, 706.0f}, {676.0f, 581.0f}, {1095.0f, 490.0f}, {194.0f, 392.0f}, {448.0f, 392.0f},
        {635.0f, 392.0f}, {838.0f, 392.0f}, {1095.0f, 310.0f}, {635.0f, 72.0f}, {245.0f, 72.0f}},
    // The nine gate spots.
    {{43.0f, 228.0f}, {128.0f, 428.0f}, {128.0f, 38.0f}, {387.0f, 428.0f}, {387.0f, 230.0f}, {387.0f, 38.0f},
        {645.0f, 428.0f}, {730.0f, 235.0f}, {645.0f, 38.0f}},
    // Layouts 1 to 7: the spot and rotation of "start", "1" to "6" and "finish".
    {
        {{{0, R}, {1, R}, {2, R}, {3, R}, {4, R}, {5, R}, {6, R}, {7, R}}},
        {{{4, R}, {2, R}, {7, R}, {3, R}, {6, R}, {8, R}, {5, R}, {1, R}}},
        {{{8, R}, {1, R}, {7, R}, {4, R}, {3, R}, {6, R}, {5, R}, {0, 0.0f}}},
        {{{1, R}, {2, R}, {8, R}, {3, R}, {5, R}, {4, R}, {7, R}, {6, R}}},
        {{{8, R}, {1, R}, {7, R}, {4, R}, {3, R}, {6, R}, {5, R}, {2, 0.0f}}},
        {{{4, R}, {2, R}, {7, R}, {3, R}, {6, R}, {8, R}, {5, R}, {1, R}}},
        {{{0, 0.0f}, {1, 0.0f}, {4, 0.0f}, {6, R}, {7, R}, {5, 0.0f}, {2, 0.0f}, {8, R}}},
    },
    false,
};

// The gap between neighbours in the survival lines, in the row as well as the columns: five people
// take up 160, ten take up 360.
constexpr float ColumnSpacing = 40.0f;

} // namespace

// Passes on what differs between levels; the tables, which do not, come in through the
// constructor.
BasketballLevelLayer* BasketballLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<BasketballLevelLayer>(world, color, size, gameType, level, carInfo);
}

BasketballLevelLayer::BasketballLevelLayer()
    : SportsGroundLevelLayer(Tables)
{
}

// --- Missions ------------------------------------------------------------------------------

void BasketballLevelLayer::createTimeTrialStageRules()
{
    // The wording has to agree with the pass test of the rows that use it: this one goes with
    // Always in missions 1 to 5, the careful one with NobodyHit in missions 6 and 7.
    constexpr MissionText anything = literalText("Pass through each check point. Who cares what you hit!");
    constexpr MissionText careful = literalText("Pass through each check point and don't hit the cheer leaders!");
    // Made on the first call and kept for later levels, so nothing that belongs to a single level
    // may go into a row.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", anything, 0, "0111", PassTest::Always,
            ContactHook::LapGates, &BasketballLevelLayer::setUpColumnsCourse1},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anything, 0, "0111", PassTest::Always,
            ContactHook::LapGates, &BasketballLevelLayer::setUpColumnsCourse2},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", anything, 0, "0111", PassTest::Always,
            ContactHook::LapGates, &BasketballLevelLayer::setUpColumnsCourse3},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", anything, 0, "0111", PassTest::Always,
            ContactHook::LapGates, &BasketballLevelLayer::setUpRowsAndColumns},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &BasketballLevelLayer::setUpRowsColumnsAndTurnedRows},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &BasketballLevelLayer::setUpThroughAScatteredCrowd},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line", careful, 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &BasketballLevelLayer::setUpThroughDiagonalWalkers},
        // The text names a time, but only the hits count.
        {TimeTrialStage8Code, "Mission 8 - Hit the Mascot",
            withPassRequirement("Navigate through the cheer leaders to hit him within %d seconds"), 0, "0011",
            PassTest::NobodyHit, ContactHook::Mascot, &BasketballLevelLayer::setUpMascotChase},
    };
    addMissions(missions);
}

void BasketballLevelLayer::createTimeSurvivalStageRules()
{
    // The number here is a minimum, so the rows use LastedLimit. Missions 3 and 4 both ask for 30
    // seconds and differ in how the crowd arrives.
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the cheer leaders get you", text, 10, "1011",
            PassTest::LastedLimit, ContactHook::None, &BasketballLevelLayer::setUpTwoColumnsOfFive},
        {SurvivalStage2Code, "Mission 2 - Don't let the cheer leaders get you", text, 20, "1011",
            PassTest::LastedLimit, ContactHook::None, &BasketballLevelLayer::setUpTwoColumnsOfTen},
        {SurvivalStage3Code, "Mission 3 - Don't let the cheer leaders get you", text, 30, "1011",
            PassTest::LastedLimit, ContactHook::None, &BasketballLevelLayer::setUpTwoColumnsAndARow},
        {SurvivalStage4Code, "Mission 4 - Don't let the cheer leaders get you", text, 30, "1011",
            PassTest::LastedLimit, ContactHook::None, &BasketballLevelLayer::setUpTwentyScatteredTenComingIn},
        {SurvivalStage5Code, "Mission 5 - Don't let the cheer leaders get you", text, 40, "1011",
            PassTest::LastedLimit, ContactHook::None, &BasketballLevelLayer::setUpFortyScattered},
        {SurvivalStage6Code, "Mission 6 - Don't let the mascots get you", text, 50, "1011", PassTest::LastedLimit,
            ContactHook::None, &BasketballLevelLayer::setUpMascotsOnTheEdges},
    };
    addMissions(missions);
}

void BasketballLevelLayer::createDemolitionTrialStageRules()
{
    // Here the number is a maximum, so the rows use WithinLimit. The first five limits equal the
    // head counts in the set-ups below, one second a person.
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpFiveCheerLeaders},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpTenCheerLeaders},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpFifteenCheerLeaders},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpTwentyCheerLeaders},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpFortyCheerLeaders},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &BasketballLevelLayer::setUpMascotsAndCheerLeaders},
    };
    addMissions(missions);
}

// --- Time-trial set-ups --------------------------------------------------------------------

void BasketballLevelLayer::setUpColumnsCourse1(MissionSetUp& steps)
{
    // The first three missions have the same crowd, six columns of ten. What changes from one to
    // the next is the layout number and the angle passed after it.
    sixColumnsOfTen(steps, PersonType::Cheerleader, 1, 90.0f);
}

void BasketballLevelLayer::setUpColumnsCourse2(MissionSetUp& steps)
{
    sixColumnsOfTen(steps, PersonType::Cheerleader, 2, 0.0f);
}

void BasketballLevelLayer::setUpColumnsCourse3(MissionSetUp& steps)
{
    sixColumnsOfTen(steps, PersonType::Cheerleader, 3, 90.0f);
}

void BasketballLevelLayer::setUpRowsAndColumns(MissionSetUp& steps)
{
    // Layout 4 is the first course here met with rows in the crowd as well as columns.
    rowsAndColumns(steps, PersonType::Cheerleader, 4, 90.0f);
}

void BasketballLevelLayer::setUpRowsColumnsAndTurnedRows(MissionSetUp& steps)
{
    rowsColumnsAndTurnedRows(steps, PersonType::Cheerleader, 5, 90.0f);
}

void BasketballLevelLayer::setUpThroughAScatteredCrowd(MissionSetUp& steps)
{
    // Layout 6 has the same gates as layout 2, so this mission differs from the second by its
    // scattered crowd and by failing the player for a hit.
    throughAScatteredCrowd(steps, PersonType::Cheerleader, 6, 90.0f);
}

void BasketballLevelLayer::setUpThroughDiagonalWalkers(MissionSetUp& steps)
{
    // The helper for the walkers knows nothing of courses, so the gates are laid here first.
    // Layout 7 is the one with most of its gates turned to 0.
    layCourse(steps, 7, 90.0f);
    diagonalWalkers(steps, PersonType::Cheerleader);
}

void BasketballLevelLayer::setUpMascotChase(MissionSetUp& steps)
{
    mascotChase(steps, PersonType::Cheerleader, 1);
}

// --- Survival set-ups: every cheer leader chases the car once play starts -------------------

void BasketballLevelLayer::setUpTwoColumnsOfFive(MissionSetUp& steps)
{
    // Makes the ten chasers, which must exist before the lines below can place them by number.
    chasersAtTheCentre(steps, PersonType::Cheerleader, 10, 5, 0, 3);
    // The second number is one past the last person, so 0 to 5 and 5 to 10 split the ten evenly
    // with nobody left over or placed twice. The columns stand 200 apart, with the centre line
    // between them.
    steps.lineUp(0, 5, ColumnSpacing, R, steps.cx - 100.0f, 30.0f);
    steps.lineUp(5, 10, ColumnSpacing, R, steps.cx + 100.0f, 30.0f);
}

void BasketballLevelLayer::setUpTwoColumnsOfTen(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, PersonType::Cheerleader, 20, 5, 0, 5);
    // Ten to a column, so each is 360 long. They begin at 300 rather than 30.
    steps.lineUp(0, 10, ColumnSpacing, R, steps.cx - 100.0f, 300.0f);
    steps.lineUp(10, 20, ColumnSpacing, R, steps.cx + 100.0f, 300.0f);
}

void BasketballLevelLayer::setUpTwoColumnsAndARow(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, PersonType::Cheerleader, 30, 5, 0, 10);
    // The columns are only 100 apart here, half the gap of the earlier missions.
    steps.lineUp(0, 10, ColumnSpacing, R, steps.cx - 50.0f, 30.0f);
    steps.lineUp(10, 20, ColumnSpacing, R, steps.cx + 50.0f, 30.0f);
    // The last ten form a row at the full height of the court. It begins 100 left of the centre
    // and is 360 long, so it is not centred.
    steps.lineAcross(20, 30, ColumnSpacing, R, steps.cx - 100.0f, steps.h);
}

// Cheer leaders 20 to 29 run in from outside the court when the chase starts.
void BasketballLevelLayer::setUpTwentyScatteredTenComingIn(MissionSetUp& steps)
{
    chasersAtTheCentre(steps, PersonType::Cheerleader, 30, 6, 2, 10);
    // Stops at 20 on purpose: going on to 30 would pull the last ten away from the places they run
    // in from.
    steps.scatter(0, 20, {0.0f, steps.w}, {0.0f, steps.h});
    // Beside the middle of the court, 30 to the right of it.
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(steps.w / 2.0f + 30.0f, steps.h / 2.0f));
}

void BasketballLevelLayer::setUpFortyScattered(MissionSetUp& steps)
{
    steps.clearParkedCars();
    chasersAtTheCentre(steps, PersonType::Cheerleader, 40, 5, 2, 10);
    // Here the scatter takes in all 40, so nobody is held back to come in later. It spans the full
    // width and height with no inset.
    steps.scatter(0, 40, {0.0f, steps.w}, {0.0f, steps.h});
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(steps.w / 2.0f + 30.0f, steps.h / 2.0f));
}

// A hundred mascots with plain bodies: the chase has no finish here.
void BasketballLevelLayer::setUpMascotsOnTheEdges(MissionSetUp& steps)
{
    // The other survival set-ups leave the start to the chasers' helper. This one does not use it,
    // so it places the car itself.
    steps.carStart(engine::Vec2(steps.w / 2.0f, steps.h / 2.0f), 90.0f);
    // One pair of spans serves all 21 power-ups, keeping them 50 inside the edges.
    const MissionSetUp::Span x = steps.acrossInset(50.0f);
    const MissionSetUp::Span y = steps.upInset(50.0f);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 5, x, y);
    steps.powerUpsAtRandom(PowerUpType::Shield, 6, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 10, x, y);
    steps.addPeople(PersonType::Mascot, 100);
    // 25 on each of the four edges accounts for the 100 mascots added above, so the two numbers
    // have to change together.
    steps.lineTheEdges(25, 5.0f, R);
}

// --- Demolition set-ups --------------------------------------------------------------------

void BasketballLevelLayer::setUpFiveCheerLeaders(MissionSetUp& steps)
{
    // Five people for a limit of 5 seconds; the set-ups after it keep the same pace up to forty.
    crowdToRunDown(steps, PersonType::Cheerleader, 5, 5);
}

void BasketballLevelLayer::setUpTenCheerLeaders(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Cheerleader, 10, 5);
}

void BasketballLevelLayer::setUpFifteenCheerLeaders(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Cheerleader, 15, 5);
}

void BasketballLevelLayer::setUpTwentyCheerLeaders(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Cheerleader, 20, 5);
}

void BasketballLevelLayer::setUpFortyCheerLeaders(MissionSetUp& steps)
{
    // The largest crowd with a head count given here, matched by a limit of 40 seconds.
    crowdToRunDown(steps, PersonType::Cheerleader, 40, 5);
}

void BasketballLevelLayer::setUpMascotsAndCheerLeaders(MissionSetUp& steps)
{
    // The helper decides the head count, so only the kind of person and one number are passed.
    mascotsToRunDown(steps, PersonType::Cheerleader, 5);
}
