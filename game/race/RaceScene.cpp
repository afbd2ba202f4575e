/*
 * Runs one race on screen: it builds the level, the controls and the displays, then takes each
 * attempt from reset through the traffic light to the game-over popup. The child layers report
 * through callbacks, which add to `gamePlay` and refresh the scores. `gameState` decides what
 * counts: it is Ready during the countdown, Playing once the light is done and Stopped after the
 * end. A separate once-a-second guard leaves races that run too long, and a per-frame check dims
 * the scores when the car drives near the top.
 */
#include "game/race/RaceScene.h"

#include "data/ApplicationConfiguration.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/level/LevelLayer.h"
#include "game/level/LevelLayerFactory.h"
#include "game/look/SoundManager.h"
#include "game/look/VisibleRect.h"
#include "game/objects/FShake.h"
#include "game/overlays/BreakLayer.h"
#include "game/overlays/CarHornLayer.h"
#include "game/overlays/HUDLayer.h"
#include "game/overlays/TimeLayer.h"
#include "game/overlays/TrafficLightLayer.h"
#include "game/records/DirectionCarIsFacing.h"

#include "engine/audio/EffectsPlayer.h"

#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;

namespace {

void playEffectOnce(const std::string& file)
{
    EffectsPlayer::getInstance()->play(file, false, 1.0f, SoundManager::EffectPan, 1.0f);
}

// The voice line that names the game type while its mission statement shows.
const char* modeVoiceLine(const QuindleStudios::Vellum2d::Client::Model::GameType& type)
{
    using QuindleStudios::Vellum2d::Client::Model::GameType;
    // A type without a voice line gives null, and reset then plays nothing.
    switch (type) {
    case GameType::TimeTrial: return "trial_mode.mp3";
    case GameType::Demolition: return "demolition_mode.mp3";
    case GameType::BurnOut: return "donut_mode.mp3";
    case GameType::Survival: return "survival_mode.mp3";
    default: return nullptr;
    }
}

} // namespace

// --- Creation -----------------------------------------------------------------------------------

Scene* RaceScene::createScene(const GameType& gameType, const CarInfo& carInfo, const Level& level,
    const Stage& stage, LevelCompletedCallback onLevelCompleted, std::string* whyNot)
{
    // The scene comes first because the race needs its physics world while it is being built.
    Scene* scene = Scene::createWithPhysics();
    if (scene == nullptr) {
        if (whyNot != nullptr)
            *whyNot = "no physics scene";
        return nullptr;
    }
    // Without gravity nothing is pulled towards the bottom of the screen; bodies move only by what
    // the level does to them.
    scene->getPhysicsWorld()->setGravity(Vec2(0, 0));
    RaceScene* race
        = create(scene->getPhysicsWorld(), gameType, carInfo, level, stage, std::move(onLevelCompleted), whyNot);
    if (race == nullptr)
        return nullptr; // the scene is autoreleased with nothing in it
    scene->addChild(race);
    return scene;
}

RaceScene* RaceScene::create(PhysicsWorld* world, const GameType& gameType, const CarInfo& carInfo,
    const Level& level, const Stage& stage, LevelCompletedCallback onLevelCompleted, std::string* whyNot)
{
    return createProtected<RaceScene>([&](RaceScene& race) {
        const bool built = race.init(world, gameType, carInfo, level, stage, std::move(onLevelCompleted));
        // The reason is read here, while the failed race still exists. The general text covers
        // failures that leave no reason of their own, such as Layer::init refusing.
        if (!built && whyNot != nullptr)
            *whyNot = race.setUpFailure.empty() ? "the race could not be set up" : race.setUpFailure;
        return built;
    });
}

