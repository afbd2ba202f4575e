/*
 * Checks the rule that decides whether an attempt passes its mission, as a table of cases run
 * through one parameterised test. Each case holds a kind of pass test, a requirement, an attempt
 * and the expected answer. The attempt is turned into a GamePlay, and missionPassed gets that
 * together with the requirement and the heading at the finish. A separate test at the end covers
 * requirements that do not fit an int.
 */
#include "levels/frame/PassTest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include <string>
#include <vector>

using QuindleStudios::Vellum2d::Client::Model::GamePlay;

namespace {

// One attempt: the counters a pass test reads, and the heading at the finish.
struct Attempt {
    // The defaults describe an attempt with no time, no hits and no touches, so a case states just
    // what differs from that.
    double seconds = 0.0;
    int donuts = 0;
    int burnouts = 0;
    int peopleHit = 0;
    int crashes = 0;
    int carTouched = 0;
    int wheelTouched = 0;
    // Kept apart from the counters because missionPassed takes the heading as an argument of its
    // own. Other stands for no clear heading and fails the side-first test.
    DirectionCarIsFacing atFinish = DirectionCarIsFacing::Other;

    // Copies the counters into the type the rule reads. The heading is not among them, so a caller
    // has to pass atFinish as well.
    GamePlay play() const
    {
        GamePlay p;
        p.TimePlayed = seconds;
        p.NumberOfDonuts = donuts;
        p.NumberOfBurnOuts = burnouts;
        p.NumberOfPeopleHit = peopleHit;
        p.NumberOfObstacleCrashes = crashes;
        p.NumberOfTimesCarTouched = carTouched;
        p.NumberOfTimesSteeringWheelTouched = wheelTouched;
        return p;
    }
};

// An otherwise untouched attempt of the given length, the starting point for the cases in the
// table.
Attempt secs(double s)
{
    Attempt a;
    a.seconds = s;
    return a;
}

// Takes the attempt by value, changes the copy and returns it, so a case fits in one expression:
// with(secs(5), ...) setting donuts to 2 gives 5 seconds and 2 donuts. The change is a plain
// function pointer, so the lambda passed in cannot capture anything.
Attempt with(Attempt a, void (*change)(Attempt&))
{
    change(a);
    return a;
}

struct Case {
    const char* name;
    PassTest test;
    // A double, as the rule takes it. Its whole part is what counts: 45.9 acts as 45.
    double passRequirement;
    Attempt attempt;
    bool passes;
};

using D = DirectionCarIsFacing;

// Limits are tested on both sides. WithinLimit includes the limit, so 30.0 passes against 30 and
// 30.01 fails, while UnderLimitNobodyHit already fails at 30.0. Against 45.9 a time of 45.5 fails,
// because the requirement is cut to 45 first; in the same way 5 donuts are enough for 5.7. Tests
// that ignore time get a time far beyond the requirement, such as one burnout at 300 seconds
// against 5. At the finish, Left counts as rear first, Right as front first, and Up or Down as
// side first.
const std::vector<Case> Cases = {
    {"always passes a bad attempt", PassTest::Always, 10, with(secs(99), [](Attempt& a) { a.peopleHit = 3; }), true},

    {"within limit at the limit", PassTest::WithinLimit, 30, secs(30.0), true},
    {"within limit just over", PassTest::WithinLimit, 30, secs(30.01), false},
    {"within limit truncates the requirement", PassTest::WithinLimit, 45.9, secs(45.0), true},
    {"within limit past the truncated requirement", PassTest::WithinLimit, 45.9, secs(45.5), false},

    {"under limit is strict", PassTest::UnderLimitNobodyHit, 30, secs(30.0), false},
    {"under limit, nobody hit", PassTest::UnderLimitNobodyHit, 30, secs(29.9), true},
    {"under limit, somebody hit", PassTest::UnderLimitNobodyHit, 30, with(secs(10), [](Attempt& a) { a.peopleHit = 1; }), false},

    {"lasted the limit", PassTest::LastedLimit, 60, secs(60.0), true},
    {"gave up before the limit", PassTest::LastedLimit, 60, secs(59.9), false},

    {"donuts reach the limit", PassTest::DonutsAtLeastLimit, 5.7, with(secs(100), [](Attempt& a) { a.donuts = 5; }), true},
    {"donuts short of the limit", PassTest::DonutsAtLeastLimit, 6, with(secs(1), [](Attempt& a) { a.donuts = 5; }), false},

    {"nobody hit at any time", PassTest::NobodyHit, 5, secs(500), true},
    {"somebody hit", PassTest::NobodyHit, 5, with(secs(1), [](Attempt& a) { a.peopleHit = 1; }), false},
    {"no crash", PassTest::NoCrash, 5, secs(500), true},
    {"a crash", PassTest::NoCrash, 5, with(secs(1), [](Attempt& a) { a.crashes = 1; }), false},
    {"nobody hit and no crash", PassTest::NobodyHitNoCrash, 5, secs(50), true},
    {"a crash though nobody hit", PassTest::NobodyHitNoCrash, 5, with(secs(1), [](Attempt& a) { a.crashes = 2; }), false},

    {"finger only, the car never dragged", PassTest::FingerOnly, 5, secs(9), true},
    {"finger only, the wheel touched", PassTest::FingerOnly, 5, with(secs(1), [](Attempt& a) { a.wheelTouched = 1; }), false},
    {"drag only", PassTest::DragOnly, 5, with(secs(90), [](Attempt& a) { a.carTouched = 2; }), true},
    {"drag only, never dragged", PassTest::DragOnly, 5, secs(1), false},
    {"drag only, both controls", PassTest::DragOnly, 5, with(secs(1), [](Attempt& a) { a.carTouched = 1; a.wheelTouched = 1; }), false},
    {"wheel only", PassTest::WheelOnly, 5, with(secs(90), [](Attempt& a) { a.wheelTouched = 1; }), true},
    {"wheel only, both controls", PassTest::WheelOnly, 5, with(secs(1), [](Attempt& a) { a.carTouched = 1; a.wheelTouched = 3; }), false},

    {"one burnout at any time", PassTest::OneBurnout, 5, with(secs(300), [](Attempt& a) { a.burnouts = 1; }), true},
    {"no burnout", PassTest::OneBurnout, 5, secs(1), false},
    {"one donut at any time", PassTest::OneDonut, 5, with(secs(300), [](Attempt& a) { a.donuts = 1; }), true},
    {"no donut", PassTest::OneDonut, 5, secs(1), false},

    {"within limit, nobody hit", PassTest::WithinLimitNobodyHit, 20, secs(20), true},
    {"within limit, somebody hit", PassTest::WithinLimitNobodyHit, 20, with(secs(5), [](Attempt& a) { a.peopleHit = 1; }), false},
    {"within limit, no crash", PassTest::WithinLimitNoCrash, 20, secs(19), true},
    {"within limit, a crash", PassTest::WithinLimitNoCrash, 20, with(secs(5), [](Attempt& a) { a.crashes = 1; }), false},
    {"within limit, finger only", PassTest::WithinLimitFingerOnly, 20, with(secs(5), [](Attempt& a) { a.carTouched = 4; }), true},
    {"within limit, the wheel touched", PassTest::WithinLimitFingerOnly, 20, with(secs(5), [](Attempt& a) { a.wheelTouched = 1; }), false},
    {"within limit, 2 donuts", PassTest::WithinLimitTwoDonuts, 20, with(secs(5), [](Attempt& a) { a.donuts = 2; }), true},
    {"within limit, 1 donut", PassTest::WithinLimitTwoDonuts, 20, with(secs(5), [](Attempt& a) { a.donuts = 1; }), false},
    {"2 donuts and a burnout", PassTest::WithinLimitTwoDonutsOneBurnout, 20, with(secs(5), [](Attempt& a) { a.donuts = 2; a.burnouts = 1; }), true},
    {"2 donuts, no burnout", PassTest::WithinLimitTwoDonutsOneBurnout, 20, with(secs(5), [](Attempt& a) { a.donuts = 2; }), false},
    {"2 donuts, nobody hit", PassTest::WithinLimitTwoDonutsNobodyHit, 20, with(secs(5), [](Attempt& a) { a.donuts = 3; }), true},
    {"2 donuts, somebody hit", PassTest::WithinLimitTwoDonutsNobodyHit, 20, with(secs(5), [](Attempt& a) { a.donuts = 2; a.peopleHit = 1; }), false},
    {"5 burnouts", PassTest::WithinLimitFiveBurnouts, 20, with(secs(5), [](Attempt& a) { a.burnouts = 5; }), true},
    {"4 burnouts", PassTest::WithinLimitFiveBurnouts, 20, with(secs(5), [](Attempt& a) { a.burnouts = 4; }), false},
    {"5 burnouts too late", PassTest::WithinLimitFiveBurnouts, 20, with(secs(21), [](Attempt& a) { a.burnouts = 5; }), false},

    {"rear first: facing left", PassTest::WithinLimitRearFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Left; }), true},
    {"rear first: facing right", PassTest::WithinLimitRearFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Right; }), false},
    {"rear first, somebody hit", PassTest::WithinLimitRearFirstNobodyHit, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Left; a.peopleHit = 1; }), false},
    {"rear first, nobody hit", PassTest::WithinLimitRearFirstNobodyHit, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Left; }), true},
    {"side first: facing up", PassTest::WithinLimitSideFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Up; }), true},
    {"side first: facing down", PassTest::WithinLimitSideFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Down; }), true},
    {"side first: facing right", PassTest::WithinLimitSideFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Right; }), false},
    {"side first: no clear heading", PassTest::WithinLimitSideFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Other; }), false},
    {"side first, nobody hit", PassTest::WithinLimitSideFirstNobodyHit, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Down; }), true},
    {"side first, somebody hit", PassTest::WithinLimitSideFirstNobodyHit, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Up; a.peopleHit = 2; }), false},
    {"front first: facing right", PassTest::WithinLimitFrontFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Right; }), true},
    {"front first: facing left", PassTest::WithinLimitFrontFirst, 20, with(secs(5), [](Attempt& a) { a.atFinish = D::Left; }), false},
    {"front first, too late", PassTest::WithinLimitFrontFirst, 20, with(secs(25), [](Attempt& a) { a.atFinish = D::Right; }), false},
};

