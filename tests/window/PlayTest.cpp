// A player's run of the real game in a window: from the first start's driving lessons to home,
// then through the play wizard into the first open stage of each game type, played to its
// game-over board and back home, with what the database holds checked after each attempt.
// Every step is photographed to the build's screens/window-*.png. Each game type runs on a
// display and data folder of its own so that ctest can run them side by side.
#include "tests/support/TempFolder.h"

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"

#include "tests/window/DesignPositions.h"
#include "tests/window/GameWindow.h"
#include "tests/window/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using DesignPositions::GameTypeColumn;

// What the wizard and the database call one game type.
struct GameTypeToPlay {
    const char* name;
    int id;
    GameTypeColumn column;
    const char* offeredColumn;  // the Level column saying the level offers the type
    const char* unlockedColumn; // the Level column saying it is open for it
    const char* analyticsEvent;
};

const GameTypeToPlay TimeTrial{"timetrial", 1, GameTypeColumn::TimeTrial, "TimeTrial", "TimeTrialUnlocked",
                               "Playing Game. TimeTrial"};
const GameTypeToPlay Demolition{"demolition", 2, GameTypeColumn::Demolition, "Demolition", "DemolitionUnlocked",
                                "Playing Game. Demolition"};
const GameTypeToPlay BurnOut{"burnout", 3, GameTypeColumn::BurnOut, "BurnOut", "BurnOutUnlocked",
                             "Playing Game. BurnOut"};
const GameTypeToPlay Survival{"survival", 4, GameTypeColumn::Survival, "Survival", "SurvivalUnlocked",
                              "Playing Game. Survival"};

