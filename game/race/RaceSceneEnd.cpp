// The end of an attempt: deciding whether it passed, saving it, the game-over popup, the
// pause menu, and leaving the race.
#include "game/race/RaceScene.h"

#include "data/Model/GamePlayInfo.h"
#include "data/Utilities/DateTime.h"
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

#include <ctime>
#include <exception>

using namespace engine;
using namespace QuindleStudios::Vellum2d::Client;

namespace {

const char* const ApologyText =
    "Sorry, but something went wrong. This wasn't expected. Can you please try again?";

// Adds one attempt to a statistics record (the player's, a car's or a level's).
template <class Statistic>
void addAttempt(Statistic& statistic, const Model::GamePlay& play)
{
    statistic.SetNumberOfGamesPlayed(statistic.NumberOfGamesPlayed() + 1);
    statistic.SetRevolutions(statistic.Revolutions() + play.NumberOfDonuts);
    statistic.SetTotalTimePlayed(statistic.TotalTimePlayed() + play.TimePlayed);
    statistic.SetCurrentTotalScore(statistic.CurrentTotalScore() + play.Score);
    statistic.SetNumberOfPeopleHit(statistic.NumberOfPeopleHit() + play.NumberOfPeopleHit);
    statistic.SetNumberOfTimesKilled(statistic.NumberOfTimesKilled() + play.NumberOfDeaths);
    statistic.SetNumberOfBurnOuts(statistic.NumberOfBurnOuts() + play.NumberOfBurnOuts);
}

} // namespace

// --- Statistics -------------------------------------------------------------------------------------

void RaceScene::readGameStatistics()
{
    gameStatistic = gameStatisticsRepository.GetPlayerGameStatisticsOnDevice();
    if (gameStatistic.Id() == 0) {
        gameStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(gameStatistic);
        gameStatistic = gameStatisticsRepository.GetPlayerGameStatisticsOnDevice();
    }
    carStatistic = carStatisticsRepository.GetPlayerCarStatisticsForCarOnDevice(carInfo.Id());
    if (carStatistic.Id() == 0) {
        carStatistic.SetCarId(carInfo.Id());
        carStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(carStatistic);
        carStatistic = carStatisticsRepository.GetPlayerCarStatisticsForCarOnDevice(carInfo.Id());
    }
    levelStatistic = levelStatisticsRepository.GetPlayerLevelStatisticsForLevelOnDevice(level.Id());
    if (levelStatistic.Id() == 0) {
        levelStatistic.SetLevelId(level.Id());
        levelStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(levelStatistic);
        levelStatistic = levelStatisticsRepository.GetPlayerLevelStatisticsForLevelOnDevice(level.Id());
    }
}

bool RaceScene::loadGameStatistics()
{
    try {
        readGameStatistics();
        return true;
    } catch (const std::exception&) {
        // The stage cannot start; the popup's Ok is the way out of the race.
        showDataErrorPopup("Error Loading Game Statistics", [this] { exitGame(false); });
        return false;
    }
}

bool RaceScene::saveGameStatistics()
{
    if (gameType != GameType::DrivingShool) {
        try {
            // Re-read first: the game-over popup stores achievement bonuses between attempts.
            readGameStatistics();
            const Utilities::DateTime now = Utilities::DateTime::FromTimeAsUtc(std::time(nullptr));
            gameStatistic.SetDateTimeUtcLastLogin(now);
            gameStatistic.SetDateTimeUtcLastPlayed(now);
            addAttempt(gameStatistic, gamePlay);
            gameStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(gameStatistic);
            addAttempt(carStatistic, gamePlay);
            carStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(carStatistic);
            addAttempt(levelStatistic, gamePlay);
            levelStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(levelStatistic);
            stage.SetNumberOfTimesPlayed(stage.NumberOfTimesPlayed() + 1);
            levelRepository.UpdateStageOnDevice(stage);
        } catch (const std::exception&) {
            showDataErrorPopup("Error Saving Settings", {});
            return false;
        }
    }
    saveGamePlayInfo();
    return true;
}

void RaceScene::saveGamePlayInfo()
{
    Model::GamePlayInfo info;
    info.SetLevelId(level.Id());
    info.SetLevelName(level.Name());
    info.SetGameTypeId(static_cast<int>(gameType));
    info.SetGameTypeName(Model::GameTypeText(gameType));
    info.SetCarId(carInfo.Id());
    info.SetCarName(carInfo.Make());
    info.SetStageId(stage.Id());
    info.SetStageName(stage.Title());
    info.SetTimePlayed(gamePlay.TimePlayed);
    info.SetCompleted(gamePlay.Passed);
    try {
        gamePlayRepository.SaveGamePlayToDevice(info);
    } catch (const std::exception&) {
        // A lost game-play row costs the player nothing; the statistics are saved.
    }
}

void RaceScene::showDataErrorPopup(const std::string& title, std::function<void()> onOk)
{
    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Error,
        PopupLayerButtonOptions::Ok, title, ApologyText, VisualizationManager::PopupBackgroundColor(), false,
        [onOk = std::move(onOk)](PopupLayerButtonOptions) {
            if (onOk)
                onOk();
        });
    if (popup == nullptr)
        return;
    addChild(popup, PopupZOrder);
    popup->showPopup();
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
        if (gameState != GameState::Stopped || gameOverPopup != nullptr || !saveGameStatistics())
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
        showDataErrorPopup("Error Loading Stages", {});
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
        showDataErrorPopup("Error Loading Settings", {});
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
        gamePlay.TimePlayed = timeLayer->getElapsedTime();
        saveGameStatistics();
        setNewGameState(GameState::Stopped);
        exitGame(option == GameOptions::HomeMenu);
        break;
    default:
        break;
    }
}

// --- Leaving --------------------------------------------------------------------------------------------

void RaceScene::exitGame(bool twice)
{
    Director* director = Director::getInstance();
    if (director->isPaused())
        director->resume();
    director->popScene();
    if (twice)
        director->popScene();
}
