/*
 * Checks which achievements a player's statistics earn and which free cars those achievements
 * bring, using a seeded database. The fixture loads the achievement list once and passes it to the
 * rules engine with a statistic and the achievements already owned; the result is reduced to
 * codes, so its order is compared too. The car tests go on from achievements to mapped car codes
 * and from there to rows of the Car table. GamePlay is passed in its default state, so the
 * expected codes rest on the statistic alone.
 */
#include "tests/game_race/SeededDatabase.h"

#include "data/Repository/ClientAchievementRepository.h"
#include "game/race/AchievementRulesEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QuindleStudios::Vellum2d::Client;
using Model::Achievement;
using Model::GamePlay;
using Model::GameStatistic;

namespace {

class AchievementRulesEngineTest : public ::testing::Test {
protected:
    // Leaving out the second argument means that the player owns nothing yet, so each threshold
    // reached shows up in the result. The codes keep the order in which the engine returned them.
    std::vector<std::string> codesEarned(const GameStatistic& statistic, std::vector<Achievement> owned = {})
    {
        std::vector<std::string> codes;
        for (const Achievement& achievement : engine.GetAchievementsJustUnlocked(statistic, GamePlay(), all, owned))
            codes.push_back(achievement.Code());
        return codes;
    }

    Achievement byCode(const std::string& code) const
    {
        for (const Achievement& achievement : all)
            if (achievement.Code() == code)
                return achievement;
        // A code that is not in the list yields a default Achievement instead of a test failure,
        // so callers have to pass codes that the seeded database contains.
        return Achievement();
    }

    // Members are initialised in the order they are declared: the database has to stand before the
    // list below it is read from it, and it is destroyed after the list and the engine.
    SeededDatabase database;
    std::vector<Achievement> all =
        Repository::ClientAchievementRepository(SeededDatabase::name(), SeededDatabase::path()).GetAchievementsOnDevice();
    AchievementRulesEngine engine;
};

using Codes = std::vector<std::string>;

TEST_F(AchievementRulesEngineTest, EachSeriesComparesItsStatisticAtOrAboveTheThreshold)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(GameStatistic&);
        Codes expected;
    };
    // The pairs sit on both sides of a threshold: 3600.0 s earns XJQTTP1 and 3599.9 s does not,
    // just as 100 games earn XJQNGP1 and 99 do not. A higher value also earns the lower steps of
    // its series, so five hours, 18000 s, return five codes at once.
    const Case cases[] = {
        {"3600 s exactly", [](GameStatistic& s) { s.SetTotalTimePlayed(3600.0); }, {"XJQTTP1"}},
        {"3599.9 s", [](GameStatistic& s) { s.SetTotalTimePlayed(3599.9); }, {}},
        {"five hours", [](GameStatistic& s) { s.SetTotalTimePlayed(5 * 3600.0); },
            {"XJQTTP1", "XJQTTP2", "XJQTTP3", "XJQTTP4", "XJQTTP5"}},
        {"first donut", [](GameStatistic& s) { s.SetRevolutions(1); }, {"XJQNOD1"}},
        {"49 donuts", [](GameStatistic& s) { s.SetRevolutions(49); }, {"XJQNOD1"}},
        {"500 hits", [](GameStatistic& s) { s.SetNumberOfPeopleHit(500); }, {"XJQNOH1", "XJQNOH2"}},
        {"99 games", [](GameStatistic& s) { s.SetNumberOfGamesPlayed(99); }, {}},
        {"100 games", [](GameStatistic& s) { s.SetNumberOfGamesPlayed(100); }, {"XJQNGP1"}},
        {"first death", [](GameStatistic& s) { s.SetNumberOfTimesKilled(1); }, {"XJQNODEATH1"}},
        {"nothing yet", [](GameStatistic&) {}, {}},
    };
    for (const Case& c : cases) {
        // A new statistic for each case keeps one counter from adding codes to the next case.
        GameStatistic statistic;
        c.set(statistic);
        EXPECT_EQ(codesEarned(statistic), c.expected) << c.name;
    }
}