// The counters one attempt moves.
struct Records {
    int gamePlays = 0;
    int gamesPlayed = 0;
    double coins = 0;
    int achievements = 0;
    int unlockedCars = 0;
};

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!VirtualDisplay::installed())
            GTEST_SKIP() << "no X server on this machine (" << VirtualDisplay::Server << " missing): the play test needs Xvfb";
        ASSERT_TRUE(fs::exists(GameWindow::game())) << "the game executable is not built: " << GameWindow::game();
        ASSERT_TRUE(fs::exists(GameWindow::InputTool)) << "xdotool is missing (scripts/install-deps.sh installs it)";
        display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display->running()) << "Xvfb is installed but no X server came up";
        // Ten minutes of frames at most; the window is closed at the end of the test.
        window = std::make_unique<GameWindow>(display->name(), data.path(), 60 * 600);
        ASSERT_TRUE(window->started());
    }

    void TearDown() override
    {
        if (window != nullptr) {
            EXPECT_EQ(0, window->close()) << "closing the window did not end the game normally";
        }
    }

    std::string prefix() const
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    void shot(const std::string& step)
    {
        ++shots;
        const std::string number = (shots < 10 ? "0" : "") + std::to_string(shots);
        EXPECT_GT(window->shot(prefix() + "-" + number + "-" + step), 4) << "the window showed nothing at " << step;
    }

    // An integer the query's first row holds, or nothing.
    std::optional<int> integer(const std::string& sql) const
    {
        try {
            // Read-only: a poll before the first start made the database must not make an
            // empty file in its place.
            sqlite3pp::database db(data.file("Database.db").c_str(), SQLITE_OPEN_READONLY);
            sqlite3pp::query query(db, sql.c_str());
            auto row = query.begin();
            if (row == query.end())
                return std::nullopt;
            return (*row).get<int>(0);
        } catch (...) {
            return std::nullopt;
        }
    }

    double number(const std::string& sql) const
    {
        sqlite3pp::database db(data.file("Database.db").c_str());
        sqlite3pp::query query(db, sql.c_str());
        return (*query.begin()).get<double>(0);
    }

    // The 0-based place of the first row whose second column is set, among the query's rows.
    int firstOpen(const std::string& sql) const
    {
        sqlite3pp::database db(data.file("Database.db").c_str());
        sqlite3pp::query query(db, sql.c_str());
        int index = 0;
        for (auto row : query) {
            if (row.get<int>(1) != 0)
                return index;
            ++index;
        }
        return -1;
    }

    Records records() const
    {
        Records now;
        now.gamePlays = integer("SELECT COUNT(*) FROM GamePlay").value_or(-1);
        now.gamesPlayed = integer("SELECT NumberOfGamesPlayed FROM GameStatistic").value_or(0);
        now.coins = integer("SELECT COUNT(*) FROM GameStatistic").value_or(0) > 0
            ? number("SELECT CurrentTotalScore FROM GameStatistic")
            : 0;
        now.achievements = integer("SELECT COUNT(*) FROM PlayerAchievement").value_or(0);
        now.unlockedCars = integer("SELECT COUNT(*) FROM Car WHERE Unlocked = 1").value_or(0);
        return now;
    }

    int analyticsEvents(const std::string& name) const
    {
        std::ifstream file(data.file("analytics.jsonl"));
        const std::string wanted = "\"name\":\"" + name + "\"";
        int count = 0;
        for (std::string line; std::getline(file, line);)
            count += line.find(wanted) != std::string::npos ? 1 : 0;
        return count;
    }

    bool atHome() const { return XScreen::likeness(window->picture(), home) > 0.8; }

    // The first start: the loading scene, then home sends the new player to the driving
    // lessons, whose greeting is closed before anything else answers.
    void throughFirstStart(bool takeTheLessons)
    {
        const bool lessonsUp = GameWindow::waitUntil(
            [this] { return integer("SELECT ShowInstructionOnStartUp FROM Configuration") == 0; }, 180s);
        ASSERT_TRUE(lessonsUp) << "the first start did not reach home; the game's last lines:" << window->lastLog();
        ASSERT_GT(XScreen::shownWindows(display->name()), 0) << "the game's window did not come up";
        std::this_thread::sleep_for(2500ms); // the greeting slides in
        shot("lessons-greeting");
        window->tap(DesignPositions::GreetingOk);
        if (takeTheLessons) {
            for (std::size_t lesson = 0; lesson < std::size(DesignPositions::Lessons); ++lesson) {
                window->tap(DesignPositions::Lessons[lesson], 2000ms);
                shot("lesson-" + std::to_string(lesson + 1));
                window->tap(DesignPositions::LessonOk);
            }
            shot("lessons-ticked");
        }
        window->tap(DesignPositions::BackButton, 2500ms);
        home = window->picture();
        shot("home");
    }

    // Home, the wizard's four pages and the first open stage of the game type; the race then
    // runs `drive` from the moment the traffic light lets the car go.
    void playFirstOpenStage(const GameTypeToPlay& type, const std::function<void()>& drive)
    {
        const std::string offered = std::string("SELECT Id, ") + type.unlockedColumn + " FROM Level WHERE "
            + type.offeredColumn + " = 1 ORDER BY Id";
        const int levelIndex = firstOpen(offered);
        ASSERT_GE(levelIndex, 0) << "no level is open for " << type.name;
        ASSERT_LT(levelIndex, 6) << "the first open level is not on the first page";
        const int levelId = integer("SELECT Id FROM (" + offered + ") LIMIT 1 OFFSET " + std::to_string(levelIndex)).value();
        const std::string stages = "SELECT Id, Unlocked FROM Stage WHERE LevelId = " + std::to_string(levelId)
            + " AND TypeId = " + std::to_string(type.id) + " ORDER BY Id";
        const int stageIndex = firstOpen(stages);
        ASSERT_GE(stageIndex, 0);
        ASSERT_LT(stageIndex, 9);
        stageId = integer("SELECT Id FROM (" + stages + ") LIMIT 1 OFFSET " + std::to_string(stageIndex)).value();
        const std::string stagePlays = "SELECT NumberOfTimesPlayed FROM Stage WHERE Id = " + std::to_string(stageId);
        const int playedBefore = integer(stagePlays).value_or(-1);
        const int events = analyticsEvents(type.analyticsEvent);
        before = records();

        window->tap(DesignPositions::HomePlay);
        shot(std::string(type.name) + "-game-types");
        window->tap(DesignPositions::gameType(type.column));
        shot(std::string(type.name) + "-cars");
        window->tap(DesignPositions::FirstCar);
        shot(std::string(type.name) + "-levels");
        window->tap(DesignPositions::level(levelIndex));
        shot(std::string(type.name) + "-stages");
        window->tap(DesignPositions::stage(stageIndex), 3000ms);
        shot(std::string(type.name) + "-mission");
        window->tap(DesignPositions::MissionOk, 0ms);
        const bool racing
            = GameWindow::waitUntil([&] { return analyticsEvents(type.analyticsEvent) > events; }, 60s);
        ASSERT_TRUE(racing) << "the " << type.name << " race did not start from the wizard; the game's last lines:"
                            << window->lastLog();
        shot(std::string(type.name) + "-racing");

        drive();
        const bool over = GameWindow::waitUntil([this] { return records().gamePlays > before.gamePlays; }, 180s);
        ASSERT_TRUE(over) << "the " << type.name << " attempt was not saved; the game's last lines:" << window->lastLog();
        std::this_thread::sleep_for(1000ms);
        shot(std::string(type.name) + "-game-over");
        // The earned stars slam in a second apart, then the unlocked achievements and cars
        // each open a popup that waits for its "Ok".
        std::this_thread::sleep_for(3500ms);
        after = records();
        for (int a = before.achievements; a < after.achievements; ++a) {
            shot(std::string(type.name) + "-achievement");
            window->tap(DesignPositions::AchievementOk);
        }
        for (int c = before.unlockedCars; c < after.unlockedCars; ++c) {
            shot(std::string(type.name) + "-unlocked-car");
            window->tap(DesignPositions::UnlockedCarOk);
        }
        std::this_thread::sleep_for(1000ms); // the buttons come up
        shot(std::string(type.name) + "-board");
        window->tap(DesignPositions::GameOverHome, 0ms);
        const bool backHome = GameWindow::waitUntil([this] { return atHome(); }, 40s);
        shot(std::string(type.name) + "-home");
        EXPECT_TRUE(backHome) << "the game-over board's Home did not lead home";

        // The attempt as saved: one game-play row for this stage, type and car, counted in
        // the statistics and the stage; coins never lost and raised by any achievement won.
        const auto lastPlay = [&](const std::string& column) {
            return integer("SELECT " + column + " FROM GamePlay ORDER BY Id DESC LIMIT 1");
        };
        EXPECT_EQ(before.gamePlays + 1, after.gamePlays);
        EXPECT_EQ(type.id, lastPlay("GameTypeId"));
        EXPECT_EQ(levelId, lastPlay("LevelId"));
        EXPECT_EQ(stageId, lastPlay("StageId"));
        EXPECT_EQ(integer("SELECT MIN(Id) FROM Car"), lastPlay("CarId"));
        EXPECT_EQ(before.gamesPlayed + 1, after.gamesPlayed);
        EXPECT_EQ(playedBefore + 1, integer(stagePlays));
        EXPECT_GE(after.coins, before.coins);
        if (after.achievements > before.achievements) {
            EXPECT_GT(after.coins, before.coins) << "an achievement was won without its coins";
        }
    }

    TempFolder data;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<GameWindow> window;
    XScreen::Picture home;
    int shots = 0;
    int stageId = 0;
    Records before;
    Records after;
};