bool RaceScene::init(PhysicsWorld* world, const GameType& type, const CarInfo& car, const Level& playedLevel,
    const Stage& playedStage, LevelCompletedCallback levelCompleted)
{
    if (!Layer::init())
        return false;
    onLevelCompleted = std::move(levelCompleted);
    physicsWorld = world;
    carInfo = car;
    gameType = type;
    level = playedLevel;
    stage = playedStage;

    const std::string databaseName = ApplicationConfiguration::DatabaseName();
    const std::string databasePath = ApplicationConfiguration::PathToDatabase();
    // Exceptions end here and become a false result with a reason, so the creation methods report
    // unreadable settings like any other failed set-up.
    try {
        configurationRepository = {databaseName, databasePath};
        configuration = configurationRepository.GetConfigurationOnDevice();
    } catch (const std::exception& error) {
        // without the player's settings there is no race to set up
        setUpFailure = std::string("settings unreadable (") + error.what() + ")";
        return false;
    }

    pauseButton = Button::create("icons/pause.png", "icons/pause.png");
    if (pauseButton == nullptr) {
        setUpFailure = "picture missing: icons/pause.png";
        return false;
    }
    pauseButton->setNineSliceEnabled(true);
    pauseButton->setContentSize(Size(100, pauseButton->getNormalImageSize().height));
    // The negative anchor leaves a margin: a quarter of the 100 wide button at scale 0.5 puts its
    // left edge 12.5 to the right of the corner.
    pauseButton->setAnchorPoint(Vec2(-0.25f, 1.0f));
    pauseButton->setPosition(VisibleRect::leftTop());
    pauseButton->setScale(0.5f);
    pauseButton->setTouchEnabled(true);
    pauseButton->setTouchEventListener(
        [this](Widget* sender, Widget::TouchEventType touchType) { onHomeButtonTouched(sender, touchType); });
    addChild(pauseButton, 10);

    LevelLayerFactory* factory = LevelLayerFactory::getInstance();
    levelLayer = factory != nullptr
        ? factory->create(world, Director::getInstance()->getVisibleSize(), gameType, level, carInfo)
        : nullptr;
    if (levelLayer == nullptr) {
        // Two causes are told apart: no class is known for the level's code, or the class exists
        // but the layer could not be built.
        setUpFailure = factory == nullptr || !factory->hasLevelClass(level.Code())
            ? "level not found: no level class for code \"" + level.Code() + "\""
            : "level \"" + level.Code() + "\" could not be made (a picture or shape file of it missing)";
        return false;
    }
    levelLayer->setCurrentStage(stage);
    // These callbacks hold a bare `this`, so the level layer must not call them once the race is
    // gone.
    levelLayer->setCarHittingSomethingCallback(
        [this](const GameType& levelType, const CollisionInfo& info) { onCarHittingSomethingCallback(levelType, info); });
    levelLayer->setCarRotatedCallback([this] { onCarRotatedCallback(); });
    levelLayer->setTimeTrialCallback([this](int done, int required) { onTimeTrialCallback(done, required); });
    levelLayer->setMissionStatementDismissedCallback([this] { onMissionStatementDismissed(); });
    levelLayer->setCarIsDoingABurnOut([this](bool burningOut) { onCarIsDoingABurnOut(burningOut); });
    levelLayer->setCarTouchedCallback([this] { onCarTouchedCallback(); });
    levelLayer->setCarSteeringWheelTouchedCallback([this] { onCarSteeringWheelTouchedCallback(); });
    levelLayer->setConfiguration(configuration);
    addChild(levelLayer);

    trafficLight = TrafficLightLayer::create([this] { onTrafficLightAnimationCompleted(); });
    timeLayer = TimeLayer::create(20, gameType, [this](float seconds) { onTimeFinished(seconds); });
    hud = HUDLayer::create(gameType);
    hornLayer = CarHornLayer::create([this] { onCarHornTouchedCallback(); });
    brakeLayer = BreakLayer::create(0.5f, [this](bool pressed) { onBreakTouchedCallback(pressed); });
    // All five are checked before the first is attached, so the placement code below needs no null
    // checks of its own.
    if (trafficLight == nullptr || timeLayer == nullptr || hud == nullptr || hornLayer == nullptr
        || brakeLayer == nullptr) {
        setUpFailure = "picture missing: the race's traffic light, clock, scores, horn or brake";
        return false;
    }

    trafficLight->setIgnoreAnchorPointForPosition(false);
    trafficLight->setAnchorPoint(Vec2(0.5f, 0.5f));
    trafficLight->setPosition(VisibleRect::center());
    addChild(trafficLight, 1);

    timeLayer->setIgnoreAnchorPointForPosition(false);
    timeLayer->setAnchorPoint(Vec2(1, 1));
    timeLayer->setPosition(VisibleRect::rightTop() - Vec2(5, 5));
    timeLayer->setScale(0.55f);
    addChild(timeLayer);

    // Lets the fade that update() runs on the scores reach their labels and pictures too.
    hud->setCascadeOpacityEnabled(true);
    hud->setIgnoreAnchorPointForPosition(false);
    hud->setAnchorPoint(Vec2(0.5f, 1));
    hud->setPosition(VisibleRect::top());
    // The lap count comes from the level layer, which therefore has to exist by now.
    hud->updateLapInfo(0, levelLayer->getNumberOfLapsInTimeTrialMode());
    hud->setScale(0.6f);
    addChild(hud);

    hornLayer->setScale(0.6f);
    addChild(hornLayer);
    addChild(brakeLayer);

    // Comes after the scales are set, because the placement multiplies each control's width by its
    // scale.
    setUpLeftOrRightHandPlayer(configuration);
    // Nothing counts until reset moves the state on.
    setNewGameState(GameState::Stopped);

    attemptRecorder = AttemptRecorder(databaseName, databasePath);
    levelRepository = {databaseName, databasePath};

    schedule([this](float dt) { updatTotalGamePlayedTime(dt); }, 1.0f, "updatTotalGamePlayedTime");
    scheduleUpdate();
    // Kept because update() compares the car's position with it in each frame.
    levelSize = levelLayer->getSizeOfLevel();
    return true;
}

