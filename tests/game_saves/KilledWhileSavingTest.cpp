// The game killed at random moments while it plays and saves attempts, headless, in every
// race game type: after each kill the database is sound, and each step the game stores (the
// save of an attempt, the settlement of its results) is there whole or not at all.
//
// The test bed starts the game as the executable does and pushes a race; each kill forks a
// game process from it that plays attempt after attempt (play again re-reads the stage as
// stored, the horn scores, the clock runs out, the attempt is saved and the board settles it)
// until it is killed with SIGKILL at a random moment. The database persists from one kill to
// the next, so every check covers all the attempts played so far.
#include "tests/frontend_wizard/WizardTestBed.h"

#include "engine/director/Director.h"
#include "game/race/RaceScene.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace QuindleStudios::Vellum2d::Client;
using Model::GameState;

constexpr int KillsPerGameType = 50;
// Kills land uniformly within this many attempts' time after the fork.
constexpr int AttemptsInALife = 3;
// Attempts a game process left alone plays to time one.
constexpr int TimedAttempts = 3;

// What the database holds of the attempts and their settlements, as sums over the tables
// each step writes.
struct Totals {
    long gamesPlayed = 0;        // GameStatistic
    long gamePlayRows = 0;       // GamePlay
    long carGamesPlayed = 0;     // CarStatistic, all cars
    long levelGamesPlayed = 0;   // LevelStatistic, all levels
    long stagePlays = 0;         // Stage.NumberOfTimesPlayed, all stages
    double timePlayed = 0;       // GameStatistic
    double rowTimePlayed = 0;    // GamePlay
    double coins = 0;            // GameStatistic
    double carCoins = 0;         // CarStatistic: the attempts' scores without bonuses
    double levelCoins = 0;       // LevelStatistic
    double bonuses = 0;          // the bonuses of the achievements owned
    long achievements = 0;
};

class KilledWhileSaving : public WizardTestBed {
protected:
    Totals totals() const
    {
        Totals t;
        t.gamesPlayed = database->scalar<int>("SELECT NumberOfGamesPlayed FROM GameStatistic");
        t.gamePlayRows = database->scalar<int>("SELECT COUNT(*) FROM GamePlay");
        t.carGamesPlayed = database->scalar<int>("SELECT TOTAL(NumberOfGamesPlayed) FROM CarStatistic");
        t.levelGamesPlayed = database->scalar<int>("SELECT TOTAL(NumberOfGamesPlayed) FROM LevelStatistic");
        t.stagePlays = database->scalar<int>("SELECT TOTAL(NumberOfTimesPlayed) FROM Stage");
        t.timePlayed = database->scalar<double>("SELECT TotalTimePlayed FROM GameStatistic");
        t.rowTimePlayed = database->scalar<double>("SELECT TOTAL(TimePlayed) FROM GamePlay");
        t.coins = database->scalar<double>("SELECT CurrentTotalScore FROM GameStatistic");
        t.carCoins = database->scalar<double>("SELECT TOTAL(CurrentTotalScore) FROM CarStatistic");
        t.levelCoins = database->scalar<double>("SELECT TOTAL(CurrentTotalScore) FROM LevelStatistic");
        t.bonuses = database->scalar<double>("SELECT TOTAL(a.BonusPercentage) FROM PlayerAchievement pa"
                                             " JOIN Achievement a ON a.Id = pa.AchievementId");
        t.achievements = database->scalar<int>("SELECT COUNT(*) FROM PlayerAchievement");
        return t;
    }

    // Empty when every attempt since `base` is there whole and every settlement with it;
    // else what does not add up.
    std::string brokenSince(const Totals& base) const
    {
        const std::string integrity = database->scalar<std::string>("PRAGMA integrity_check");
        if (integrity != "ok")
            return "integrity check: " + integrity;
        const Totals now = totals();
        const long attempts = now.gamePlayRows - base.gamePlayRows;
        std::ostringstream broken;
        const auto same = [&](const char* what, double count) {
            if (std::abs(count - static_cast<double>(attempts)) > 1e-6)
                broken << what << " counts " << count << " attempts, the game-play rows " << attempts << "; ";
        };
        same("GameStatistic", now.gamesPlayed - base.gamesPlayed);
        same("CarStatistic", now.carGamesPlayed - base.carGamesPlayed);
        same("LevelStatistic", now.levelGamesPlayed - base.levelGamesPlayed);
        same("Stage", now.stagePlays - base.stagePlays);
        if (std::abs((now.timePlayed - base.timePlayed) - (now.rowTimePlayed - base.rowTimePlayed)) > 1e-3)
            broken << "time played differs from the game-play rows; ";
        const double scores = now.carCoins - base.carCoins;
        if (std::abs(scores - (now.levelCoins - base.levelCoins)) > 1e-6)
            broken << "car and level scores differ; ";
        // The coins are the attempts' scores plus the bonus of every achievement owned: no
        // achievement kept unpaid, no bonus paid without its achievement.
        if (std::abs((now.coins - base.coins) - scores - (now.bonuses - base.bonuses)) > 1e-6)
            broken << "coins " << now.coins - base.coins << " are not scores " << scores << " plus bonuses "
                   << now.bonuses - base.bonuses << "; ";
        return broken.str();
    }

