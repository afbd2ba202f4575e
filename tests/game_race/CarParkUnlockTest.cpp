// Finishing the first car park: a survival pass opens car parks 2 to 6 for survival and for
// nothing else, a burnout pass opens no car park.
#include "tests/game_race/SeededDatabase.h"

#include "data/Repository/ClientLevelRepository.h"
#include "game/popups/GameOverSettlement.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuindleStudios::Vellum2d::Client;
using Model::GameType;

namespace {

TEST(CarParkUnlock, OnlyTheFinishedGameTypeOpensAndBurnoutOpensNone)
{
    struct Case {
        GameType type;
        const char* opened; // the unlock flags car parks 2 to 6 should end with: TT, S, D, B
    };
    const Case cases[] = {
        {GameType::Survival, "0100"},
        {GameType::BurnOut, "0000"},
    };
    for (const Case& c : cases) {
        SeededDatabase database;
        Repository::ClientLevelRepository levels(SeededDatabase::name(), SeededDatabase::path());
        GameOverSettlement settlement(SeededDatabase::name(), SeededDatabase::path(), true);
        settlement.unlockLevels(levels.FindByCodeOnDevice("CARPARK1"), c.type);

        for (int park = 2; park <= 7; ++park) {
            const std::string code = "CARPARK" + std::to_string(park);
            const Model::Level level = levels.FindByCodeOnDevice(code);
            const std::string flags = std::string(level.TimeTrialUnlocked() ? "1" : "0")
                + (level.SurvivalUnlocked() ? "1" : "0") + (level.DemolitionUnlocked() ? "1" : "0")
                + (level.BurnOutUnlocked() ? "1" : "0");
            EXPECT_EQ(flags, park <= 6 ? c.opened : "0000") << code << ", game type " << static_cast<int>(c.type);
        }
    }
}

} // namespace
