#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/CarStatistic.h"
#include "data/Model/Configuration.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/LevelStatistic.h"
#include "data/Model/Stage.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "game/popups/GameUnlockedItems.h"
#include "game/race/AttemptRecorder.h"
#include "game/records/CollisionInfo.h"
#include "game/records/GameOptions.h"
#include "game/records/GamePlay.h"
#include "game/records/GameState.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class PhysicsWorld;
class Ref;
class Scene;
} // namespace engine

class BreakLayer;
class CarHornLayer;
class ExitGamePopupLayer;
class GameOverPopupLayer;
class HUDLayer;
class LevelLayer;
class TimeLayer;
class TrafficLightLayer;

// Hosts one stage while it is played: a physics scene (no gravity) around the level layer of
// the chosen level, with the traffic light, the clock, the HUD, the horn, the brake and a
// pause button laid out for the player's hand. It runs the attempt (stopped, ready, playing),
// counts its GamePlay from the level layer's callbacks and ends it on the last lap, the
// clock, a collision that ends the stage or the car leaving the level; 2 s later it adds the
// attempt to the player's statistics, the stage's play count and a game-play row, and shows
// the game-over popup. The pause button opens the pause menu; leaving through it saves the
// attempt as not passed. The scene acts on the option either popup reports and removes it.
//
// The files: RaceScene.cpp (set-up and play), RaceSceneEnd.cpp (the end of an attempt,
// saving, the popups and leaving).
class RaceScene : public engine::Layer {
public:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using CarStatistic = QuindleStudios::Vellum2d::Client::Model::CarStatistic;
    using Configuration = QuindleStudios::Vellum2d::Client::Model::Configuration;
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using LevelStatistic = QuindleStudios::Vellum2d::Client::Model::LevelStatistic;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using LevelCompletedCallback = std::function<void(const GameType&, const Level&)>;

    static constexpr const char* BurnOutScheduleKey = "burnout_time";
    static constexpr int PopupZOrder = 99999;

    // A new physics scene holding the race, or null when it cannot be built: the level's code
    // matches no registered level class, the level cannot be made, a picture of the race is
    // missing, or the player's settings cannot be read. Nothing is pushed then; `whyNot`, when
    // given, receives the reason in a few words and the caller decides what to tell the player.
    static engine::Scene* createScene(const GameType& gameType, const CarInfo& carInfo, const Level& level,
                                      const Stage& stage, LevelCompletedCallback onLevelCompleted,
                                      std::string* whyNot = nullptr);
    static RaceScene* create(engine::PhysicsWorld* world, const GameType& gameType, const CarInfo& carInfo,
                             const Level& level, const Stage& stage, LevelCompletedCallback onLevelCompleted,
                             std::string* whyNot = nullptr);

    using engine::Layer::init;
    virtual bool init(engine::PhysicsWorld* world, const GameType& gameType, const CarInfo& carInfo,
                      const Level& level, const Stage& stage, LevelCompletedCallback onLevelCompleted);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- Callbacks of the level layer ------------------------------------------------------------
    void onCarHittingSomethingCallback(const GameType& gameType, const CollisionInfo& info);
    void onCarRotatedCallback();
    void onTimeTrialCallback(int lapsDone, int lapsRequired);
    void onMissionStatementDismissed();
    void onCarIsDoingABurnOut(bool burningOut);
    void onCarTouchedCallback();
    void onCarSteeringWheelTouchedCallback();

    // --- Callbacks of the overlays ---------------------------------------------------------------
    void onTrafficLightAnimationCompleted();
    void onTimeFinished(float seconds);
    void onCarHornTouchedCallback();
    void onBreakTouchedCallback(bool pressed);
    // The pause button.
    void onHomeButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    // --- Popups ------------------------------------------------------------------------------------
    void onGameOverCallback(const GameOptions& option, const GameUnlockedItems& items);
    void onExitGameCallback(const GameOptions& option);