// The car park's gates stand 60 in from its left and right edges at half its height (the
// screen's size); the car waits on the first.
constexpr float GateInset = 60;
constexpr DesignPoint CarStart{GateInset, DesignPositions::DesignHeight / 2};

TEST_F(PlayTest, TheFirstStartsLessonsAreTakenAndLeadHome)
{
    ASSERT_NO_FATAL_FAILURE(throughFirstStart(true));
    EXPECT_TRUE(atHome());
    // Home, entered again after the lessons, keeps the rating reminder's row for later.
    EXPECT_EQ(0, integer("SELECT ShowInstructionOnStartUp FROM Configuration"));
    EXPECT_EQ(1, integer("SELECT COUNT(*) FROM Rating"));
    EXPECT_EQ(0, integer("SELECT COUNT(*) FROM GamePlay"));
}

TEST_F(PlayTest, ATimeTrialIsWonByDraggingTheCarOverItsFinishLine)
{
    ASSERT_NO_FATAL_FAILURE(throughFirstStart(false));
    ASSERT_NO_FATAL_FAILURE(playFirstOpenStage(TimeTrial, [this] {
        std::this_thread::sleep_for(1200ms); // the traffic light shrinks away
        window->drag({CarStart, {DesignPositions::DesignWidth - 5, CarStart.y}}, 150, 3000ms);
    }));
    EXPECT_EQ(1, integer("SELECT Completed FROM GamePlay ORDER BY Id DESC LIMIT 1")) << "the finish line was not passed";
    EXPECT_EQ(1, integer("SELECT Unlocked FROM Stage WHERE Id = " + std::to_string(stageId + 1)))
        << "passing the stage did not open the next";
}

TEST_F(PlayTest, ASurvivalEndsWhenItsSecondsAreOutlastedOrTheGuardsCatchTheCar)
{
    ASSERT_NO_FATAL_FAILURE(throughFirstStart(false));
    playFirstOpenStage(Survival, [] {});
}

TEST_F(PlayTest, ADemolitionEndsWhenTheCarHasSweptEveryoneDown)
{
    ASSERT_NO_FATAL_FAILURE(throughFirstStart(false));
    playFirstOpenStage(Demolition, [this] {
        // Lanes across the whole car park, a car's width apart, driven slowly enough for the
        // car to keep up with the finger; back up again when someone was missed.
        std::vector<DesignPoint> lanes{CarStart};
        bool right = true;
        for (float y = DesignPositions::DesignHeight - 40; y >= 20; y -= 40) {
            lanes.push_back({lanes.back().x, y});
            lanes.push_back({right ? DesignPositions::DesignWidth - 15 : 15, y});
            right = !right;
        }
        for (int sweep = 0; sweep < 3 && records().gamePlays == before.gamePlays; ++sweep) {
            window->drag(lanes, 120);
            std::this_thread::sleep_for(2500ms);
            lanes.assign(lanes.rbegin(), lanes.rend());
        }
    });
}

TEST_F(PlayTest, ABurnoutEndsWhenItsClockRunsOut)
{
    ASSERT_NO_FATAL_FAILURE(throughFirstStart(false));
    playFirstOpenStage(BurnOut, [] {});
}

} // namespace