void RaceScene::setUpLeftOrRightHandPlayer(const Configuration& settings)
{
    // With the anchor at the bottom centre, the x values below are the controls' centres and the y
    // values their lower edges.
    for (Node* control : {static_cast<Node*>(brakeLayer), static_cast<Node*>(hornLayer)}) {
        control->setIgnoreAnchorPointForPosition(false);
        control->setAnchorPoint(Vec2(0.5f, 0));
    }
    // Widths as seen on screen. With b = 80, h = 60 and the left edge at 0, the brake is centred
    // at 80 and covers 40 to 120; the horn is centred at 160 and covers 130 to 190, which leaves a
    // gap of 10. The left-handed layout mirrors this from the right edge.
    const float b = brakeLayer->getContentSize().width * brakeLayer->getScale();
    const float h = hornLayer->getContentSize().width * hornLayer->getScale();
    const float bottom = VisibleRect::bottom().y;
    if (settings.LeftHandedControls()) {
        const float right = VisibleRect::rightBottom().x;
        brakeLayer->setPosition(right - b, bottom + 10);
        hornLayer->setPosition(right - b - 20 - h, bottom + 5);
    } else {
        const float left = VisibleRect::leftBottom().x;
        brakeLayer->setPosition(left + b, bottom + 10);
        hornLayer->setPosition(left + b + 20 + h, bottom + 5);
    }
    // The wheel belongs to the level layer, so it is told separately and has to follow the same
    // setting as the brake and horn.
    levelLayer->setSteeringWheelAsLeftHanded(settings.LeftHandedControls());
}

// --- Entering and leaving the screen --------------------------------------------------------------

void RaceScene::onEnter()
{
    Layer::onEnter();
    if (exitPopup != nullptr) {
        // Back from the settings scene with the pause menu up: the race stays as it was.
        recursivelyPauseAllChildren(timeLayer);
        recursivelyPauseAllChildren(levelLayer);
    }
    // An open popup means the current attempt is paused or finished, and a reset here would throw
    // it away.
    if (exitPopup != nullptr || gameOverPopup != nullptr)
        return;
    // An attempt starts only when its statistics could be read; otherwise the race is held still.
    if (loadGameStatistics())
        reset();
    else
        freezeRace();
}

