/*
 * Sets up the screen at launch and halts or resumes drawing and sound as the game leaves and
 * regains the foreground. Launching measures the frame, picks one of two picture sets, derives the
 * content scale and search paths from that choice, and only then runs the loading scene. The two
 * background hooks are a pair: what one pauses in the sound system the other resumes.
 */
#include "frontend/start/GameApplication.h"

#include "engine/audio/SoundSystem.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "frontend/start/FrontEndSettings.h"
#include "frontend/start/LoadingScene.h"

#include <string>
#include <vector>

using namespace engine;

GameApplication* GameApplication::startUp()
{
    PlatformLog::write(PlatformLog::Debug, "main", "startUp");
    // The new object is handed to the caller; no pointer to it is kept here.
    return new GameApplication();
}

void GameApplication::initContextAttributes()
{
    ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    setContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    // Must come before the scene is created: the loading scene lays itself out from the director's
    // visible size in its init.
    initializeGameScreenSize(director);
    director->setAnimationInterval(FrameInterval);
    director->runWithScene(LoadingScene::createScene());
    return true;
}

void GameApplication::initializeGameScreenSize(Director* director)
{
    View* view = director->getView();
    if (view == nullptr) {
        view = View::create(FrontEndSettings::CompanyName);
        director->setView(view);
    }
    // The frame can be measured only once a view exists, hence the creation above.
    const Size frame = view->getFrameSize();

    std::vector<std::string> searchPaths;
    Size resourceSize;
    // Only the height decides which set of pictures suits the screen.
    if (frame.height > FrameHeightThreshold) {
        // A frame exactly 320 high still takes the small set, as the test is strictly greater.
        resourceSize = Size(LargeResourceWidth, LargeResourceHeight);
        searchPaths = {"ipadhd", "fonts/ipadhd"};
    } else {
        resourceSize = Size(SmallResourceWidth, SmallResourceHeight);
        searchPaths = {"ipad", "fonts/ipad"};
    }
    // Resource pixels per design point: 640 / 320 = 2 for the large set, 320 / 320 = 1 for the
    // small one.
    director->setContentScaleFactor(resourceSize.height / DesignHeight);
    // These folders follow the picture folders and are the same for both sets.
    for (const char* folder : {"Scripts", "audio", "audio/grunts", "audio/sayings", "particles"})
        searchPaths.push_back(folder);
    FileUtils::getInstance()->setSearchPaths(searchPaths);
    view->setDesignResolutionSize(DesignWidth, DesignHeight, ResolutionPolicy::ShowAll);
}

void GameApplication::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
    SoundSystem* sound = SoundSystem::getInstance();
    // Music is paused only if it is playing; the other two groups are paused without asking.
    if (sound->music()->isPlaying())
        sound->music()->pause();
    sound->effects()->pauseAll();
    sound->engineSounds()->pauseAll();
}

void GameApplication::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
    SoundSystem* sound = SoundSystem::getInstance();
    // Resuming music that was never paused does nothing.
    sound->music()->resume();
    // Only what going to the background paused: sounds the game had paused already (the
    // pause menu's, say) stay paused until the game resumes them.
    sound->effects()->resumeFromLastPause();
    sound->engineSounds()->resumeFromLastPause();
}
