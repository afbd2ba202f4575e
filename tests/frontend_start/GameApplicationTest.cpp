// The game's application object: the screen set-up by frame height, the context attributes,
// the executable's start-up (every level class and race screen in place, then the loading
// scene), and the background and foreground hooks.
#include "tests/frontend_start/StartTestSupport.h"

#include "app/start/GameStartUp.h"
#include "engine/director/View.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "frontend/start/GameApplication.h"
#include "frontend/start/LoadingScene.h"
#include "game/level/LevelLayerFactory.h"
#include "game/look/SoundManager.h"
#include "game/popups/RaceFrontEndHooks.h"

using namespace engine;

class GameApplicationTest : public StartScreenTest {
protected:
    // The two hooks are static and the start-up test fills them, so they are emptied here or later
    // tests would find them set.
    void TearDown() override
    {
        RaceFrontEndHooks::setSettingsSceneFactory(nullptr);
        RaceFrontEndHooks::setSharePopupOpener(nullptr);
        StartScreenTest::TearDown();
    }

    GameApplication application;
};

TEST_F(GameApplicationTest, TheFrameHeightChoosesTheResourcesAndTheScale)
{
    // Height alone decides: 320 still takes the small resources at scale 1, 321 already takes the
    // large ones at scale 2. The 2000 x 300 frame shows that a great width changes nothing.
    const struct {
        Size frame;
        const char* folder;
        const char* fonts;
        float scale;
    } cases[] = {
        {Size(480, 320), "ipad", "fonts/ipad", 1.0f},
        {Size(480, 321), "ipadhd", "fonts/ipadhd", 2.0f},
        {Size(960, 640), "ipadhd", "fonts/ipadhd", 2.0f},
        {Size(1280, 720), "ipadhd", "fonts/ipadhd", 2.0f},
        {Size(2000, 300), "ipad", "fonts/ipad", 1.0f},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.frame.width) + " x " + std::to_string(entry.frame.height));
        View* view = View::create(entry.frame, "existing title");
        Director::getInstance()->setView(view);
        // A stale path that must be gone afterwards: the expected list below does not hold it, so
        // the set-up has to replace the paths, not add to them.
        FileUtils::getInstance()->setSearchPaths({"left over"});
        application.initializeGameScreenSize(Director::getInstance());
        EXPECT_EQ(Director::getInstance()->getView(), view);
        EXPECT_EQ(view->getTitle(), "existing title");
        EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), entry.scale);
        // Comparing vectors checks the order too, with the folder chosen by height ahead of its
        // fonts and the shared folders.
        EXPECT_EQ(FileUtils::getInstance()->searchPaths(),
                  (std::vector<std::string>{entry.folder, entry.fonts, "Scripts", "audio", "audio/grunts",
                                            "audio/sayings", "particles"}));
        // The design size is 480 x 320 for each frame in the table; the larger resources are made
        // up for by the content scale, not by a larger layout.
        EXPECT_EQ(view->getDesignResolutionSize().width, 480.0f);
        EXPECT_EQ(view->getDesignResolutionSize().height, 320.0f);
        EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::ShowAll);
        EXPECT_EQ(Director::getInstance()->getVisibleSize().width, 480.0f);
    }
}

TEST_F(GameApplicationTest, WithoutAViewOneIsMadeTitledWithTheCompanyName)
{
    // The counterpart of the table above, where a view that already exists keeps its own title.
    Director::getInstance()->setView(nullptr);
    application.initializeGameScreenSize(Director::getInstance());
    ASSERT_NE(Director::getInstance()->getView(), nullptr);
    EXPECT_EQ(Director::getInstance()->getView()->getTitle(), "Quindle Studios");
}

