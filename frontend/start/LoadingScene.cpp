/*
 * Builds the splash screen and runs the start-up work as a chain of background tasks. Each step
 * goes through queueTask: a body fills one field of the shared Results on the worker, then a
 * continuation on the main thread gets a pointer to that field and either queues the next step or
 * shows the error popup. The order matters, because the settings are read from the database that
 * the step before prepares. The last continuation starts the plug-ins and replaces this scene with
 * the home scene.
 */
#include "frontend/start/LoadingScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/DatabaseInitializer.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/home/HomeScene.h"
#include "frontend/start/GameAnalyticsListener.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupLayer.h"

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <thread>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::DatabaseInitializer;
using QuindleStudios::Vellum2d::Client::Model::Configuration;
using QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository;

namespace {

// The settings task waits this long once the database is there, so the splash is seen.
constexpr auto SplashWait = std::chrono::seconds(2);

} // namespace

Scene* LoadingScene::createScene()
{
    // If the layer cannot be made the scene is still returned, but empty, and no task is queued.
    Scene* scene = Scene::create();
    if (LoadingScene* layer = LoadingScene::create())
        scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create()
{
    return createProtected<LoadingScene>([](LoadingScene& scene) { return scene.init(); });
}

bool LoadingScene::init()
{
    const Size size = Director::getInstance()->getVisibleSize();
    if (!ColorLayer::initWithColor(Color4B(255, 255, 255, 255), size.width, size.height))
        return false;
    const Vec2 centre(size.width / 2, size.height / 2);

    // A missing splash picture or label is tolerated: each is used only if it was made, and
    // loading goes on without it.
    if (Sprite* splash = Sprite::create("splash.png")) {
        splash->setPosition(centre);
        VisualizationManager::SetScaleForNode(splash, size, false);
        addChild(splash, 0);
    }

    loadingLabel = Label::createWithBMFont("instructions.fnt", "Loading...");
    if (loadingLabel != nullptr) {
        loadingLabel->setPosition(centre);
        addChild(loadingLabel, 10);
        // One beat lasts 0.6 seconds: 0.3 to grow to 1.2 times the size and 0.3 to shrink back,
        // repeated until the scene goes.
        ScaleBy* swell = ScaleBy::create(0.3f, 1.2f);
        loadingLabel->runAction(RepeatForever::create(Sequence::create(swell, swell->reverse())));
    }

    statusLabel = Label::createWithTTF("Initializing Game", VisualizationManager::DefaultFont, 16);
    if (statusLabel != nullptr) {
        statusLabel->setColor(Color3B(255, 255, 255));
        statusLabel->setContentSize(Size(size.width, 50));
        statusLabel->setPosition(Vec2(size.width - statusLabel->getContentSize().width, 15));
        addChild(statusLabel, 10);
    }

    // Comes last because the first task writes its status into the label made above.
    initializeGamesResources();
    return true;
}

void LoadingScene::onEnter()
{
    ColorLayer::onEnter();
}

bool LoadingScene::initializeSounds(const Configuration& configuration)
{
    // The record's volumes are converted to float for the sound manager.
    SoundManager::PreloadSounds(static_cast<float>(configuration.Volume()), static_cast<float>(configuration.Effects()));
    return true;
}

bool LoadingScene::initializeDatabase()
{
    // A thrown exception becomes a false result here, so that it does not leave the worker's task
    // body and the continuation can show the error.
    try {
        const std::string script = FileUtils::getInstance()->fullPathFor("DatabaseScript.sql");
        // The script describes the database to the initializer, while the path given to Initialize
        // says where the file lies.
        DatabaseInitializer initializer(script, ApplicationConfiguration::DatabaseName());
        return initializer.Initialize(ApplicationConfiguration::PathToDatabase());
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the settings record and creates it on the first start. Id 0 serves as the mark for "no
// record", both for the repository's answer and for this method's own result.
Configuration LoadingScene::initializePlayer()
{
    Configuration configuration;
    try {
        ClientConfigurationRepository repository(ApplicationConfiguration::DatabaseName(),
                                                 ApplicationConfiguration::PathToDatabase());
        configuration = repository.GetConfigurationOnDevice();
        if (configuration.Id() == 0) {
            repository.SaveOrCreateConfigurationOnDevice(Configuration());
            // Read a second time because the default record passed to the save still has no Id
            // here; only the stored one can pass the later check for Id 0.
            configuration = repository.GetConfigurationOnDevice();
        }
    } catch (const std::exception&) {
        // Reported by the caller: the record keeps Id 0 unless it was read.
    }
    return configuration;
}

// The one way onto the worker for all three steps. `result` must point into the shared Results,
// since that is the object kept alive until the continuation has run.
void LoadingScene::queueTask(const std::string& status, std::function<void(Results&)> body,
                             void (LoadingScene::*continuation)(void*), void* result)
{
    if (statusLabel != nullptr)
        statusLabel->setString(status);
    std::shared_ptr<Results> shared = results;
    // This reference keeps the scene alive while the task waits or runs, so the continuation can
    // call its member function even if the director has dropped the scene meanwhile.
    RefPtr<LoadingScene> self(this);
    TaskPool::getInstance()->enqueue([shared, body = std::move(body)]() { body(*shared); },
                                     [self, shared, continuation](void* parameter) { (self.get()->*continuation)(parameter); },
                                     result);
}

void LoadingScene::initializeGamesResources()
{
    queueTask(
        "Initializing Game Sounds",
        [](Results& loaded) {
            Configuration silent;
            silent.SetVolume(0.0);
            silent.SetEffects(100.0);
            loaded.areSoundsInitialized = initializeSounds(silent);
            if (loaded.areSoundsInitialized)
                SoundSystem::getInstance()->music()->play(SoundManager::BackgroundMusic, true);
        },
        &LoadingScene::afterLoadingSoundAsync, &results->areSoundsInitialized);
}

void LoadingScene::afterLoadingSoundAsync(void* areSoundsInitialized)
{
    // The pointer is the address of a bool given to queueTask; the cast here must match the type
    // of that field.
    if (!*static_cast<bool*>(areSoundsInitialized)) {
        showErrorInitializingGame();
        return;
    }
    queueTask(
        "Initializing Game Database",
        [](Results& loaded) {
            loaded.isDatabaseInitialized = initializeDatabase();
            // Also run when the database failed; the continuation looks at the flag first, so this
            // record is then not used.
            loaded.configuration = initializePlayer();
        },
        &LoadingScene::afterLoadingDatabaseAsync, &results->isDatabaseInitialized);
}

void LoadingScene::afterLoadingDatabaseAsync(void* isDatabaseInitialized)
{
    if (!*static_cast<bool*>(isDatabaseInitialized)) {
        showErrorInitializingGame();
        return;
    }
    queueTask(
        "Initializing Game Settings",
        [](Results& loaded) {
            // Reads the record again and overwrites the one from the database step; this is the
            // copy that decides whether the game starts.
            loaded.configuration = initializePlayer();
            // The second preload applies the player's own volumes in place of the silent ones.
            initializeSounds(loaded.configuration);
            // The wait blocks only the worker, so the label keeps pulsing. Without a database file
            // there is no wait.
            if (FileUtils::getInstance()->fileExists(ApplicationConfiguration::PathToDatabase()))
                std::this_thread::sleep_for(SplashWait);
        },
        &LoadingScene::afterLoadingSettingsAsync, &results->configuration);
}

void LoadingScene::afterLoadingSettingsAsync(void* configuration)
{
    const Configuration loaded = *static_cast<Configuration*>(configuration);
    // Id 0 means that the record could be neither read nor created, so the game does not start
    // without settings.
    if (loaded.Id() == 0) {
        showErrorInitializingGame();
        return;
    }
    startGame();
}

// Runs once the settings are proven good. The listener is set before the session starts, so that
// it can hear the session being created.
void LoadingScene::startGame()
{
    AnalyticsPlugin* analytics = AnalyticsPlugin::getInstance();
    analytics->init();
    analytics->setDebugLogEnabled(true);
    analytics->setLogLevel(3);
    // One listener for the whole run, handed to the plug-in and kept.
    static MyListener* const listener = new MyListener();
    analytics->setListener(listener);
    analytics->startSession();
    SocialPlugin::getInstance()->init();
    // Done last, since it takes this scene off the screen.
    Director::getInstance()->replaceScene(HomeScene::createScene());
}

void LoadingScene::showErrorInitializingGame()
{
    // The popup's only button ends the game; the chain is not tried again.
    PopupLayer* popup = PopupLayer::create(
        Size(250, 270), PopupLayer::PopupInformationType::Information, PopupLayerButtonOptions::Ok, "Unexpected Error",
        PopupLayer::UnexpectedErrorMessage, Color4B(0, 0, 0, 160), false,
        [](PopupLayerButtonOptions) { Director::getInstance()->end(); });
    if (popup == nullptr) {
        // Without its popup the game cannot go on, nor say why.
        Director::getInstance()->end();
        return;
    }
    // Added to the scene before it is shown, at the z-order reserved for popups so that it lies
    // over the labels.
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}