void RaceScene::onExit()
{
    // Ends the burn-out points in case the race is left in the middle of one, before the layer
    // itself exits.
    unschedule(BurnOutScheduleKey);
    Layer::onExit();
}

void RaceScene::freezeRace()
{
    // Physics and nodes are halted separately: speed 0 stops the bodies, while pausing the nodes
    // stops their actions and timers.
    if (physicsWorld != nullptr)
        physicsWorld->setSpeed(0);
    recursivelyPauseAllChildren(levelLayer);
    recursivelyPauseAllChildren(hornLayer);
}

// --- The attempt ------------------------------------------------------------------------------------

void RaceScene::reset()
{
    // Flags, guard time and counters start afresh, so nothing from the previous attempt reaches
    // the next one's result.
    hudFaded = false;
    secondsSinceReset = 0;
    gamePlay = GamePlay();

    levelLayer->reset();

    hud->reset();
    hud->updateLapInfo(0, levelLayer->getNumberOfLapsInTimeTrialMode());
    hud->updateHits(0, levelLayer->getStageRuleByCode(stage.Code()).numberOfPeople);

    removeGameOverPopupIfVisible();

    // The end of the last countdown shrinks the light to nothing over a second. A restart within
    // that second would go on shrinking it, so the action is stopped before size and visibility
    // are restored.
    trafficLight->stopAllActions();
    trafficLight->setScale(1.5f);
    trafficLight->setVisible(true);
    timeLayer->reset();
    // Stays disabled until the light has finished, when onTrafficLightAnimationCompleted enables
    // it again.
    pauseButton->setEnabled(false);

    // Ready and not yet Playing, so hits, donuts and laps reported during the countdown are
    // ignored.
    setNewGameState(GameState::Ready);

    // Without a mission statement the countdown starts at once. Otherwise the widgets are hidden
    // and the countdown waits for onMissionStatementDismissed.
    if (!levelLayer->doesMissionStatementNeedToBeShowToPlayer()) {
        displayAllWidgetsOnScreen(true);
        levelLayer->turnOnCarEngine();
        trafficLight->play();
    } else {
        displayAllWidgetsOnScreen(false);
        levelLayer->showMissionStatementToPlayer();
        if (const char* voice = modeVoiceLine(gameType))
            playEffectOnce(voice);
    }
}

void RaceScene::setNewGameState(GameState state)
{
    // The level layer keeps a state of its own, so both are set together and cannot drift apart.
    gameState = state;
    levelLayer->setCurrentGameState(state);
}

void RaceScene::onMissionStatementDismissed()
{
    // The same three steps as in reset's direct path; a change to one start needs the same change
    // in the other.
    displayAllWidgetsOnScreen(true);
    levelLayer->turnOnCarEngine();
    trafficLight->play();
}

void RaceScene::onTrafficLightAnimationCompleted()
{
    runAction(Call::create([this] {
        trafficLight->runAction(ScaleTo::create(1.0f, 0));
        trafficLight->setVisible(false);
        // From here the callbacks count, and the clock starts right after, so driving and timing
        // begin together.
        setNewGameState(GameState::Playing);
        timeLayer->play();
        pauseButton->setEnabled(true);
        levelLayer->startAnimatingThingsOnLevel();
        // Logged when driving starts, so a restart logs again and an attempt left during the
        // countdown logs nothing.
        logFlurryEventForGameMode(analyticsEventForGameType(gameType));
    }));
}

std::string RaceScene::analyticsEventForGameType(const GameType& type)
{
    switch (type) {
    case GameType::TimeTrial: return "Playing Game. TimeTrial";
    case GameType::Demolition: return "Playing Game. Demolition";
    case GameType::BurnOut: return "Playing Game. BurnOut";
    case GameType::Survival: return "Playing Game. Survival";
    default: return std::string();
    }
}

void RaceScene::logFlurryEventForGameMode(const std::string& gameMode)
{
    // Empty is what analyticsEventForGameType gives for a type without an event.
    if (gameMode.empty())
        return;
    // A null plugin means the event is skipped and the race goes on.
    if (AnalyticsPlugin* analytics = AnalyticsPlugin::getInstance())
        analytics->logEvent(gameMode);
}

