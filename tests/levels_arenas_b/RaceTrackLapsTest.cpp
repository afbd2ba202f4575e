// Race track 1 driven with a finger on the car: three laps through the two gates, round the
// track one way on the normal grid and the other way on the reverse grid; and the ring of
// spectators the races are watched by.
#include "tests/levels/LevelTestBed.h"

#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "levels/arenas/RaceTrack1LevelLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;

class RaceTrack1Laps : public LevelTestBed {
protected:
    void start(const std::string& stageCode)
    {
        level = dynamic_cast<RaceTrack1LevelLayer*>(createLevel(levelRow("RT1"), GameType::TimeTrial));
        ASSERT_NE(nullptr, level);
        level->setTimeTrialCallback([this](int done, int required) { lapReports.emplace_back(done, required); });
        playStage(*level, stageRow(stageCode));
        harness().step();
        level->setCurrentGameState(GameState::Playing);
    }

    engine::Vec2 onScreen(const engine::Vec2& point) const { return level->background->convertToWorldSpace(point); }

    // One finger on the car, led through the points of the track a few pixels a frame.
    void drive(const std::vector<engine::Vec2>& points)
    {
        engine::Vec2 finger = level->car->getPosition();
        harness().touchBegan(onScreen(finger));
        harness().step();
        for (const engine::Vec2& point : points) {
            while (finger.distance(point) > 0.5f) {
                const engine::Vec2 towards = point - finger;
                const float stride = std::min(4.0f, towards.length());
                finger = finger + towards.getNormalized() * stride;
                harness().touchMoved(onScreen(finger));
                harness().step();
            }
            harness().stepFrames(20);
        }
        harness().touchEnded(onScreen(finger));
        harness().step();
    }

    RaceTrack1LevelLayer* level = nullptr;
    std::vector<std::pair<int, int>> lapReports;
};

// The two lanes of the track run along x at y 50 and y 170; both gates stand at x 240.
const engine::Vec2 BottomLeft(110.0f, 50.0f);
const engine::Vec2 TopLeft(110.0f, 170.0f);
const engine::Vec2 TopRight(370.0f, 170.0f);
const engine::Vec2 BottomRight(370.0f, 50.0f);

TEST_F(RaceTrack1Laps, ThreeLapsAnticlockwiseEndTheRace)
{
    start("RT1_S1");
    EXPECT_TRUE(level->hasPassedStartFinish());
    for (int lap = 1; lap <= 3; ++lap) {
        // From the start/finish gate left, up, across the halfway gate, down and back over the line.
        drive({BottomLeft, TopLeft, TopRight, BottomRight, BottomLeft});
        EXPECT_EQ(lap, level->lapsDone) << "lap " << lap;
    }
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(expected, lapReports);
}

TEST_F(RaceTrack1Laps, ThreeLapsClockwiseOnTheReverseGridEndTheRace)
{
    start("RT1_S2");
    EXPECT_EQ(engine::Vec2(240.0f, 170.0f), level->car->getPosition());
    for (int lap = 1; lap <= 3; ++lap) {
        // From the start/finish gate on the top lane right, down, across the halfway gate on
        // the bottom lane, up and back over the line.
        drive({TopRight, BottomRight, BottomLeft, TopLeft, TopRight});
        EXPECT_EQ(lap, level->lapsDone) << "lap " << lap;
    }
    ASSERT_EQ(3u, lapReports.size());
    EXPECT_EQ(std::make_pair(3, 3), lapReports.back());
}

TEST_F(RaceTrack1Laps, DrivingBackOverTheLineBeforeHalfwayCountsNothing)
{
    start("RT1_S1");
    drive({BottomLeft, BottomRight, BottomLeft});
    EXPECT_EQ(0, level->lapsDone);
    EXPECT_TRUE(lapReports.empty());
}

TEST_F(RaceTrack1Laps, TheSpectatorsLineTheFourEdgesAndWatchTheCar)
{
    start("RT1_S4");
    const std::vector<Person*> people = level->getPersonMapAsVector();
    ASSERT_EQ(100u, people.size());
    const engine::Size size = level->getSizeOfLevel();
    const float up = size.height / 25.0f;
    const float across = size.width / 25.0f;
    const std::vector<std::pair<int, engine::Vec2>> places = {
        {0, {5.0f, 0.0f}},
        {24, {5.0f, 24.0f * up}},
        {25, {size.width - 5.0f, 0.0f}},
        {49, {size.width - 5.0f, 24.0f * up}},
        {50, {0.0f, 0.0f}},
        {74, {24.0f * across, 0.0f}},
        {75, {0.0f, size.height - 5.0f}},
        {99, {24.0f * across, size.height - 5.0f}},
    };
    for (const auto& [k, place] : places) {
        EXPECT_EQ(place, people[static_cast<std::size_t>(k)]->getPosition()) << "person " << k;
        EXPECT_EQ(std::to_string(k), people[static_cast<std::size_t>(k)]->getName());
        EXPECT_GT(people[static_cast<std::size_t>(k)]->getNumberOfRunningActions(), 0u) << "person " << k;
    }
}

} // namespace