TEST_F(AchievementRulesEngineTest, OwnedAchievementsAreNeverReturnedAgain)
{
    GameStatistic statistic;
    statistic.SetTotalTimePlayed(3 * 3600.0);
    statistic.SetRevolutions(100000);
    // Three hours reach XJQTTP1 to XJQTTP3, and owning the first and third leaves only the second.
    // The gap shows that ownership is checked for each achievement, not as a highest step reached.
    std::vector<Achievement> owned = {byCode("XJQTTP1"), byCode("XJQTTP3"), byCode("XJQNOD12")};

    const Codes earned = codesEarned(statistic, owned);

    // The comparison is element by element, so order counts: time before donuts, and XJQNOD10
    // after XJQNOD9, where sorting the codes as text would put it before XJQNOD2.
    const Codes expected = {"XJQTTP2", "XJQNOD1", "XJQNOD2", "XJQNOD3", "XJQNOD4", "XJQNOD5", "XJQNOD6", "XJQNOD7",
        "XJQNOD8", "XJQNOD9", "XJQNOD10", "XJQNOD11"};
    EXPECT_EQ(earned, expected);
}

// One revolution is enough for XJQNOD1, as the "first donut" case shows, so an empty result can
// only come from the changes made to the two copies. The first differs in its type, the second in
// its id and in the case of its code.
TEST_F(AchievementRulesEngineTest, OnlyOrdinaryAchievementsOfAKnownSeriesCount)
{
    GameStatistic statistic;
    statistic.SetRevolutions(1);
    Achievement other = byCode("XJQNOD1");
    other.SetType(static_cast<Model::AchievementType>(1));
    Achievement unknown = byCode("XJQNOD1");
    unknown.SetId(999);
    unknown.SetCode("xjqnod1");
    std::vector<Achievement> list = {other, unknown};
    std::vector<Achievement> owned;

    EXPECT_TRUE(engine.GetAchievementsJustUnlocked(statistic, GamePlay(), list, owned).empty());
}

// XJQNOH3 has no car and is passed over without leaving a gap. The other two keep the order of the
// input: XJQNOH2 gives FREECAR5, then XJQNODEATH1 gives AMERICANCP1-1.
TEST_F(AchievementRulesEngineTest, FreeCarsComeFromTheDatabaseInTheAchievementsOrder)
{
    const std::vector<Achievement> earned = {byCode("XJQNOH3"), byCode("XJQNOH2"), byCode("XJQNODEATH1")};

    const std::vector<Model::CarInfo> cars = engine.GetUnlockedCarsFromAchievementsJustUnlocked(earned);

    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0].Code(), "FREECAR5");
    EXPECT_NE(cars[0].Id(), 0);
    EXPECT_EQ(cars[1].Code(), "AMERICANCP1-1");
}

TEST_F(AchievementRulesEngineTest, AMappedCarWithoutARowIsLeftOut)
{
    // The row goes after the engine was built and before it is asked, so the result also shows
    // that cars are read at the time of the call. XJQNOD1 maps to FREECAR4 and drops out; XJQNOH1
    // still brings FREECAR3.
    database.exec("DELETE FROM Car WHERE Code = 'FREECAR4'");

    const auto cars = engine.GetUnlockedCarsFromAchievementsJustUnlocked({byCode("XJQNOD1"), byCode("XJQNOH1")});

    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0].Code(), "FREECAR3");
}

// The two look-ups run in opposite directions over the same mappings, and both answer with an
// empty string when there is no match. Case matters: "FREECAR4" is found and "freecar4" is not.
TEST_F(AchievementRulesEngineTest, CarAndAchievementLookUpsAreExact)
{
    EXPECT_EQ(engine.GetAchievementCodeForCarWhichPlayerCanUnlock("FREECAR4"), "XJQNOD1");
    EXPECT_EQ(engine.GetAchievementCodeForCarWhichPlayerCanUnlock("FREECAR1"), "");
    EXPECT_EQ(engine.GetAchievementCodeForCarWhichPlayerCanUnlock("freecar4"), "");
    EXPECT_EQ(engine.GetCarWhichPlayerCanGetForFreeWhenUnlockingAchievement("XJQNOH1"), "FREECAR3");
    EXPECT_EQ(engine.GetCarWhichPlayerCanGetForFreeWhenUnlockingAchievement("XJQNOH3"), "");

    // An ASSERT, because the next lines index into the list and must not run if it is empty.
    ASSERT_EQ(engine.carMappings().size(), 4u);
    EXPECT_EQ(engine.carMappings()[0].CarCode, "AMERICANCP1-1");
    EXPECT_EQ(engine.carMappings()[0].AchievementCode, "XJQNODEATH1");
}

} // namespace
