// The end of an attempt: deciding whether it passed, saving it, the game-over popup, the
// pause menu, and leaving the race.
#include "game/race/RaceScene.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/level/LevelLayer.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TimeLayer.h"
#include "game/popups/ExitGamePopupLayer.h"
#include "game/popups/GameOverPopupLayer.h"
#include "game/popups/PopupLayer.h"

#include "engine/audio/EffectsPlayer.h"

#include <exception>

using namespace engine;
using namespace QuindleStudios::Vellum2d::Client;

// --- Statistics -------------------------------------------------------------------------------------

void RaceScene::readGameStatistics()
{
    const AttemptRecorder::Statistics statistics = attemptRecorder.load(carInfo, level);
    gameStatistic = statistics.game;
    carStatistic = statistics.car;
    levelStatistic = statistics.level;
}

bool RaceScene::loadGameStatistics()
{
    try {
        readGameStatistics();
        return true;
    } catch (const std::exception&) {
        // The stage cannot start; the popup's Ok is the way out of the race.
        PopupLayer::showErrorPopup(this, "Error Loading Game Statistics", [this] { exitGame(false); });
        return false;
    }
}

bool RaceScene::saveGameStatistics(std::function<void()> afterErrorOk)
{
    if (gameType == GameType::DrivingShool) {
        saveGamePlayInfo();
        return true;
    }
    AttemptRecorder::Statistics statistics{gameStatistic, carStatistic, levelStatistic};
    try {
        attemptRecorder.record(gamePlay, gameType, carInfo, level, stage, statistics);
    } catch (const std::exception&) {
        // Nothing of the attempt was stored, and the records in hand are still the stored ones.
        PopupLayer::showErrorPopup(this, "Error Saving Settings", std::move(afterErrorOk));
        return false;
    }
    gameStatistic = statistics.game;
    carStatistic = statistics.car;
    levelStatistic = statistics.level;
    return true;
}

void RaceScene::saveGamePlayInfo()
{
    try {
        attemptRecorder.saveGamePlay(AttemptRecorder::gamePlayRow(gamePlay, gameType, carInfo, level, stage));
    } catch (const std::exception&) {
        // A lost game-play row of a practice session costs the player nothing.
    }
}

// --- The game-over popup ------------------------------------------------------------------------------

void RaceScene::showGameOverPopup()
{
    Director::getInstance()->resume();
    SoundManager::ResumeAllEffects();
    pauseButton->setOpacity(255);
    EffectsPlayer::getInstance()->play("game-over.mp3", false, 1.0f, SoundManager::EffectPan, 1.0f);
    gamePlay.Passed = gamePlay.LeftLevel ? false : levelLayer->didPlayerSatisfyTheStageMissionObjectives(gamePlay);

    runAction(Sequence::create(Delay::create(2.0f), Call::create([this] {
        levelLayer->turnOffCarEngine();
        if (gameState != GameState::Stopped || gameOverPopup != nullptr)
            return;
        // Without a stored attempt there is no board to show: the error's Ok goes back to the
        // stage chooser, where the player can start again.
        if (!saveGameStatistics([this] { exitGame(false); }))
            return;
        gameOverPopup = GameOverPopupLayer::create(Size(450, 300), "Game Over", "Play again?",
            VisualizationManager::PopupBackgroundColor(), gameStatistic, gamePlay, gameType, carInfo, level, stage,
            [this](const GameOptions& option, const GameUnlockedItems& items) { onGameOverCallback(option, items); },
            false);
        if (gameOverPopup == nullptr)
            return;
        addChild(gameOverPopup, PopupZOrder);
        gameOverPopup->showPopup();
    })));
}

void RaceScene::removeGameOverPopupIfVisible()
{
    if (gameOverPopup == nullptr)
        return;
    gameOverPopup->removeFromParentAndCleanup(true);
    gameOverPopup = nullptr;
}

bool RaceScene::readStage(const std::function<Stage()>& read, Stage& result)
{
    try {
        result = read();
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Stages");
        return false;
    }
}

