// The two-gate course on a level built for the test: its gates in both directions, point to
// point and in lap mode.
#include "tests/levels/LevelTestBed.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"
#include "codes/CarPark3LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/MissionSetUp.h"
#include "levels/frame/TwoGateCourse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A level with the placements of the walker-row car park and four missions: point to point
// and laps, each normal and reversed.
class TwoGateLevel : public FramedLevelLayer, public CarPark3LevelCodes {
public:
    // The lap cases expect this figure back twice: as the level's number of laps and as the second
    // number of each lap report, such as (1, 3).
    static constexpr int Laps = 3;
    static constexpr float StartRotation = 90.0f;

    TwoGateLevel()
        : FramedLevelLayer(LevelFrameSettings())
    {
        // A constructor's body runs after its members are initialised, so the course declared
        // below already exists when its address is handed over.
        useLapCourse(&course);
    }

    // The four placements are a point and a rotation each, in the order first gate, second gate,
    // reversed first gate, reversed second gate. Mission 2 takes the last two: it starts at (675,
    // 45) turned by 180 and finishes at (126, 332), also turned by 180.
    TwoGateCourse course{*this,
        TwoGatePlacements{{{126.0f, 332.0f}, 0.0f}, {{675.0f, 45.0f}, 0.0f}, {{675.0f, 45.0f}, 180.0f},
            {{126.0f, 332.0f}, 180.0f}}};

protected:
    void createTimeTrialStageRules() override
    {
        using Mission = MissionRow<TwoGateLevel>;
        // Being static, the rows are built once, on the first call, and shared by later levels.
        // That works because they hold pointers to member functions and not to one particular
        // level.
        static const Mission missions[] = {
            {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", withPassRequirement("Within %d seconds"), 0, "1111",
                PassTest::WithinLimit, ContactHook::FinishLine, &TwoGateLevel::pointToPoint},
            {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", withPassRequirement("Within %d seconds"), 0, "1111",
                PassTest::WithinLimit, ContactHook::FinishLine, &TwoGateLevel::pointToPointReversed},
            {TimeTrialStage11Code, "Mission 11 - Complete Laps", withPassRequirement("Within %d seconds"), 0, "1111",
                PassTest::WithinLimit, ContactHook::LapGates, &TwoGateLevel::laps},
            {TimeTrialStage12Code, "Mission 12 - Complete Laps", withPassRequirement("Within %d seconds"), 0, "1111",
                PassTest::WithinLimit, ContactHook::LapGates, &TwoGateLevel::lapsReversed},
        };
        addMissions(missions);
    }

private:
    void pointToPoint(MissionSetUp& steps) { course.layPointToPointGates(steps, false, StartRotation); }
    void pointToPointReversed(MissionSetUp& steps) { course.layPointToPointGates(steps, true, StartRotation); }
    void laps(MissionSetUp& steps)
    {
        // Only the lap missions call beginLaps. The point to point ones go without it, and their
        // cases expect a lap count of 1.
        course.beginLaps(steps, Laps);
        course.layLapGates(steps, false, StartRotation);
    }
    void lapsReversed(MissionSetUp& steps)
    {
        course.beginLaps(steps, Laps);
        course.layLapGates(steps, true, StartRotation);
    }
};

class TwoGateCourseTest : public LevelTestBed {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before its scene and its level and car rows are asked
        // for.
        LevelTestBed::SetUp();
        level = createFramedLevel<TwoGateLevel>(scene()->getPhysicsWorld(), engine::Color4B(0, 0, 0, 255),
            engine::Director::getInstance()->getVisibleSize(), GameType::TimeTrial, levelRow("CARPARK3"), carRow());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // level without a null check.
        ASSERT_NE(nullptr, level);
        addLevel(level);
        // Each report is kept as a pair (done, required) in order of arrival, so tests can check
        // both how many came and what the last one said.
        level->setTimeTrialCallback([this](int done, int required) { lapReports.emplace_back(done, required); });
    }

    // Sets up one of the four missions from a stage filled in by hand. The code alone selects the
    // mission; the id and the requirement of 60 are the same for all.
    void play(const char* code)
    {
        Stage stage;
        stage.SetId(1);
        stage.SetCode(code);
        stage.SetPassRequirement(60);
        playStage(*level, stage);
    }

    // Index 0 is the gate the car starts on and index 1 the other one, in both kinds of course. An
    // index with no gate throws instead of reading past the end.
    CheckPointLayer* gate(std::size_t k) const { return level->checkPoints.at(k); }

    // The car drives through gate k, its body touching it with `contacts` shapes at once.
    void cross(std::size_t k, int contacts = 1)
    {
        // Repeating the touch with the same pair of shapes stands in for several shapes of one
        // body arriving together, which must count as a single crossing.
        for (int i = 0; i < contacts; ++i) {
            touch(*level, carShape(*level), gateShape(gate(k)));
        }
    }


    TwoGateLevel* level = nullptr;
    std::vector<std::pair<int, int>> lapReports;
};

// What one mission should lay. The "first" fields describe gate 0, whose point is also where the
// car must stand; the "second" ones describe gate 1.
struct CourseCase {
    const char* code;
    const char* firstText;
    // Category 4 goes with the gate that ends a run or a lap, and 2 with the other. Gate 0 is
    // therefore 2 as "start" but 4 as "start/finish".
    int firstCategory;
    engine::Vec2 firstPoint;
    float firstRotation;
    const char* secondText;
    int secondCategory;
    engine::Vec2 secondPoint;
    float secondRotation;
    int laps;
};

