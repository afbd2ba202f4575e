// The roundabout car park: the roundabout's sensors and its fifth-lap finish, the walkers.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Label.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/carparks/CarPark2LevelLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives the second car park's gates by simulated contacts and checks the roundabout's lap count,
// the opening of its finish and the places of its people. start creates the level, sets the lap
// callback and plays a stage; the pass helpers then touch gates by index. In the roundabout stage,
// gates 1 and 2 are the sensors and gate 3 is the finish, so passSensor1, passSensor2 and
// passFinish fit that stage alone. The level counts roundabout laps itself, while lapReports
// receives what the trial reports.
class CarPark2Test : public LevelTestBed {
protected:
    void start(GameType type, const std::string& stageCode)
    {
        level = dynamic_cast<CarPark2LevelLayer*>(createLevel(levelRow("CARPARK2"), type));
        ASSERT_NE(nullptr, level);
        level->setTimeTrialCallback([this](int done, int required) { lapReports.emplace_back(done, required); });
        playStage(*level, stageRow(stageCode));
    }

    // This stage has four gates, which the named pass helpers need.
    void startRoundabout() { start(GameType::TimeTrial, "CARPARK2_TimeTrial_S6"); }

    // at throws when the stage has no gate k, so a wrong index ends the test instead of reading
    // past the vector.
    CheckPointLayer* gate(std::size_t k) const { return level->checkPoints.at(k); }
    void pass(std::size_t k) { touch(*level, carShape(*level), gateShape(gate(k))); }
    void passSensor1() { pass(1); }
    void passSensor2() { pass(2); }
    void passFinish() { pass(3); }
    // Round once: sensor 2, then sensor 1.
    void lap()
    {
        // Sensor 2 has to come first: after the first count, sensor 1 counts only if sensor 2 was
        // passed since. In the other order the lap would be counted one round late.
        passSensor2();
        passSensor1();
    }


    CarPark2LevelLayer* level = nullptr;
    std::vector<std::pair<int, int>> lapReports;
};

TEST_F(CarPark2Test, TheSensorsSitAtTheirFixedPointsAndTheSecondIsHidden)
{
    startRoundabout();
    EXPECT_EQ(engine::Vec2(453.0f, 253.0f), gate(1)->getPosition());
    EXPECT_TRUE(gate(1)->isVisible());
    EXPECT_EQ(engine::Vec2(453.0f, 70.0f), gate(2)->getPosition());
    EXPECT_FALSE(gate(2)->isVisible());
    // The arrow starts on sensor 1, the first gate to be passed.
    EXPECT_EQ(gate(1), level->arrowTarget);
}

TEST_F(CarPark2Test, TheRoundaboutCourseIsDrawnOnTheLevel)
{
    startRoundabout();
    harness().stepSeconds(1.0f);
    EXPECT_GT(saveScreen("levels_carpark2_roundabout"), 10000);
}

TEST_F(CarPark2Test, SensorOneCountsALapOnlyAfterSensorTwo)
{
    startRoundabout();
    // The very first pass of sensor 1 counts at once, without sensor 2 before it, so the count is
    // 1 before a full round is driven.
    passSensor1();
    EXPECT_EQ(1, level->getRoundaboutLaps());
    EXPECT_EQ("Check Point", caption(*level));
    EXPECT_EQ(1, checkPointSounds());

    passSensor1(); // again without sensor 2: nothing
    EXPECT_EQ(1, level->getRoundaboutLaps());
    EXPECT_EQ(1, checkPointSounds());

    lap();
    EXPECT_EQ(2, level->getRoundaboutLaps());
    EXPECT_EQ(2, checkPointSounds());
}

