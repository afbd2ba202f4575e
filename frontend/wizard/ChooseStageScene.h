#pragma once

#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "frontend/widgets/PagedGrid.h"
#include "frontend/wizard/WizardPageLayer.h"

#include <functional>
#include <vector>

namespace engine {
class Layout;
class Scene;
} // namespace engine

class SceneTitleLayer;

// Page 3 of the play wizard: the stages of the chosen level and game type, nine to a page,
// with their stars and a lock on locked stages. One open stage is reported per visit of the
// page; a locked one plays a saying.
class ChooseStageScene : public WizardPageLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using Callback = std::function<void(const Stage&)>;

    static constexpr int StagesPerColumn = 3;
    static constexpr int Columns = 3;
    static constexpr float LockedSayingWait = 3.3f;

    static ChooseStageScene* create();
    static engine::Scene* createScene();
    bool init() override;
    // Reloads the stages (once a level was given), so stars and locks are fresh after a race.
    void onEnter() override;

    void setCallback(Callback callback) { this->callback = std::move(callback); }

    void loadStagesBasedOnGameType(const Level& level, const GameType& gameType);
    bool loadStages();
    void createStages();

    void showPagingButtons(int pages, int page) { grid.showPagingButtons(pages, page); }
    void showNextButton(bool visible) { grid.showNextButton(visible); }
    void showBackButton(bool visible) { grid.showBackButton(visible); }
    void playYouHaveGotToUnlockItSaying();

    void onButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    // Lets the page report a stage again (after a race that could not start).
    void clearChoosing() { isChoosing = false; }
    bool isChoosingStage() const { return isChoosing; }

    const std::vector<Stage>& getStages() const { return stages; }
    const PagedGrid& getGrid() const { return grid; }

protected:
    ChooseStageScene() = default;
    void onBackButtonReleased(engine::Widget* button) override;

private:
    engine::Layout* createStageCell(const Stage& stage);
    void chooseStage(int id);

    bool hasLevel = false;
    GameType gameType = GameType::TimeTrial;
    Level level;
    std::vector<Stage> stages;
    PagedGrid grid;
    SceneTitleLayer* sceneTitle = nullptr; // child
    Callback callback;
    bool isChoosing = false;
};