class TwoGateCourseLayout : public TwoGateCourseTest, public testing::WithParamInterface<CourseCase> {
};

TEST_P(TwoGateCourseLayout, LaysTwoGatesAndStartsTheCarOnTheFirst)
{
    const CourseCase& c = GetParam();
    play(c.code);
    // This has to be fatal, because the checks below reach for gates 0 and 1.
    ASSERT_EQ(2u, level->checkPoints.size());
    EXPECT_EQ(c.firstText, gate(0)->getCaption()->getString());
    EXPECT_EQ(c.firstCategory, gate(0)->getCategoryBitmask());
    EXPECT_EQ(c.firstPoint, gate(0)->getPosition());
    EXPECT_FLOAT_EQ(c.firstRotation, gate(0)->getRotation());
    EXPECT_EQ(c.secondText, gate(1)->getCaption()->getString());
    EXPECT_EQ(c.secondCategory, gate(1)->getCategoryBitmask());
    EXPECT_EQ(c.secondPoint, gate(1)->getPosition());
    EXPECT_FLOAT_EQ(c.secondRotation, gate(1)->getRotation());
    EXPECT_EQ(engine::Vec2(0.5f, 0.5f), gate(0)->getAnchorPoint());
    // The car already stands on the first gate, so the arrow must lead to the second.
    EXPECT_EQ(gate(1), level->arrowTarget);
    EXPECT_EQ(c.firstPoint, level->car->getPosition());
    EXPECT_EQ(c.laps, level->getNumberOfLapsInTimeTrialMode());
}

INSTANTIATE_TEST_SUITE_P(BothKindsBothWays, TwoGateCourseLayout,
    testing::Values(
        CourseCase{"CARPARK3_TimeTrial_S1", "start", 2, {126, 332}, 0, "finish", 4, {675, 45}, 0, 1},
        CourseCase{"CARPARK3_TimeTrial_S2", "start", 2, {675, 45}, 180, "finish", 4, {126, 332}, 180, 1},
        CourseCase{"CARPARK3_TimeTrial_S11", "start/finish", 4, {126, 332}, 0, "halfway", 2, {675, 45}, 0, 3},
        CourseCase{"CARPARK3_TimeTrial_S12", "start/finish", 4, {675, 45}, 180, "halfway", 2, {126, 332}, 180, 3}));

TEST_F(TwoGateCourseTest, PointToPointEndsAtTheFinishAndIgnoresTheStart)
{
    // The reversed mission is used, so gate 1 is the finish at (126, 332). Crossing gate 0 reports
    // nothing, and crossing gate 1 reports one lap done of one.
    play("CARPARK3_TimeTrial_S2");
    cross(0);
    EXPECT_TRUE(lapReports.empty());
    cross(1);
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(TwoGateCourseTest, ALapIsHalfwayThenStartFinishAndCountsOncePerCrossing)
{
    play("CARPARK3_TimeTrial_S11");
    // The set-up counts the car as having passed start/finish, which is what lets the first
    // halfway crossing count.
    EXPECT_TRUE(level->course.hasPassedStartFinish());

    cross(1, 3); // halfway, a car body of three shapes
    EXPECT_EQ("Check Point", caption(*level));
    EXPECT_EQ(gate(0), level->arrowTarget);
    cross(0, 3); // start/finish
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 3), lapReports[0]);
    EXPECT_EQ(gate(1), level->arrowTarget);
    EXPECT_EQ(1, level->lapsDone);
    // Six contacts were made in all, three at each gate, yet only the first at each gate sounds.
    EXPECT_EQ(2, checkPointSounds());
}

TEST_F(TwoGateCourseTest, RepeatedGatesCountNothingAndTheThirdLapEndsTheTrial)
{
    play("CARPARK3_TimeTrial_S12");
    // No halfway crossing has come before these two, so neither completes a lap.
    cross(0);
    cross(0);
    EXPECT_TRUE(lapReports.empty());
    // Each round touches halfway twice and start/finish once and must add exactly one report.
    // Three rounds give (1, 3), (2, 3) and (3, 3).
    for (int lap = 1; lap <= 3; ++lap) {
        cross(1);
        cross(1);
        cross(0);
    }
    ASSERT_EQ(3u, lapReports.size());
    EXPECT_EQ(std::make_pair(3, 3), lapReports.back());
}

TEST_F(TwoGateCourseTest, AResetStopsTheCourseBeforeTheSetUpStartsItAgain)
{
    play("CARPARK3_TimeTrial_S11");
    // Halfway is passed before the reset, so the flag has something to lose.
    cross(1);
    EXPECT_TRUE(level->course.hasPassedHalfway());
    level->reset();
    EXPECT_FALSE(level->course.hasPassedHalfway());
    EXPECT_TRUE(level->course.hasPassedStartFinish());
    EXPECT_EQ(0, level->lapsDone);
    // Had the halfway flag outlived the reset, this crossing would complete a lap and add a
    // report.
    cross(0);
    EXPECT_TRUE(lapReports.empty());
}

} // namespace
