// The code texts that tie the database rows to the level classes, the cars and the
// achievement rules.

#include "tests/database/LevelCodeTable.h"

#include "data/AchievementThresholds.h"
#include "codes/CurrentStoreAssetsCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

using QuindleStudios::Vellum2d::Client::AchievementThresholds;

// Usable in constant expressions, so no static table built at start-up can read them empty.
static_assert(std::string_view(CarPark1LevelCodes::LevelCode) == "CARPARK1");
static_assert(std::string_view(CricketPitchLevelCodes::BurnOutStage2Code) == "CRICKET-PITCH_BurnOut_S2");
static_assert(std::string_view(CurrentStoreAssetsCodes::RacingCarExpansionPack1CodeCar3) == "RACINGCP1-3");
// Entry 59 is 4 * 12 + 12 - 1, the twelfth of the fifth series. Reading it here stops the build if
// the table gets shorter or can no longer be evaluated as a constant.
static_assert(AchievementThresholds[59].second == 1000);

namespace {

// The rows of ExpectedLevels fill this by position, so swapping two prefix and count pairs still
// compiles but moves them to another game type. The prefixes are written out because they do not
// follow from the level code: RT1 uses "RT1_S" for time trials, and BASKETBALL1 drops its digit in
// "BASKETBALL_TimeTrial_S".
struct ExpectedLevel {
    const char* levelCode;
    // Code prefix and number of stage constants per game type; the code of stage k is the
    // prefix followed by k. An empty prefix: no constants of that type.
    const char* timeTrialPrefix;
    // Counts constants, not database rows: CARPARK1 has 9 here, while FirstStartTest expects 7
    // time-trial stages for it.
    int timeTrialCount;
    const char* survivalPrefix;
    int survivalCount;
    const char* demolitionPrefix;
    int demolitionCount;
    const char* burnOutPrefix;
    int burnOutCount;
};

// The order must be that of AllLevelCodes(), because the test pairs the two lists by index.
// DRIVINGSCHOOL1 has only zeros, as its single stage code belongs to no run and is checked
// separately.
const ExpectedLevel ExpectedLevels[] = {
    {"DRIVINGSCHOOL1", "", 0, "", 0, "", 0, "", 0},
    {"CARPARK1", "CARPARK1_TimeTrial_S", 9, "CARPARK1_Survival_S", 6, "CARPARK1_Demolition_S", 6, "", 0},
    {"CARPARK2", "CARPARK2_TimeTrial_S", 6, "CARPARK2_Survival_S", 6, "CARPARK2_Demolition_S", 6, "", 0},
    {"CARPARK3", "CARPARK3_TimeTrial_S", 12, "CARPARK3_Survival_S", 6, "CARPARK3_Demolition_S", 6, "", 0},
    {"CARPARK4", "CARPARK4_TimeTrial_S", 9, "CARPARK4_Survival_S", 6, "CARPARK4_Demolition_S", 6, "", 0},
    {"CARPARK5", "CARPARK5_TimeTrial_S", 9, "CARPARK5_Survival_S", 6, "CARPARK5_Demolition_S", 6, "", 0},
    {"CARPARK6", "CARPARK6_TimeTrial_S", 9, "CARPARK6_Survival_S", 6, "CARPARK6_Demolition_S", 6, "", 0},
    {"CARPARK7", "CARPARK7_TimeTrial_S", 9, "CARPARK7_Survival_S", 6, "CARPARK7_Demolition_S", 6, "", 0},
    {"RT1", "RT1_S", 5, "RT1_Survival_S", 6, "RT1_Demolition_S", 6, "", 0},
    {"RT2", "RT2_S", 5, "RT2_Survival_S", 6, "RT2_Demolition_S", 6, "", 0},
    {"RT3", "RT3_S", 5, "RT3_Survival_S", 6, "RT3_Demolition_S", 6, "", 0},
    {"AIRPORT1", "AIRPORT1_S", 9, "AIRPORT1_Survival_S", 6, "AIRPORT1_Demolition_S", 6, "", 0},
    {"SERVICESTATION1", "SERVICESTATION1_S", 5, "SERVICESTATION1_Survival_S", 6, "SERVICESTATION1_Demolition_S", 6,
        "", 0},
    {"RESIDENTUALT1", "RESIDENTUALT1_S", 7, "", 0, "RESIDENTUALT1_Demolition_S", 6, "", 0},
    {"RESIDENTUALT2", "RESIDENTUALT2_S", 7, "", 0, "RESIDENTUALT2_Demolition_S", 6, "", 0},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S", 8, "BASKETBALL_Survival_S", 6, "BASKETBALL_Demolition_S", 6, "", 0},
    {"BASEBALL1", "BASEBALL_TimeTrial_S", 8, "", 0, "BASEBALL_Demolition_S", 6, "", 0},
    {"TRACKANDFIELD1", "TRACKANDFIELD_TimeTrial_S", 8, "TRACKANDFIELD_Survival_S", 6, "TRACKANDFIELD_Demolition_S", 6,
        "", 0},
    {"CRICKET-PITCH1", "", 0, "", 0, "", 0, "CRICKET-PITCH_BurnOut_S", 2},
    {"GOLF1", "", 0, "", 0, "", 0, "GOLF1_BurnOut_S", 2},
    {"NIGHTCLUB1", "", 0, "", 0, "", 0, "NIGHTCLUB1_BurnOut_S", 2},
};

// Returns void because a failed ASSERT_EQ leaves the function with a plain return. That ends this
// run only; the caller still checks the other game types.
void ExpectRun(const std::vector<const char*>& codes, const std::string& prefix, int count, const char* what)
{
    // Guards the indexing below. With a count of 0 the run must be empty, and the loop then never
    // uses the prefix.
    ASSERT_EQ(static_cast<int>(codes.size()), count) << what;
    // Stages count from 1, the vector from 0: for "RT1_S" and k = 3, codes[2] must be "RT1_S3".
    // The std::string on the right makes this a comparison of text, not of pointers.
    for (int k = 1; k <= count; ++k)
        EXPECT_EQ(codes[k - 1], prefix + std::to_string(k)) << what << " stage " << k;
}

} // namespace