void RaceScene::onGameOverCallback(const GameOptions& option, const GameUnlockedItems&)
{
    removeGameOverPopupIfVisible();
    Stage found;
    switch (option) {
    case GameOptions::MissionMenu:
        setNewGameState(GameState::Stopped);
        exitGame(false);
        break;
    case GameOptions::PlayAgain:
        // The game-over popup stored the stage's new record: play on from that (or, when it
        // cannot be read, from the one in hand).
        if (readStage([this] { return levelRepository.FindStageByCodeOnDevice(stage.Code()); }, found)
            && found.Id() != 0) {
            stage = found;
            levelLayer->setCurrentStage(stage);
        }
        setNewGameState(GameState::Ready);
        reset();
        break;
    case GameOptions::NextStage:
        if (!readStage([this] { return levelRepository.GetNextStageForLevelOnDevice(stage, level, gameType); }, found))
            break;
        if (found.Id() != 0) {
            stage = found;
            levelLayer->setCurrentStage(stage);
            reset();
        } else {
            onLevelCompletedCallback();
        }
        break;
    case GameOptions::HomeMenu:
        setNewGameState(GameState::Stopped);
        exitGame(true);
        break;
    default:
        break;
    }
}

void RaceScene::onLevelCompletedCallback()
{
    if (onLevelCompleted)
        onLevelCompleted(gameType, level);
}

// --- The pause menu ---------------------------------------------------------------------------------

void RaceScene::onHomeButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    if (Director::getInstance()->isPaused())
        return;
    auto* button = static_cast<Widget*>(sender);
    if (ButtonPress::handle(button, type, 0.5f) && gameState != GameState::Stopped && exitPopup == nullptr)
        openPauseMenu();
}

void RaceScene::openPauseMenu()
{
    const bool school = gameType == GameType::DrivingShool;
    const std::string title = school ? "Have you finished practicing?" : "Game Options";
    const std::string text =
        school ? "Are you sure you want to end your current practice session?" : "What do you want to do?";

    recursivelyPauseAllChildren(timeLayer);
    levelLayer->stopCarFromDoingAnything();
    recursivelyPauseAllChildren(levelLayer);
    // Nothing may move or collide behind the menu.
    if (physicsWorld != nullptr) {
        worldSpeedBeforePause = physicsWorld->getSpeed();
        physicsWorld->setSpeed(0);
    }
    SoundManager::PlayGoingToExitGameRandomSaying(1.0f);

    exitPopup = ExitGamePopupLayer::create(Size(250, 270), title, text, VisualizationManager::PopupBackgroundColor(),
        [this](const GameOptions& option) { onExitGameCallback(option); });
    if (exitPopup == nullptr) {
        closePauseMenu();
        return;
    }
    addChild(exitPopup, PopupZOrder);
    exitPopup->showPopup();
}

void RaceScene::closePauseMenu()
{
    recursivelyUnPauseAllChildren(timeLayer);
    recursivelyUnPauseAllChildren(levelLayer);
    if (physicsWorld != nullptr)
        physicsWorld->setSpeed(worldSpeedBeforePause);
    if (exitPopup != nullptr) {
        exitPopup->removeFromParentAndCleanup(true);
        exitPopup = nullptr;
    }
}

void RaceScene::onExitGameCallback(const GameOptions& option)
{
    closePauseMenu();

    // The player may have changed hands in the settings scene.
    try {
        configuration = configurationRepository.GetConfigurationOnDevice();
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Settings");
    }
    setUpLeftOrRightHandPlayer(configuration);
    levelLayer->setConfiguration(configuration);

    switch (option) {
    case GameOptions::PlayAgain:
        gamePlay.TimePlayed = timeLayer->getElapsedTime();
        saveGameStatistics();
        timeLayer->stop();
        setNewGameState(GameState::Ready);
        reset();
        break;
    case GameOptions::HomeMenu:
    case GameOptions::MissionMenu:
        saveAndLeave(option == GameOptions::HomeMenu);
        break;
    default:
        break;
    }
}

// --- Leaving --------------------------------------------------------------------------------------------

void RaceScene::saveAndLeave(bool twice)
{
    gamePlay.TimePlayed = timeLayer->getElapsedTime();
    setNewGameState(GameState::Stopped);
    // Leaving at once would take the error popup away with the race before it is read.
    if (saveGameStatistics([this, twice] { exitGame(twice); }))
        exitGame(twice);
}

void RaceScene::exitGame(bool twice)
{
    // The time guard and an error's Ok can both ask to leave; the race is popped once.
    if (leaving)
        return;
    leaving = true;
    Director* director = Director::getInstance();
    if (director->isPaused())
        director->resume();
    director->popScene();
    if (twice)
        director->popScene();
}
