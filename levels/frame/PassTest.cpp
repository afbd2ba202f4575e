/*
 * Decides whether an attempt meets its mission. missionPassed reduces the pass requirement to a
 * whole limit, bundles it with the play record and the finish heading in an Attempt, and evaluates
 * the one expression that belongs to the given PassTest. No state is kept between calls, so the
 * result depends on the arguments alone.
 */
#include "levels/frame/PassTest.h"

#include "levels/frame/MissionText.h"

using QuindleStudios::Vellum2d::Client::Model::GamePlay;

namespace {

// The conditions the pass tests combine.
struct Attempt {
    // Held by reference, which is enough because an Attempt lives only for one missionPassed call.
    const GamePlay& play;
    int limit;
    DirectionCarIsFacing atFinish;

    // Inclusive: with a limit of 30, exactly 30.0 seconds passes and 30.01 does not.
    bool withinLimit() const { return play.TimePlayed <= static_cast<double>(limit); }
    bool nobodyHit() const { return play.NumberOfPeopleHit == 0; }
    bool noCrash() const { return play.NumberOfObstacleCrashes == 0; }
    bool wheelNeverTouched() const { return play.NumberOfTimesSteeringWheelTouched == 0; }
    bool donuts(int n) const { return play.NumberOfDonuts >= n; }
    bool burnouts(int n) const { return play.NumberOfBurnOuts >= n; }
    // The three heading tests use separate directions, so at most one of them holds for an
    // attempt.
    bool rearFirst() const { return atFinish == DirectionCarIsFacing::Left; }
    bool sideFirst() const { return atFinish == DirectionCarIsFacing::Up || atFinish == DirectionCarIsFacing::Down; }
    bool frontFirst() const { return atFinish == DirectionCarIsFacing::Right; }
};

} // namespace

bool missionPassed(PassTest test, const GamePlay& play, double passRequirement, DirectionCarIsFacing directionAtFinish)
{
    // Truncation comes before any comparison: a requirement of 30.9 gives a limit of 30, so 30.5
    // seconds already fails WithinLimit.
    const Attempt a{play, passRequirementAsInt(passRequirement), directionAtFinish};
    const double limit = static_cast<double>(a.limit);
    switch (test) {
    case PassTest::Always: return true;
    case PassTest::WithinLimit: return a.withinLimit();
    // Strict, unlike withinLimit: a time exactly on the limit fails here but passes LastedLimit.
    case PassTest::UnderLimitNobodyHit: return play.TimePlayed < limit && a.nobodyHit();
    case PassTest::LastedLimit: return play.TimePlayed >= limit;
    case PassTest::DonutsAtLeastLimit: return a.donuts(a.limit);
    case PassTest::NobodyHit: return a.nobodyHit();
    case PassTest::NoCrash: return a.noCrash();
    case PassTest::NobodyHitNoCrash: return a.nobodyHit() && a.noCrash();
    case PassTest::FingerOnly: return a.wheelNeverTouched();
    // Needs a real drag, whereas FingerOnly also passes an attempt in which neither the car nor
    // the wheel was touched.
    case PassTest::DragOnly: return play.NumberOfTimesCarTouched >= 1 && a.wheelNeverTouched();
    case PassTest::WheelOnly: return play.NumberOfTimesCarTouched == 0 && play.NumberOfTimesSteeringWheelTouched >= 1;
    case PassTest::OneBurnout: return a.burnouts(1);
    case PassTest::OneDonut: return a.donuts(1);
    case PassTest::WithinLimitNobodyHit: return a.withinLimit() && a.nobodyHit();
    case PassTest::WithinLimitNoCrash: return a.withinLimit() && a.noCrash();
    case PassTest::WithinLimitFingerOnly: return a.withinLimit() && a.wheelNeverTouched();
    case PassTest::WithinLimitTwoDonuts: return a.withinLimit() && a.donuts(2);
    case PassTest::WithinLimitTwoDonutsOneBurnout: return a.withinLimit() && a.donuts(2) && a.burnouts(1);
    case PassTest::WithinLimitTwoDonutsNobodyHit: return a.withinLimit() && a.donuts(2) && a.nobodyHit();
    case PassTest::WithinLimitFiveBurnouts: return a.withinLimit() && a.burnouts(5);
    case PassTest::WithinLimitRearFirst: return a.withinLimit() && a.rearFirst();
    case PassTest::WithinLimitRearFirstNobodyHit: return a.withinLimit() && a.rearFirst() && a.nobodyHit();
    case PassTest::WithinLimitSideFirst: return a.withinLimit() && a.sideFirst();
    case PassTest::WithinLimitSideFirstNobodyHit: return a.withinLimit() && a.sideFirst() && a.nobodyHit();
    case PassTest::WithinLimitFrontFirst: return a.withinLimit() && a.frontFirst();
    }
    // Each enumerator returns above, so only a value outside the enum gets here, and it fails the
    // mission. Leaving out a default case lets compilers warn when a new enumerator is not
    // handled.
    return false;
}
