/*
 * Feeds sequences of gate contacts straight into TwoGateLapState, without a level or physics. Most
 * tests go through a small counter that adds up what each contact returned, so a sequence can be
 * judged by its totals. The state has to be put on start/finish, or cross that gate once, before a
 * halfway crossing counts.
 */
#include "levels/frame/TwoGateLapState.h"

#include <gtest/gtest.h>

namespace {

// The state is told both gate categories on every call to cross.
constexpr int StartFinish = 4;
constexpr int Halfway = 2;
constexpr int CarBody = 1; // any category of the car's own shapes

struct Laps {
    TwoGateLapState state;
    int laps = 0;
    int halfways = 0;

    // Sends the contacts one by one and adds up the flags each returns, so a crossing counted
    // twice shows up as 2.
    void cross(int gate, int contacts = 1)
    {
        for (int i = 0; i < contacts; ++i) {
            const auto crossing = state.cross(CarBody, gate, StartFinish, Halfway);
            laps += crossing.lapCounted ? 1 : 0;
            halfways += crossing.halfwayPassed ? 1 : 0;
        }
    }
};

TEST(TwoGateLapState, ALapIsHalfwayThenStartFinish)
{
    Laps course;
    course.state.standOnStartFinish();
    course.cross(Halfway);
    EXPECT_EQ(1, course.halfways);
    EXPECT_EQ(0, course.laps);
    course.cross(StartFinish);
    EXPECT_EQ(1, course.laps);
    EXPECT_TRUE(course.state.hasPassedStartFinish());
    EXPECT_FALSE(course.state.hasPassedHalfway());
}

TEST(TwoGateLapState, SeveralContactsOfOneCrossingCountOnce)
{
    Laps course;
    course.state.standOnStartFinish();
    course.cross(Halfway, 3);
    course.cross(StartFinish, 3);
    EXPECT_EQ(1, course.halfways);
    EXPECT_EQ(1, course.laps);
}

TEST(TwoGateLapState, RepeatedGatesWithoutTheOtherCountNothing)
{
    Laps course;
    course.state.standOnStartFinish();
    course.cross(StartFinish);
    course.cross(StartFinish);
    EXPECT_EQ(0, course.laps);
    course.cross(Halfway);
    course.cross(Halfway);
    EXPECT_EQ(1, course.halfways);
}

TEST(TwoGateLapState, WithoutALapSetUpTheHalfwayGateWaitsForStartFinish)
{
    Laps course;
    course.cross(Halfway);
    EXPECT_EQ(0, course.halfways);
    // This sets the start/finish flag, which is why the same halfway contact counts next time.
    course.cross(StartFinish); // no lap, but the course is running now
    EXPECT_EQ(0, course.laps);
    course.cross(Halfway);
    EXPECT_EQ(1, course.halfways);
}

TEST(TwoGateLapState, EitherShapeMayBeTheGateAndOtherShapesChangeNothing)
{
    TwoGateLapState state;
    state.standOnStartFinish();
    EXPECT_TRUE(state.cross(Halfway, CarBody, StartFinish, Halfway).halfwayPassed);
    // The match is on the whole value: 6 is 4 + 2, so a bit test would take it for a gate.
    EXPECT_FALSE(state.cross(CarBody, 6, StartFinish, Halfway).lapCounted); // 6 holds both bits, but is neither gate
    EXPECT_TRUE(state.cross(StartFinish, CarBody, StartFinish, Halfway).lapCounted);
}

TEST(TwoGateLapState, RestartClearsBothFlags)
{
    TwoGateLapState state;
    state.standOnStartFinish();
    // Passing halfway first gives restart a flag to clear.
    state.cross(CarBody, Halfway, StartFinish, Halfway);
    state.restart();
    EXPECT_FALSE(state.hasPassedHalfway());
    EXPECT_FALSE(state.hasPassedStartFinish());
}

} // namespace
