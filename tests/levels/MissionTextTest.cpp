/*
 * Pins how a mission's description is made from its text and pass requirement, how that
 * requirement becomes an int, and how a four-digit string becomes the mission's flags.
 */
#include "levels/frame/MissionFlags.h"
#include "levels/frame/MissionText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MissionText, FillsThePassRequirementTruncated)
{
    // The fraction is dropped, not rounded: 45.9 gives 45.
    EXPECT_EQ("Hit everyone within 45 seconds", describeMission(withPassRequirement("Hit everyone within %d seconds"), 45.9));
    EXPECT_EQ("Last a minimum of 0 seconds", describeMission(withPassRequirement("Last a minimum of %d seconds"), 0.0));
}

TEST(MissionText, FormatsWithoutArgumentsOrKeepsTheLiteral)
{
    EXPECT_EQ("Pass finish line after doing a burnout", describeMission(withoutArguments("Pass finish line after doing a burnout"), 12));
    EXPECT_EQ("100% sure", describeMission(withoutArguments("100%% sure"), 12));
    // A literal keeps its "%d" for the player to see.
    EXPECT_EQ("Within %d seconds", describeMission(literalText("Within %d seconds"), 12));
}

TEST(MissionText, ADamagedRequirementCannotMakeTheConversionUndefined)
{
    // Casting NaN or an out-of-range double straight to int is undefined, so NaN must give 0 and
    // huge values the nearest end of the range.
    EXPECT_EQ(0, passRequirementAsInt(std::nan("")));
    EXPECT_EQ(2147483647, passRequirementAsInt(1e20));
    EXPECT_EQ(-2147483647 - 1, passRequirementAsInt(-1e20));
    EXPECT_EQ(-3, passRequirementAsInt(-3.7));
}

TEST(MissionFlags, ReadsTheFourDigitsInTableOrder)
{
    // Being constexpr, the digits are parsed while compiling.
    constexpr MissionFlags flags("1011");
    EXPECT_TRUE(flags.canHitObstacles);
    EXPECT_FALSE(flags.canHitPeople);
    EXPECT_TRUE(flags.canTouchBoundary);
    EXPECT_TRUE(flags.peopleIgnoreBoundary);

    constexpr MissionFlags demolition("1110");
    EXPECT_TRUE(demolition.canHitPeople);
    EXPECT_FALSE(demolition.peopleIgnoreBoundary);
}