TEST(LevelCodeConstants, EveryClassHasItsLevelCodeAndStageCodes)
{
    const std::vector<LevelCodeTable>& levels = AllLevelCodes();
    // Fatal, because the loop uses one index for both lists and would read past the end of the
    // shorter one.
    ASSERT_EQ(levels.size(), std::size(ExpectedLevels));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ExpectedLevel& expected = ExpectedLevels[i];
        const LevelCodeTable& actual = levels[i];
        // ExpectRun reports only the game type and the stage; the trace adds the level to its
        // messages.
        SCOPED_TRACE(expected.levelCode);
        EXPECT_STREQ(actual.levelCode, expected.levelCode);
        ExpectRun(actual.timeTrial, expected.timeTrialPrefix, expected.timeTrialCount, "time trial");
        ExpectRun(actual.survival, expected.survivalPrefix, expected.survivalCount, "survival");
        ExpectRun(actual.demolition, expected.demolitionPrefix, expected.demolitionCount, "demolition");
        ExpectRun(actual.burnOut, expected.burnOutPrefix, expected.burnOutCount, "burnout");
    }
    // The lesson course's code, which no mission and no stage row carry.
    EXPECT_STREQ(DrivingSchool1LevelCodes::Stage1Code, "DRIVINGSCHOOL1_S1");
}

TEST(LevelCodeConstants, AreUnique)
{
    std::set<std::string> levelCodes;
    // The driving school code is in no run, so it is put in by hand, and stageCount starts at 1 to
    // match.
    std::set<std::string> stageCodes = {DrivingSchool1LevelCodes::Stage1Code};
    std::size_t stageCount = 1;
    for (const LevelCodeTable& level : AllLevelCodes()) {
        EXPECT_TRUE(levelCodes.insert(level.levelCode).second) << level.levelCode;
        for (const auto* run : {&level.timeTrial, &level.survival, &level.demolition, &level.burnOut}) {
            // The set drops a repeated code while stageCount still counts it, so a single
            // duplicate makes the final sizes differ. With the counts of ExpectedLevels both come
            // to 1 + 130 + 84 + 102 + 6 = 323.
            stageCodes.insert(run->begin(), run->end());
            stageCount += run->size();
        }
    }
    EXPECT_EQ(levelCodes.size(), 21u);
    EXPECT_EQ(stageCodes.size(), stageCount);
}

