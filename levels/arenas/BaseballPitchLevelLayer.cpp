/*
 * Offers the time-trial and demolition missions of the baseball pitch as tables of rows, and holds
 * the set-ups that the rows point to. The two stage-rule methods hand their rows to addMissions. A
 * row names the stage, its text, its limit, how it is passed and the method that lays it out. That
 * method gets a MissionSetUp and uses it to lay a course, drop power-ups and place people. Courses
 * are picked by layout number from the tables given to the base class in the constructor.
 */
#include "levels/arenas/BaseballPitchLevelLayer.h"

#include "levels/frame/MissionSetUp.h"

namespace {

using Row = FormationLine::Kind;

// Every gate stands across the base lines at 270 and is hidden once laid.
constexpr float R = 270.0f;

// A gate is written as the index of a base and a rotation, so the first number must stay between 0
// and 4. With eight gates on five bases, layouts visit a base more than once: in layout 1 both
// "start" and "5" stand on base 0, at 108, 368. The set-ups choose a layout by its place in this
// list, counted from 1, so reordering the rows changes the missions.
const SportsGroundTables Tables = {
    // Power-up spots.
    {{100.0f, 100.0f}, {50.0f, 50.0f}, {400.0f, 400.0f}, {300.0f, 100.0f}, {100.0f, 300.0f}},
    // The five bases.
    {{108.0f, 368.0f}, {372.0f, 368.0f}, {372.0f, 103.0f}, {100.0f, 95.0f}, {240.0f, 240.0f}},
    // Layouts 1 to 7: the base of "start", "1" to "6" and "finish".
    {
        {{{0, R}, {1, R}, {2, R}, {3, R}, {4, R}, {0, R}, {1, R}, {2, R}}},
        {{{1, R}, {0, R}, {1, R}, {3, R}, {4, R}, {0, R}, {1, R}, {2, R}}},
        {{{4, R}, {1, R}, {2, R}, {4, R}, {1, R}, {4, R}, {1, R}, {2, R}}},
        {{{4, R}, {1, R}, {2, R}, {1, R}, {4, R}, {1, R}, {2, R}, {1, R}}},
        {{{0, R}, {1, R}, {2, R}, {3, R}, {4, R}, {1, R}, {2, R}, {3, R}}},
        {{{4, R}, {3, R}, {2, R}, {1, R}, {4, R}, {0, R}, {1, R}, {2, R}}},
        {{{2, R}, {4, R}, {2, R}, {3, R}, {4, R}, {0, R}, {1, R}, {2, R}}},
    },
    true,
};

// The gap between neighbours in a formation line. A line of five has four gaps and is 120 long; a
// line of ten has nine and is 270 long.
constexpr float FormationSpacing = 30.0f;

} // namespace

// The constructor takes no arguments, so the values that differ from level to level travel through
// createFramedLevel instead.
BaseballPitchLevelLayer* BaseballPitchLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<BaseballPitchLevelLayer>(world, color, size, gameType, level, carInfo);
}

BaseballPitchLevelLayer::BaseballPitchLevelLayer()
    : SportsGroundLevelLayer(Tables)
{
}

// --- Missions ------------------------------------------------------------------------------

void BaseballPitchLevelLayer::createTimeTrialStageRules()
{
    // Shared by missions 2 to 5, whose pass test is Always: hitting people there does not cost the
    // player the mission.
    constexpr MissionText anything = literalText("Pass through each base and who cares what you hit!");
    // Built once, on the first call, and used again by later levels, so a row may hold only what
    // is the same for every level. The limit is 0 throughout, as no text here asks for a number.
    // Missions 1 to 7 hook the lap gates; mission 8 hooks the mascot, since hitting him is its
    // goal.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Pass through each base as quick as you can!"),
            0, "1111", PassTest::NobodyHit, ContactHook::LapGates, &BaseballPitchLevelLayer::setUpAroundTheBases},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpPastThreeColumnsOfFive},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpPastThreeColumnsOfTen},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpPastRowsAndColumns},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpPastMoreRowsAndColumns},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            literalText("Pass through each base and but don't hit the spectators!"), 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpThroughAScatteredCrowd},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            literalText("Pass through each base and don't hit the spectators!"), 0, "0011", PassTest::NobodyHit,
            ContactHook::LapGates, &BaseballPitchLevelLayer::setUpThroughDiagonalWalkers},
        {TimeTrialStage8Code, "Mission 8 - Hit the Mascot", literalText("Navigate through the spectators to hit him!"),
            0, "0011", PassTest::NobodyHit, ContactHook::Mascot, &BaseballPitchLevelLayer::setUpMascotChase},
    };
    addMissions(missions);
}

void BaseballPitchLevelLayer::createDemolitionTrialStageRules()
{
    // One text serves all six missions because %d leaves the seconds open. The limits of the first
    // five allow one second a person: 5 people in 5 seconds, up to 40 in 40. Changing a head count
    // in a set-up below therefore changes how hard its limit is.
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpFivePedestrians},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpTenPedestrians},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpFifteenPedestrians},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpTwentyPedestrians},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpFortyPedestrians},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &BaseballPitchLevelLayer::setUpMascotsAndPedestrians},
    };
    addMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void BaseballPitchLevelLayer::setUpAroundTheBases(MissionSetUp& steps)
{
    // The 1 picks the first layout, which runs through bases 0, 1, 2, 3, 4, 0, 1 and 2. This
    // set-up adds no people, so the player has only the course to deal with.
    layCourse(steps, 1, 90.0f);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 4);
}

