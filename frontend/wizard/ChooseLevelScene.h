#pragma once

#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Repository/ClientLevelRepository.h"
#include "frontend/widgets/PagedGrid.h"
#include "frontend/wizard/WizardPageLayer.h"

#include <functional>
#include <vector>

namespace engine {
class Layout;
class Scene;
} // namespace engine

class SceneTitleLayer;

// Page 2 of the play wizard: the levels that offer the chosen game type, six to a page, a
// lock on those not yet open for it. An open level is reported; a locked one plays a saying.
class ChooseLevelScene : public WizardPageLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Callback = std::function<void(const Level&)>;

    static constexpr int LevelsPerColumn = 2;
    static constexpr int Columns = 3;
    static constexpr float LockedSayingWait = 3.3f;

    static ChooseLevelScene* create();
    static engine::Scene* createScene();
    bool init() override;
    void onEnter() override;

    void setCallback(Callback callback) { this->callback = std::move(callback); }

    // Stores the game type, then loads the levels and, when that works, rebuilds the pages.
    void loadLevelsBasedOnGameType(const GameType& gameType);
    bool loadLevels();
    void createLevels();

    void showPagingButtons(int pages, int page) { grid.showPagingButtons(pages, page); }
    void showNextButton(bool visible) { grid.showNextButton(visible); }
    void showBackButton(bool visible) { grid.showBackButton(visible); }
    void playYouHaveGotToUnlockItSaying();

    void onButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    // Whether the level is open for the game type; only the four race types have a flag.
    static bool isUnlockedFor(const Level& level, const GameType& gameType);

    const std::vector<Level>& getLevels() const { return levels; }
    const PagedGrid& getGrid() const { return grid; }
    GameType getGameType() const { return gameType; }

protected:
    ChooseLevelScene() = default;

private:
    engine::Layout* createLevelCell(const Level& level);
    void chooseLevel(const std::string& code);

    GameType gameType = GameType::TimeTrial;
    std::vector<Level> levels;
    PagedGrid grid;
    SceneTitleLayer* sceneTitle = nullptr; // child
    Callback callback;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository levelRepository;
};
