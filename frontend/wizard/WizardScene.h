#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "engine/scene/Layer.h"

namespace engine {
class MultiplexLayer;
class Scene;
} // namespace engine

class ChooseCarScene;
class ChooseGameTypeScene;
class ChooseLevelScene;
class ChooseStageScene;

// The play-selection screen the home menu pushes: game type, car, level and stage, one page
// at a time. A chosen stage pushes the race with the four choices; when the race reports a
// completed level the wizard pops it, congratulates the player and shows the levels again.
class WizardScene : public engine::Layer {
public:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;

    enum Page : int { GameTypePage = 0, CarPage = 1, LevelPage = 2, StagePage = 3 };
    static constexpr float RaceTransitionDuration = 0.8f;

    static engine::Scene* createScene();
    static WizardScene* create();
    bool init() override;

    void onSelectGameTypeCallback(const GameType& gameType);
    void onSelectCarCallback(const CarInfo& carInfo);
    void onSelectLevelCallback(const Level& level);
    void onSelectStageCallback(const Stage& stage);
    void onDefaultScreenCallback();
    void onPreviousScreenCallback();
    void showLevelCompletedPopup();

    int getCurrentPage() const { return currentPage; }
    ChooseGameTypeScene* getGameTypeChooser() const { return gameTypeChooser; }
    ChooseCarScene* getCarChooser() const { return carChooser; }
    ChooseLevelScene* getLevelChooser() const { return levelChooser; }
    ChooseStageScene* getStageChooser() const { return stageChooser; }
    // The race scene pushed last (null until one was).
    engine::Scene* getRaceScene() const { return raceScene; }
    const GameType& getGameType() const { return gameType; }
    const CarInfo& getCarInfo() const { return carInfo; }
    const Level& getLevel() const { return level; }
    const Stage& getStage() const { return stage; }

protected:
    WizardScene() = default;

private:
    void showPage(int page);

    engine::MultiplexLayer* multiplex = nullptr; // child
    ChooseGameTypeScene* gameTypeChooser = nullptr; // held by the multiplex
    ChooseCarScene* carChooser = nullptr;
    ChooseLevelScene* levelChooser = nullptr;
    ChooseStageScene* stageChooser = nullptr;
    engine::Scene* raceScene = nullptr; // owned by the director
    GameType gameType = GameType::TimeTrial;
    CarInfo carInfo;
    Level level;
    Stage stage;
    int currentPage = GameTypePage;
};