void BaseballPitchLevelLayer::setUpPastThreeColumnsOfFive(MissionSetUp& steps)
{
    layCourse(steps, 2, 0.0f);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 8);
    steps.addPeople(PersonType::Pedestrian, 15);
    // Each line names the first of its five people by number, so 0, 5 and 10 use up the 15 just
    // added. The people have to be added before they can be placed.
    placeFormation(steps, 5, FormationSpacing,
        {{0, Row::Column, 140.0f, 92.0f}, {5, Row::Column, 240.0f, 92.0f}, {10, Row::Column, 340.0f, 92.0f}});
    steps.everybodyLooksAtCar();
}

void BaseballPitchLevelLayer::setUpPastThreeColumnsOfTen(MissionSetUp& steps)
{
    layCourse(steps, 3, 90.0f);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 20);
    steps.addPeople(PersonType::Pedestrian, 30);
    // Ten to a line now, so the first numbers go up in tens and the three columns take all 30
    // people.
    placeFormation(steps, 10, FormationSpacing,
        {{0, Row::Column, 128.0f, 92.0f}, {10, Row::Column, 238.0f, 92.0f}, {20, Row::Column, 338.0f, 92.0f}});
    steps.everybodyLooksAtCar();
}

// People 25 to 29 are made but stand nowhere on the pitch.
void BaseballPitchLevelLayer::setUpPastRowsAndColumns(MissionSetUp& steps)
{
    layCourse(steps, 4, 90.0f);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 8);
    steps.powerUpsAtRandom(PowerUpType::Shield, 2);
    steps.addPeople(PersonType::Pedestrian, 35);
    // Six lines of five place 30 of the 35 people, as the first numbers jump from 20 to 30. The
    // last line reaches person 34, so the head count cannot drop below 35 unless that line is
    // renumbered.
    placeFormation(steps, 5, FormationSpacing,
        {{0, Row::Row, 60.0f, 380.0f}, {5, Row::Row, 60.0f, 92.0f}, {10, Row::Row, 338.0f, 400.0f},
            {15, Row::Row, 338.0f, 70.0f}, {20, Row::Column, 338.0f, 170.0f}, {30, Row::Column, 438.0f, 170.0f}});
    steps.everybodyLooksAtCar();
}

// People 10 to 14, 30 to 34 and 45 to 49 are made but stand nowhere on the pitch.
void BaseballPitchLevelLayer::setUpPastMoreRowsAndColumns(MissionSetUp& steps)
{
    layCourse(steps, 5, 90.0f);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 13);
    steps.addPeople(PersonType::Pedestrian, 55);
    // Eight lines of five place 40 of the 55 people. The last line takes 50 to 54, so the full 55
    // are needed although some numbers are skipped.
    placeFormation(steps, 5, FormationSpacing,
        {{0, Row::Row, 60.0f, 380.0f}, {5, Row::Row, 60.0f, 92.0f}, {15, Row::Row, 60.0f, 300.0f},
            {20, Row::Row, 60.0f, 170.0f}, {25, Row::Row, 338.0f, 400.0f}, {35, Row::Row, 338.0f, 70.0f},
            {40, Row::Column, 338.0f, 170.0f}, {50, Row::Column, 438.0f, 170.0f}});
    steps.everybodyLooksAtCar();
}

void BaseballPitchLevelLayer::setUpThroughAScatteredCrowd(MissionSetUp& steps)
{
    layCourse(steps, 6, 90.0f);
    steps.addPeople(PersonType::Pedestrian, 50);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5);
    steps.powerUpsAtRandom(PowerUpType::Shield, 5);
    // The range stops before its second number, so 0 to 50 covers exactly the 50 people added. The
    // insets of 30 keep them off the very edges of the pitch.
    steps.scatter(0, 50, steps.acrossInset(30.0f), steps.upInset(30.0f));
    steps.everybodyLooksAtCar();
}

void BaseballPitchLevelLayer::setUpThroughDiagonalWalkers(MissionSetUp& steps)
{
    // The walkers' helper takes no layout number, so the course is laid separately.
    layCourse(steps, 7, 90.0f);
    diagonalWalkers(steps, PersonType::Pedestrian);
}

void BaseballPitchLevelLayer::setUpMascotChase(MissionSetUp& steps)
{
    // No layout number is given here, in keeping with a mission that is won at the mascot and not
    // at a finish gate.
    mascotChase(steps, PersonType::Pedestrian, 3);
}

void BaseballPitchLevelLayer::setUpFivePedestrians(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Pedestrian, 5, 5);
}

void BaseballPitchLevelLayer::setUpTenPedestrians(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Pedestrian, 10, 5);
}

void BaseballPitchLevelLayer::setUpFifteenPedestrians(MissionSetUp& steps)
{
    // The head count, 15, belongs with this mission's limit of 15 seconds.
    crowdToRunDown(steps, PersonType::Pedestrian, 15, 8);
}

void BaseballPitchLevelLayer::setUpTwentyPedestrians(MissionSetUp& steps)
{
    crowdToRunDown(steps, PersonType::Pedestrian, 20, 8);
}

void BaseballPitchLevelLayer::setUpFortyPedestrians(MissionSetUp& steps)
{
    // Twice the crowd of the mission before, and its limit doubles with it, from 20 to 40 seconds.
    crowdToRunDown(steps, PersonType::Pedestrian, 40, 8);
}

void BaseballPitchLevelLayer::setUpMascotsAndPedestrians(MissionSetUp& steps)
{
    // No head count is passed, unlike in the five set-ups above: the shared helper settles how
    // many people there are.
    mascotsToRunDown(steps, PersonType::Pedestrian, 8);
}