    RaceScene* pushRace(GameType type)
    {
        const Level level = levels().GetLevelsForGameTypeOnDevice(type).front();
        const Stage stage = levels().GetStagesForLevelOnDevice(level, type).front();
        engine::Scene* scene = RaceScene::createScene(type, cars().GetCarByCodeOnDevice("FREECAR1"), level, stage,
            [](const GameType&, const Level&) {});
        if (scene == nullptr)
            return nullptr;
        engine::Director::getInstance()->pushScene(scene);
        harness().stepSeconds(0.2f);
        return findFirst<RaceScene>(scene);
    }

    // The forked game process: attempt after attempt until it is killed (or has played
    // `attempts` of them, when that is not 0).
    [[noreturn]] void playUntilKilled(RaceScene* race, int attempts = 0)
    {
        const auto born = std::chrono::steady_clock::now();
        for (int played = 0; attempts == 0 || played < attempts; ++played) {
            if (std::chrono::steady_clock::now() - born > std::chrono::seconds(20))
                break;
            // Play again: the stage as stored, counters zeroed.
            race->onGameOverCallback(GameOptions::PlayAgain, GameUnlockedItems());
            race->setNewGameState(GameState::Playing);
            race->onCarHornTouchedCallback();
            race->onTimeFinished(61.0f);
            // The save 2 s after the end, then the board's settlement as it enters.
            harness().stepSeconds(2.1f, 0.35f);
        }
        _exit(0); // unless counted, never reached: the parent kills it long before
    }

    // How long a game process takes to play one attempt on this machine as loaded now, so
    // that the kills find it at work however slow the run.
    std::chrono::milliseconds timeOfAnAttempt(RaceScene* race)
    {
        const auto start = std::chrono::steady_clock::now();
        const pid_t game = fork();
        if (game == 0)
            playUntilKilled(race, TimedAttempts);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            / TimedAttempts;
    }

    static bool hotJournal()
    {
        std::error_code error;
        return std::filesystem::file_size(SeededDatabase::path() + "-journal", error) > 0 && !error;
    }
};

TEST_F(KilledWhileSaving, EachStepIsThereWholeOrNotAtAllAfterEveryKill)
{
    // Near the first games-played achievement, so the settlements pay bonuses as they go.
    ASSERT_NE(pushRace(GameType::TimeTrial), nullptr);
    database->exec("UPDATE GameStatistic SET NumberOfGamesPlayed = 97");
    engine::Director::getInstance()->popScene();
    harness().stepFrames(2);
    const Totals base = totals();

    std::mt19937 random(20261227u);
    int kills = 0, midWrite = 0;
    for (const GameType type : {GameType::TimeTrial, GameType::Demolition, GameType::BurnOut, GameType::Survival}) {
        RaceScene* race = pushRace(type);
        ASSERT_NE(race, nullptr) << static_cast<int>(type);
        const Totals beforeTiming = totals();
        const auto attempt = timeOfAnAttempt(race);
        ASSERT_EQ(brokenSince(beforeTiming), "");
        ASSERT_EQ(totals().gamePlayRows - beforeTiming.gamePlayRows, TimedAttempts) << "a game left alone saves each attempt";
        std::uniform_int_distribution<long> lifetime(0, AttemptsInALife * attempt.count());
        for (int k = 0; k < KillsPerGameType; ++k, ++kills) {
            const pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0)
                playUntilKilled(race);
            std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(random)));
            kill(game, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(game, &status, 0), game);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended on its own at kill " << kills;
            if (hotJournal())
                ++midWrite;
            const std::string broken = brokenSince(base);
            ASSERT_EQ(broken, "") << "after kill " << kills << " (game type " << static_cast<int>(type) << ")";
        }
        engine::Director::getInstance()->popScene();
        harness().stepFrames(2);
    }
    const Totals end = totals();
    std::printf("[ figures  ] %d kills, %d in the middle of a write; %ld attempts stored, %ld achievements earned\n",
        kills, midWrite, end.gamePlayRows - base.gamePlayRows, end.achievements - base.achievements);
    // The kills must have found the game at work, or the test proves nothing.
    EXPECT_GT(midWrite, 0);
    EXPECT_GT(end.gamePlayRows - base.gamePlayRows, kills / 4);
    EXPECT_GT(end.achievements - base.achievements, 0);
}

} // namespace
