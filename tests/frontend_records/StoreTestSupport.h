#pragma once
// The records and store screens' tests: the popup fixture over a copy of the game's own
// seeded database in a temporary writable folder.
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/PopupTestSupport.h"

#include "data/Repository/ClientGameStatisticsRepository.h"

#include <memory>

class RecordsScreenTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        database = std::make_unique<SeededDatabase>();
    }
    void TearDown() override
    {
        database.reset();
        PopupTest::TearDown();
    }

    static QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository statistics()
    {
        return {SeededDatabase::name(), SeededDatabase::path()};
    }
    static double balance() { return statistics().GetPlayerGameStatisticsOnDevice().CurrentTotalScore(); }
    static void setBalance(double coins)
    {
        auto stored = statistics().GetPlayerGameStatisticsOnDevice();
        stored.SetCurrentTotalScore(coins);
        statistics().AddOrUpdatePlayersStatisticsToDevice(stored);
    }

    std::unique_ptr<SeededDatabase> database;
};
