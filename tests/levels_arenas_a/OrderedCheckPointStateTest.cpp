#include "levels/frame/OrderedCheckPointState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Boundary = 1;
constexpr int Finish = 4;
constexpr int CarBody = 1; // the car's own shapes carry the boundary's bit

// Drives the contacts of a sequence through the seven tests of the gate handler.
struct Course {
    OrderedCheckPointState state;
    std::vector<int> counted; // numbered gates counted, in order
    int finishes = 0;

    void touch(int category)
    {
        for (int k = 1; k <= OrderedCheckPointState::NumberedGates; ++k) {
            if (state.passGate(k, CarBody, category)) {
                counted.push_back(k);
            }
        }
        if (state.passFinish(CarBody, category, Finish)) {
            ++finishes;
        }
    }
};

struct Sequence {
    std::string name;
    std::vector<int> categories;
    std::vector<int> counted;
    int finishes;
    int stateAfter;
};

class OrderedGateSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(OrderedGateSequences, CountOnlyInOrder)
{
    const Sequence& sequence = GetParam();
    Course course;
    for (int category : sequence.categories) {
        course.touch(category);
    }
    EXPECT_EQ(sequence.counted, course.counted);
    EXPECT_EQ(sequence.finishes, course.finishes);
    EXPECT_EQ(sequence.stateAfter, course.state.currentCheckPointTag());
}

INSTANTIATE_TEST_SUITE_P(OrderedCheckPointState, OrderedGateSequences,
    ::testing::Values(
        Sequence{"InOrder", {1001, 1002, 1003, 1004, 1005, 1006, Finish}, {1, 2, 3, 4, 5, 6}, 1, 1006},
        Sequence{"ThreeBeforeTwoIsIgnored", {1001, 1003, 1002, 1003}, {1, 2, 3}, 0, 1003},
        Sequence{"AGateCountedAgainCountsNothing", {1001, 1001, 1002, 1002, 1001}, {1, 2}, 0, 1002},
        Sequence{"FinishBeforeSixDoesNothing", {Finish, 1001, 1002, 1003, 1004, 1005, Finish}, {1, 2, 3, 4, 5}, 0,
            1005},
        Sequence{"StartNeverCounts", {1000, 1000, 1001, 1000}, {1}, 0, 1001},
        Sequence{"SeveralContactsOfOneCrossingCountOnce", {1001, 1001, 1001}, {1}, 0, 1001},
        Sequence{"EveryFinishContactAfterSixCounts", {1001, 1002, 1003, 1004, 1005, 1006, Finish, Finish},
            {1, 2, 3, 4, 5, 6}, 2, 1006},
        // Whole values: the edge box (1) shares bit 0 with 1001, 1003 and 1005, and the
        // finish (4) bit 2 with 1004 to 1006; neither stands in for a gate.
        Sequence{"TheBoundaryIsNoGate", {Boundary, 1001, Boundary, Boundary}, {1}, 0, 1001},
        Sequence{"TheFinishIsNoNumberedGate", {1001, 1002, 1003, Finish, Finish}, {1, 2, 3}, 0, 1003},
        Sequence{"SharedBitsAreNoFinish", {1001, 1002, 1003, 1004, 1005, 1006, 1006, 1005, 1004}, {1, 2, 3, 4, 5, 6},
            0, 1006},
        Sequence{"AnotherCategoryWithTheSameBits", {1001 | 4, 1001 & ~1, 1001}, {1}, 0, 1001}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

TEST(OrderedCheckPointState, StartsAndRestartsWaitingForGateOne)
{
    OrderedCheckPointState state;
    const OrderedCheckPointState::Categories expected = {1000, 1001, 1002, 1003, 1004, 1005, 1006};
    EXPECT_EQ(expected, state.checkPointTags());
    EXPECT_EQ(1000, state.currentCheckPointTag());
    EXPECT_TRUE(state.passGate(1, CarBody, 1001));
    EXPECT_TRUE(state.passGate(2, 1002, CarBody)); // either shape may be the gate
    state.restart();
    EXPECT_EQ(1000, state.currentCheckPointTag());
    EXPECT_FALSE(state.passGate(2, CarBody, 1002));
    EXPECT_TRUE(state.passGate(1, CarBody, 1001));
}

TEST(OrderedCheckPointState, OneContactAdvancesAtMostOneGate)
{
    Course course;
    course.touch(1001);
    course.touch(1002);
    // The handler tests gate 3 right after gate 2 counted within the same contact; it
    // needs a contact with its own category.
    EXPECT_EQ((std::vector<int>{1, 2}), course.counted);
    EXPECT_FALSE(course.state.passGate(0, CarBody, 1000));
    EXPECT_FALSE(course.state.passGate(7, CarBody, 1007));
}

} // namespace