TEST(CarCodeConstants, AreTheThirtyOneCarCodesInCatalogueOrder)
{
    using C = CurrentStoreAssetsCodes;
    // Held as std::string so that the final comparison looks at the text of the constants and not
    // at their addresses.
    const std::vector<std::string> codes = {C::FreeCarCode1, C::FreeCarCode2, C::FreeCarCode3, C::FreeCarCode4,
        C::FreeCarCode5, C::FreeCarCode6, C::FreeCarCode7, C::FreeCarCode8, C::FreeCarCode9, C::FreeCarCode10,
        C::AmericanCarExpansionPack1CodeCar1, C::AmericanCarExpansionPack1CodeCar2,
        C::AmericanCarExpansionPack1CodeCar3, C::AmericanCarExpansionPack1CodeCar4,
        C::AmericanCarExpansionPack1CodeCar5, C::EuropeanCarExpansionPack1CodeCar1,
        C::EuropeanCarExpansionPack1CodeCar2, C::EuropeanCarExpansionPack1CodeCar3,
        C::EuropeanCarExpansionPack1CodeCar4, C::EuropeanCarExpansionPack1CodeCar5,
        C::AsianCarExpansionPack1CodeCar1, C::AsianCarExpansionPack1CodeCar2, C::AsianCarExpansionPack1CodeCar3,
        C::AsianCarExpansionPack1CodeCar4, C::AsianCarExpansionPack1CodeCar5, C::PoliceCarExpansionPack1CodeCar1,
        C::PoliceCarExpansionPack1CodeCar2, C::PoliceCarExpansionPack1CodeCar3, C::RacingCarExpansionPack1CodeCar1,
        C::RacingCarExpansionPack1CodeCar2, C::RacingCarExpansionPack1CodeCar3};

    // Built from the naming pattern, independently of the constants: 10 free cars, 3 families of 5
    // and 2 families of 3 make 31. RACINGCP1-3 therefore comes last, at index 30, where
    // FirstStartTest looks for it.
    std::vector<std::string> expected;
    for (int n = 1; n <= 10; ++n)
        expected.push_back("FREECAR" + std::to_string(n));
    for (const char* family : {"AMERICANCP1-", "EUROCP1-", "ASIANCP1-"})
        for (int n = 1; n <= 5; ++n)
            expected.push_back(family + std::to_string(n));
    for (const char* family : {"POLICECP1-", "RACINGCP1-"})
        for (int n = 1; n <= 3; ++n)
            expected.push_back(family + std::to_string(n));

    EXPECT_EQ(codes, expected);
}

TEST(AchievementThresholdsTable, HoldsFiveSeriesOfTwelveInOrder)
{
    const char* const series[] = {"XJQTTP", "XJQNOD", "XJQNOH", "XJQNGP", "XJQNODEATH"};
    // Fatal, since the loops below index up to 59 without a further check.
    ASSERT_EQ(AchievementThresholds.size(), 60u);
    std::set<std::string> codes;
    for (std::size_t s = 0; s < 5; ++s) {
        for (int k = 1; k <= 12; ++k) {
            // Series s starts at s * 12, and k counts from 1: s = 3 and k = 1 give index 36,
            // XJQNGP1.
            const auto& entry = AchievementThresholds[s * 12 + k - 1];
            EXPECT_EQ(entry.first, series[s] + std::to_string(k));
            codes.insert(entry.first);
            // The first entry has no predecessor in its own series. For s = 1 and k = 1 the index
            // s * 12 + k - 2 is 11, the 43200 seconds of XJQTTP12, and for s = 0 it would fall
            // before the table.
            if (k > 1) { // each series rises, so a higher one is never earned before a lower one
                EXPECT_GT(entry.second, AchievementThresholds[s * 12 + k - 2].second) << entry.first;
            }
        }
    }
    EXPECT_EQ(codes.size(), 60u);

    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(AchievementThresholds[k - 1].second, 3600 * k); // k hours, in seconds
    // The first donut, hit and death each earn an achievement.
    EXPECT_EQ(AchievementThresholds[12].second, 1);
    // 24 and 48 are 2 * 12 and 4 * 12, the first entries of the third and fifth series.
    EXPECT_EQ(AchievementThresholds[24].second, 1);
    EXPECT_EQ(AchievementThresholds[48].second, 1);
    EXPECT_EQ(AchievementThresholds[36].second, 100); // XJQNGP1
}
