// The loading scene's three tasks against a real writable folder: the first start creates,
// seeds and migrates the database; later starts open it; a failure shows the error popup
// whose Ok ends the game, and leaves the database file as it was.
#include "tests/frontend_start/StartTestSupport.h"

#include "data/DatabaseInitializer.h"
#include "engine/scene/Label.h"
#include "frontend/home/HomeScene.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "frontend/start/LoadingScene.h"

#include <chrono>
#include <filesystem>

using namespace engine;
using QuindleStudios::Vellum2d::Client::DatabaseInitializer;

class LoadingSceneTest : public StartScreenTest {
protected:
    // Replaces the running scene with the loading scene and runs its tasks, frame by frame,
    // until it has handed over (to the home menu, or the lessons the home menu sent a first
    // player to) or nothing is left to run. The status texts seen are kept.
    bool load()
    {
        Director::getInstance()->replaceScene(LoadingScene::createScene());
        harness().step();
        for (int frame = 0; frame < 20; ++frame) {
            if (auto* loading = findInRunningScene<LoadingScene>(); loading && loading->getStatusLabel())
                statusTexts.push_back(loading->getStatusLabel()->getString());
            TaskPool::getInstance()->runPending();
            harness().step();
            if (findInRunningScene<LoadingScene>() == nullptr && !Director::getInstance()->isInTransition())
                return true;
        }
        return false;
    }

    void seedDatabase() const
    {
        DatabaseInitializer initializer(FileUtils::getInstance()->fullPathFor("DatabaseScript.sql"), "Database.db");
        ASSERT_TRUE(initializer.Initialize(databasePath));
    }

    // The error popup is up; its Ok ends the game.
    void expectErrorPopupThatEndsTheGame()
    {
        PopupLayer* popup = popupTitled("Unexpected Error");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(showsText(popup, PopupLayer::UnexpectedErrorMessage));
        EXPECT_EQ(findInRunningScene<HomeScene>(), nullptr);
        harness().stepSeconds(0.5f);
        Button* ok = findButton(popup, "Ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(Director::getInstance()->hasEnded());
        tapNode(ok);
        harness().stepSeconds(0.5f);
        EXPECT_TRUE(Director::getInstance()->hasEnded());
    }

    std::vector<std::string> statusTexts;
};

TEST_F(LoadingSceneTest, FirstStartCreatesSeedsAndMigratesTheDatabaseAndReachesHome)
{
    ASSERT_FALSE(std::filesystem::exists(databasePath));
    ASSERT_TRUE(load());
    // Home sent the first player straight on to the driving lessons.
    EXPECT_NE(findInRunningScene<DrivingSchoolScene>(), nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 2u);

    EXPECT_EQ(count("Level"), 21);
    EXPECT_EQ(count("Stage"), 320);
    EXPECT_EQ(count("Car"), 31);
    EXPECT_EQ(count("Achievement"), 60);
    EXPECT_EQ(count("Configuration"), 1);
    EXPECT_EQ(count("InstalledVersion"), 1);
    EXPECT_EQ(count("Rating"), 0);
    EXPECT_FALSE(std::filesystem::exists(DatabaseInitializer::BuildingPathFor(databasePath)));
    EXPECT_EQ(statusTexts, (std::vector<std::string>{"Initializing Game Sounds", "Initializing Game Database",
                                                     "Initializing Game Settings"}));

    std::vector<std::string> ops;
    for (const FakeAnalyticsPlugin::Call& call : analytics->calls())
        ops.push_back(call.op + (call.value.empty() ? "" : " " + call.value));
    EXPECT_EQ(ops, (std::vector<std::string>{"init", "setDebugLogEnabled true", "setLogLevel 3", "setListener set",
                                             "startSession", "logEvent GameOpened"}));
    EXPECT_FALSE(social->requests(SocialRequestKind::Init).empty());
    // The music plays from the first task on.
    EXPECT_FALSE(audio().calls(AudioPlayerKind::Music, AudioOp::Play).empty());
}

TEST_F(LoadingSceneTest, LaterStartWaitsOnTheSplashAddsNoSettingsRowAndReachesHome)
{
    seedDatabase();
    exec("INSERT INTO Configuration (SubmitCrashReports, UpdateWhenLeaderBoardChanged, AutomaticallyPostProgressOnFacebook, "
         "NotifyWhenScoreOvertaken, Volume, Effects, LeftHandedControls, Language, ShowInstructionOnStartUp, Vibrate) "
         "VALUES (0, 0, 0, 0, 0.5, 0.7, 0, 'en-US', 0, 1)");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(load());
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_NE(findInRunningScene<HomeScene>(), nullptr);
    EXPECT_EQ(count("Configuration"), 1);
    EXPECT_EQ(count("Level"), 21);
    // The stored volumes are the ones the sounds end up at.
    EXPECT_FLOAT_EQ(SoundSystem::getInstance()->music()->getVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundSystem::getInstance()->effects()->getVolume(), 0.7f);
}

TEST_F(LoadingSceneTest, MissingScriptShowsTheErrorAndLeavesNoDatabase)
{
    FileUtils::getInstance()->setSearchPaths({"ipad", "fonts/ipad", "audio", "audio/grunts", "audio/sayings", "particles"});
    EXPECT_FALSE(load());
    EXPECT_FALSE(std::filesystem::exists(databasePath));
    EXPECT_FALSE(std::filesystem::exists(DatabaseInitializer::BuildingPathFor(databasePath)));
    expectErrorPopupThatEndsTheGame();
    EXPECT_TRUE(analytics->calls().empty());
}

TEST_F(LoadingSceneTest, CorruptOrUnreadableDatabaseShowsTheErrorAndKeepsTheFile)
{
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"not a database", std::string("this is not a database, only text that took its name\n")},
        {"a database header over garbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        folder.write("Database.db", entry.content);
        EXPECT_FALSE(load());
        EXPECT_EQ(fileBytes(databasePath), entry.content);
        for (const char* side : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(std::filesystem::exists(databasePath + side)) << side;
        expectErrorPopupThatEndsTheGame();
        Director::getInstance()->reset();
        harness().runScene(Scene::create());
    }
}

TEST_F(LoadingSceneTest, SettingsThatCannotBeReadShowTheErrorAfterTheDatabaseTask)
{
    seedDatabase();
    exec("INSERT INTO Configuration (SubmitCrashReports, UpdateWhenLeaderBoardChanged, AutomaticallyPostProgressOnFacebook, "
         "NotifyWhenScoreOvertaken, Volume, Effects, LeftHandedControls, Language, ShowInstructionOnStartUp, Vibrate) "
         "VALUES (0, 0, 0, 0, 0.5, 0.7, 0, '', 0, 1)");
    EXPECT_FALSE(load());
    EXPECT_EQ(statusTexts.back(), "Initializing Game Settings");
    expectErrorPopupThatEndsTheGame();
}

TEST_F(LoadingSceneTest, TheSplashScreenDraws)
{
    scene()->addChild(LoadingScene::create());
    TaskPool::getInstance()->clear();
    EXPECT_GT(saveScreen("loading-scene"), 480 * 320);
}