TEST_F(GameApplicationTest, StartUpWritesOneLogLineAndMakesTheOneApplication)
{
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be removed before this test
    // returns.
    PlatformLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    {
        // The application is owned here and ends with the block, while Application::getInstance
        // merely points at it.
        std::unique_ptr<GameApplication> started(GameApplication::startUp());
        EXPECT_EQ(Application::getInstance(), started.get());
        started->initContextAttributes();
    }
    PlatformLog::setSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"D/main: startUp"});
    // Read after the application is gone: the attributes are static and outlive the object that
    // set them. The order below is red, green, blue, alpha, depth, stencil.
    const Application::ContextAttributes& attributes = Application::getContextAttributes();
    EXPECT_EQ((std::vector<int>{attributes.red, attributes.green, attributes.blue, attributes.alpha, attributes.depth,
                                attributes.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(GameApplicationTest, TheExecutablesStartUpMakesEveryRaceReachableAndLaunchesIntoLoading)
{
    // Nothing left over from another test: no level class, no race screen.
    for (const char* code : LevelLayerFactory::levelCodes())
        LevelLayerFactory::getInstance()->removeLevelClass(code);
    RaceFrontEndHooks::setSettingsSceneFactory(nullptr);
    RaceFrontEndHooks::setSharePopupOpener(nullptr);
    // The reset comes before the new view is set, so the start-up finds a director with no scene
    // from an earlier test and a 960 x 640 view of its own.
    Director::getInstance()->reset();
    Director::getInstance()->setView(View::create(Size(960, 640), "game"));

    // The call the executable's main makes.
    std::unique_ptr<GameApplication> started(GameStartUp::startUp());
    ASSERT_NE(started, nullptr);
    for (const char* code : LevelLayerFactory::levelCodes())
        EXPECT_TRUE(LevelLayerFactory::getInstance()->hasLevelClass(code)) << code << " has no level class";
    EXPECT_TRUE(started->applicationDidFinishLaunching());
    // One frame runs so that the scene handed to the director at launch is the running one when it
    // is looked up below.
    harness().step();
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_NE(findInRunningScene<LoadingScene>(), nullptr);
    // Both hooks were set to null above, so a scene here and an opened popup on the next line can
    // come from nothing but the start-up.
    EXPECT_NE(RaceFrontEndHooks::createSettingsScene(), nullptr);
    EXPECT_TRUE(RaceFrontEndHooks::openSharePopup(Director::getInstance()->getRunningScene(), Size(300, 270), "facebook", Color4B(0, 0, 0, 160), "", [] {}));
}

TEST_F(GameApplicationTest, BackgroundAndForegroundStopAndRestartTheLoopAndTheSounds)
{
    // The counts below are exact, so calls recorded during the set-up are dropped first.
    audio().clearCalls();
    application.applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    // No music was playing: only the effects and the car engines pause.
    EXPECT_TRUE(audio().calls(AudioPlayerKind::Music, AudioOp::Pause).empty());
    EXPECT_EQ(audio().calls(AudioPlayerKind::Effects, AudioOp::PauseAll).size(), 1u);
    EXPECT_EQ(audio().calls(AudioPlayerKind::Engine, AudioOp::PauseAll).size(), 1u);
    application.applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    // The music is asked to resume all the same.
    EXPECT_EQ(audio().calls(AudioPlayerKind::Music, AudioOp::Resume).size(), 1u);
    EXPECT_EQ(audio().calls(AudioPlayerKind::Effects, AudioOp::ResumeAll).size(), 1u);
    EXPECT_EQ(audio().calls(AudioPlayerKind::Engine, AudioOp::ResumeAll).size(), 1u);

    // Second round with music playing: now the background has to stop it and the foreground has to
    // bring it back, which the first round could not show.
    SoundSystem::getInstance()->music()->play("backgroundmusic.mp3", true);
    application.applicationDidEnterBackground();
    EXPECT_FALSE(SoundSystem::getInstance()->music()->isPlaying());
    application.applicationWillEnterForeground();
    EXPECT_TRUE(SoundSystem::getInstance()->music()->isPlaying());
}

TEST_F(GameApplicationTest, FocusComingBackLeavesTheSoundsThePauseMenuPausedPaused)
{
    SoundSystem* sound = SoundSystem::getInstance();
    const SoundId engine = sound->engineSounds()->play("engine_idle.mp3", true);
    const SoundId saying = sound->effects()->play("mate.mp3", true);
    // What the race's pause menu does to the sounds behind it.
    SoundManager::PauseAllEffects();
    // Pausing twice does not stack: the single ResumeAllEffects at the end brings both sounds
    // back.
    SoundManager::PauseAllEffects();
    // The sounds are already paused when the game leaves the screen. Coming back must therefore
    // not restart everything that is paused, or the engine would be heard behind the open pause
    // menu.
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_FALSE(audio().isVoicePlaying(SoundGroup::Engine, engine));
    EXPECT_FALSE(audio().isVoicePlaying(SoundGroup::Effects, saying));
    // Closing the menu brings them back.
    SoundManager::ResumeAllEffects();
    EXPECT_TRUE(audio().isVoicePlaying(SoundGroup::Engine, engine));
    EXPECT_TRUE(audio().isVoicePlaying(SoundGroup::Effects, saying));
}