void RaceScene::displayAllWidgetsOnScreen(bool visible)
{
    for (Node* node : std::initializer_list<Node*>{hud, hornLayer, timeLayer, brakeLayer, trafficLight, pauseButton})
        node->setVisible(visible);
    levelLayer->hideSteeringWheel(visible);
}

// --- Scoring and counting -----------------------------------------------------------------------------

void RaceScene::addScore(double points)
{
    // The play keeps the exact total and the display is given that total, not the points added, so
    // the two agree.
    gamePlay.Score += points;
    hud->updateScore(gamePlay.Score);
}

void RaceScene::onCarHornTouchedCallback()
{
    playEffectOnce("carhorn.mp3");
    addScore(10);
    levelLayer->playHonkingHornDollarEffectAtCarLocation();
}

void RaceScene::onBreakTouchedCallback(bool pressed) { levelLayer->applyBreaksOnCar(pressed); }

void RaceScene::onCarIsDoingABurnOut(bool burningOut)
{
    if (!burningOut) {
        // The end of a burn-out removes the repeating award by its key; without this the points
        // would go on.
        unschedule(BurnOutScheduleKey);
        return;
    }
    // Counted once at the start, however long it lasts, while the award repeats each second. A
    // burn-out held for 3.5 seconds is one burn-out and about 30 points.
    gamePlay.NumberOfBurnOuts += 1;
    schedule(
        [this](float) {
            addScore(10);
            levelLayer->playBurnOutDollarEffectAtCarLocation();
        },
        1.0f, BurnOutScheduleKey);
}

void RaceScene::onCarRotatedCallback()
{
    // Turns made in the countdown or after the end earn nothing.
    if (gameState != GameState::Playing)
        return;
    // Each report is one donut worth 100 points. Once recorded, the count is added to the lifetime
    // revolutions that the donut achievements use.
    gamePlay.NumberOfDonuts += 1;
    addScore(100);
    hud->updateDonuts(gamePlay.NumberOfDonuts);
    levelLayer->playDonutEffectAtCarLocation();
}

void RaceScene::onCarTouchedCallback() { gamePlay.NumberOfTimesCarTouched += 1; }

void RaceScene::onCarSteeringWheelTouchedCallback() { gamePlay.NumberOfTimesSteeringWheelTouched += 1; }

void RaceScene::onCarHittingSomethingCallback(const GameType&, const CollisionInfo& info)
{
    // Also keeps the ending single: contacts reported after the one that ended the race stop here,
    // so no second popup or death follows.
    if (gameState != GameState::Playing)
        return;
    // Power-ups pay in every game type, unlike people, who pay only in demolition.
    if (info.type == CarCollisionType::PowerUpCollected) {
        levelLayer->runAction(FShake::actionWithDuration(0.5f, 2.0f, 2.0f));
        addScore(info.points);
    }
    switch (info.type) {
    case CarCollisionType::BoundaryCrash: gamePlay.NumberOfBoundaryCrashes += 1; break;
    case CarCollisionType::ObstacleCrash: gamePlay.NumberOfObstacleCrashes += 1; break;
    case CarCollisionType::PersonHit:
        // In demolition each person counts. In a time trial only the hit that ends the race does,
        // and the other types count none.
        if (gameType == GameType::Demolition || (gameType == GameType::TimeTrial && info.endsGame))
            gamePlay.NumberOfPeopleHit += 1;
        break;
    default: break;
    }
    // Comes after the switch, so the display shows the number with this hit included.
    if (gameType == GameType::Demolition && info.type == CarCollisionType::PersonHit) {
        addScore(info.points);
        hud->updateHits(gamePlay.NumberOfPeopleHit, levelLayer->getStageRuleByCode(stage.Code()).numberOfPeople);
    }
    // Only marks how the attempt went; whether it is over is decided by info.endsGame below.
    if (info.type == CarCollisionType::LeftLevel) {
        gamePlay.Passed = false;
        gamePlay.LeftLevel = true;
    }
    if (info.endsGame) {
        // The state changes first, so that events arriving from now on are ignored. The elapsed
        // time is taken before the clock is stopped.
        setNewGameState(GameState::Stopped);
        gamePlay.TimePlayed = timeLayer->getElapsedTime();
        // Whatever ends a survival race counts as a death, at most one per attempt because the
        // state is no longer Playing.
        if (gameType == GameType::Survival)
            gamePlay.NumberOfDeaths += 1;
        timeLayer->stop();
        showGameOverPopup();
    }
}