// Gives each row of the table a test of its own, so one failing row does not hide the others.
class PassTestCase : public testing::TestWithParam<Case> {
};

TEST_P(PassTestCase, DecidesFromTheAttemptsCounters)
{
    const Case& c = GetParam();
    // The row's name is printed on failure, since the expected and actual values are bare
    // booleans.
    EXPECT_EQ(c.passes, missionPassed(c.test, c.attempt.play(), c.passRequirement, c.attempt.atFinish)) << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique.
// Other characters become underscores, so "2 donuts, no burnout" turns into
// "2_donuts__no_burnout". Two rows whose names differ only in punctuation or spaces would
// therefore clash.
INSTANTIATE_TEST_SUITE_P(EveryKind, PassTestCase, testing::ValuesIn(Cases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        // The cast matters because isalnum is undefined for a negative char other than EOF.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
});

TEST(PassTestRequirement, ADamagedRequirementReadsAsAnEndOfTheRange)
{
    GamePlay play;
    // A billion seconds lies between the two values the damaged requirements turn into. 1e300 is
    // held at 2147483647, which is more than 1e9, so the attempt passes; NaN becomes 0, so the
    // same attempt is too late.
    play.TimePlayed = 1e9;
    EXPECT_TRUE(missionPassed(PassTest::WithinLimit, play, 1e300, D::Other));
    EXPECT_FALSE(missionPassed(PassTest::WithinLimit, play, std::nan(""), D::Other));
}

} // namespace