    // --- The attempt -------------------------------------------------------------------------------
    // Starts (or restarts) an attempt: counters zeroed, the level reset, the mission statement
    // or the traffic light.
    void reset();
    void setNewGameState(GameState state);
    void displayAllWidgetsOnScreen(bool visible);
    void setUpLeftOrRightHandPlayer(const Configuration& configuration);
    // The player's, the car's and the level's statistics, each row created when missing;
    // false (with the error popup shown) when they cannot be read.
    bool loadGameStatistics();
    // Adds the attempt to the three statistics and the stage's play count and stores its
    // game-play row, all in one transaction (the driving school stores only the row). False
    // when that fails: nothing is stored, and the error popup is shown, whose Ok runs
    // `afterErrorOk`.
    bool saveGameStatistics(std::function<void()> afterErrorOk = {});
    void saveGamePlayInfo();
    // Decides whether the attempt passed and, 2 s later, saves it and shows the game-over popup.
    void showGameOverPopup();
    void removeGameOverPopupIfVisible();
    // Leaves the race: back to the stage chooser, or with `twice` on to the home menu.
    void exitGame(bool twice);
    void updatTotalGamePlayedTime(float dt);
    void logFlurryEventForGameMode(const std::string& gameMode);
    static void recursivelyPauseAllChildren(engine::Node* node);
    static void recursivelyUnPauseAllChildren(engine::Node* node);
    void onLevelCompletedCallback();

    // The analytics event of a game type ("Playing Game. TimeTrial", ...); empty for the school.
    static std::string analyticsEventForGameType(const GameType& gameType);
    // Seconds in one state after which the race gives up and leaves for the stage chooser
    // (0: no limit).
    static float timeGuardSeconds(const GameType& gameType);

    // --- Read by tests ------------------------------------------------------------------------------
    GameState getGameState() const { return gameState; }
    const GamePlay& getGamePlay() const { return gamePlay; }
    const Stage& getStage() const { return stage; }
    const GameStatistic& getGameStatistic() const { return gameStatistic; }
    LevelLayer* getLevelLayer() const { return levelLayer; }
    TrafficLightLayer* getTrafficLight() const { return trafficLight; }
    TimeLayer* getTimeLayer() const { return timeLayer; }
    HUDLayer* getHud() const { return hud; }
    CarHornLayer* getHornLayer() const { return hornLayer; }
    BreakLayer* getBrakeLayer() const { return brakeLayer; }
    GameOverPopupLayer* getGameOverPopup() const { return gameOverPopup; }
    ExitGamePopupLayer* getExitPopup() const { return exitPopup; }
    engine::Button* getPauseButton() const { return pauseButton; }
    float getSecondsSinceReset() const { return secondsSinceReset; }
    bool isHudFaded() const { return hudFaded; }

protected:
    RaceScene() = default;

private:
    // Why init gave up, for create's caller.
    std::string setUpFailure;
    void addScore(double points);
    // Re-reads the three statistics (creating missing rows); throws what the repositories throw.
    void readGameStatistics();
    // Saves an attempt abandoned through the pause menu, then leaves the race; when the save
    // fails, leaves once the player has read the error.
    void saveAndLeave(bool twice);
    void openPauseMenu();
    void closePauseMenu();
    void freezeRace();
    // Runs a stage look-up; false (with the error popup shown) when it fails.
    bool readStage(const std::function<Stage()>& read, Stage& result);

    float secondsSinceReset = 0.0f;
    engine::Size levelSize;
    bool hudFaded = false;
    CarInfo carInfo;
    Level level;
    Stage stage;
    GameType gameType = GameType::DrivingShool;
    GamePlay gamePlay;
    GameStatistic gameStatistic;
    CarStatistic carStatistic;
    LevelStatistic levelStatistic;
    Configuration configuration;
    GameState gameState = GameState::Stopped;
    AttemptRecorder attemptRecorder;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository levelRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository configurationRepository;
    LevelLayer* levelLayer = nullptr;
    TrafficLightLayer* trafficLight = nullptr;
    TimeLayer* timeLayer = nullptr;
    HUDLayer* hud = nullptr;
    CarHornLayer* hornLayer = nullptr;
    BreakLayer* brakeLayer = nullptr;
    GameOverPopupLayer* gameOverPopup = nullptr;
    ExitGamePopupLayer* exitPopup = nullptr;
    engine::Button* pauseButton = nullptr;
    LevelCompletedCallback onLevelCompleted;

    engine::PhysicsWorld* physicsWorld = nullptr; // the scene's own
    float worldSpeedBeforePause = 1.0f;
    bool leaving = false; // the race has asked the director to pop it
};