void RaceScene::onTimeTrialCallback(int lapsDone, int lapsRequired)
{
    if (gameState != GameState::Playing)
        return;
    // Updated before the check, so the display already reads 3 of 3 when the third lap ends the
    // race.
    hud->updateLapInfo(lapsDone, lapsRequired);
    if (lapsDone == lapsRequired) {
        gamePlay.TimePlayed = timeLayer->getElapsedTime();
        timeLayer->stop();
        setNewGameState(GameState::Stopped);
        showGameOverPopup();
    }
}

void RaceScene::onTimeFinished(float seconds)
{
    timeLayer->stop();
    setNewGameState(GameState::Stopped);
    // The clock hands over its own figure, so the elapsed time is not asked for after the stop.
    gamePlay.TimePlayed = seconds;
    showGameOverPopup();
}

// --- Guards and the per-frame update -------------------------------------------------------------------

float RaceScene::timeGuardSeconds(const GameType& type)
{
    // Longest stay in one attempt: ten minutes, five for demolition and two for burn-out. The 0
    // for other types means no limit.
    switch (type) {
    case GameType::TimeTrial:
    case GameType::Survival: return 600;
    case GameType::Demolition: return 300;
    case GameType::BurnOut: return 120;
    default: return 0;
    }
}

void RaceScene::updatTotalGamePlayedTime(float dt)
{
    // Measured from reset, so it includes the countdown, which timeLayer leaves out.
    secondsSinceReset += dt;
    const float limit = timeGuardSeconds(gameType);
    // The limit itself is still allowed: with 600, a total of exactly 600 stays and the next tick
    // leaves the race.
    if (limit > 0 && secondsSinceReset > limit)
        exitGame(false);
}

void RaceScene::update(float)
{
    const float y = levelLayer->getPositionOfCar().y;
    const float height = levelSize.height;
    const DirectionCarIsFacing facing = levelLayer->getDirectionCarIsFacing(30);
    // The zone is deeper when the car points up or down. In a level 1000 high, y = 935 counts in
    // any direction, while y = 910 counts only when the car faces up or down.
    const bool nearTop = y > height - 70
        || (y > height - 100 && (facing == DirectionCarIsFacing::Up || facing == DirectionCarIsFacing::Down));
    // The flag lets a fade start only when the car crosses into or out of the zone; otherwise a
    // new one would be started in each frame.
    if (nearTop && !hudFaded) {
        hudFaded = true;
        // Opacity 120 of 255 is a little under half, so the scores stay visible with the car
        // beneath them.
        hud->runAction(Sequence::create(FadeTo::create(0.2f, 120), Delay::create(0.25f)));
    } else if (!nearTop && hudFaded) {
        hudFaded = false;
        hud->runAction(Sequence::create(FadeTo::create(0.2f, 255), Delay::create(0.25f)));
    }
}

namespace {

void setPausedRecursively(Node* node, bool paused)
{
    // Each node is paused or resumed by itself and then its children, down the whole tree.
    if (paused)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getChildren())
        setPausedRecursively(child, paused);
}

} // namespace

void RaceScene::recursivelyPauseAllChildren(Node* node)
{
    if (node == nullptr)
        return;
    setPausedRecursively(node, true);
    // Sound effects do not belong to a node, so pausing any one subtree silences them all.
    SoundManager::PauseAllEffects();
}

void RaceScene::recursivelyUnPauseAllChildren(Node* node)
{
    if (node == nullptr)
        return;
    // Resumes each node of the tree, including one that had been paused for a reason of its own.
    setPausedRecursively(node, false);
    SoundManager::ResumeAllEffects();
}