TEST_F(CarPark2Test, TheFinishOpensAtTheFifthLapAndThenEndsTheTrial)
{
    startRoundabout();
    passFinish(); // closed: nothing
    EXPECT_TRUE(lapReports.empty());

    // Sensor 1 makes the count 1 and the loop's three laps raise it to 4, one short of opening the
    // finish.
    passSensor1();
    for (int i = 2; i <= 4; ++i) {
        lap();
    }
    EXPECT_FALSE(level->isFinishEnabled());
    passFinish();
    EXPECT_TRUE(lapReports.empty());

    // The fifth count opens the finish and moves the arrow from sensor 1 to it.
    lap();
    EXPECT_EQ(5, level->getRoundaboutLaps());
    EXPECT_TRUE(level->isFinishEnabled());
    EXPECT_EQ("Go to Finish Line", caption(*level));
    EXPECT_EQ(gate(3), level->arrowTarget);

    lap(); // a sixth lap is shown again; the finish stays open
    EXPECT_EQ("Check Point", caption(*level));
    EXPECT_EQ(gate(3), level->arrowTarget);

    passFinish();
    // The two touches while the finish was closed left nothing behind, so there is one report. It
    // reads (1, 1) even after six roundabout laps: those laps are not the trial's laps.
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(CarPark2Test, ARestartClearsTheRoundabout)
{
    startRoundabout();
    passSensor1();
    lap();
    level->reset();
    EXPECT_EQ(0, level->getRoundaboutLaps());
    EXPECT_FALSE(level->hasPassedFirstSensor());
    EXPECT_FALSE(level->isFinishEnabled());
    // Sensor 1 counts straight away again, which shows that the reset also brought back the rule
    // for the first pass.
    passSensor1();
    EXPECT_EQ(1, level->getRoundaboutLaps());
}

TEST_F(CarPark2Test, TheStartGateIsAMarkingAndThePointToPointFinishEndsTheTrial)
{
    start(GameType::TimeTrial, "CARPARK2_TimeTrial_S1");
    pass(0);
    EXPECT_TRUE(lapReports.empty());
    // In this stage gate 1 is the finish, not a sensor as in the roundabout stage.
    pass(1);
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(CarPark2Test, ThePedestriansWalkTheBottomAndTopLinesAndTheFourthStaysPut)
{
    start(GameType::TimeTrial, "CARPARK2_TimeTrial_S1");
    const std::vector<Person*> people = level->getPersonMapAsVector();
    ASSERT_EQ(4u, people.size());
    const float w = level->getSizeOfLevel().width;
    const float h = level->getSizeOfLevel().height;
    // Each walker stands at the start of its line, shifted back by (10, 10).
    EXPECT_EQ(engine::Vec2(-30.0f, 20.0f), people[0]->getPosition());
    // Adding the shift back gives a line start of (w + 20, h - 20), just beyond the right edge.
    // Walkers 1 and 2 share it.
    EXPECT_EQ(engine::Vec2(w + 10.0f, h - 30.0f), people[1]->getPosition()); // the top line wins
    EXPECT_EQ(engine::Vec2(w + 10.0f, h - 30.0f), people[2]->getPosition());
    EXPECT_EQ(0u, people[3]->getNumberOfRunningActions());
    EXPECT_LT(0u, people[0]->getNumberOfRunningActions());
}

TEST_F(CarPark2Test, SurvivalThreeStandsThreeGuardsOnEachOfFiveSpots)
{
    start(GameType::Survival, "CARPARK2_Survival_S3");
    const std::vector<Person*> guards = level->getPersonMapAsVector();
    ASSERT_EQ(15u, guards.size());
    for (int k = 0; k < 5; ++k) {
        // The guards are placed in rounds of five, so guards k, k + 5 and k + 10 share a spot.
        // Spot 0 is at height 30 and holds guards 0, 5 and 10; spot 4 is at 30 + 40 * 4 = 190.
        const engine::Vec2 spot = guards[static_cast<std::size_t>(k)]->getPosition();
        EXPECT_FLOAT_EQ(30.0f + 40.0f * static_cast<float>(k), spot.y);
        EXPECT_EQ(spot, guards[static_cast<std::size_t>(k + 5)]->getPosition());
        EXPECT_EQ(spot, guards[static_cast<std::size_t>(k + 10)]->getPosition());
    }
}

TEST_F(CarPark2Test, DemolitionSixSendsOnlyTheFirstTwentyAtTheCar)
{
    start(GameType::Demolition, "CARPARK2_Demolition_S6");
    const std::vector<Person*> people = level->getPersonMapAsVector();
    ASSERT_EQ(30u, people.size());
    // Person 19 is the last of the first twenty and person 20 the first of the other ten, so this
    // pair pins the border. The mission still counts all 30.
    EXPECT_LT(0u, people[19]->getNumberOfRunningActions());
    EXPECT_EQ(0u, people[20]->getNumberOfRunningActions());
    EXPECT_EQ(30, level->getStageRuleByCode("CARPARK2_Demolition_S6").numberOfPeople);
}

} // namespace
