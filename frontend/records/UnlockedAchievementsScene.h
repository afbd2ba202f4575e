#pragma once

#include "data/Model/Achievement.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "frontend/widgets/PagedGrid.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Scene;
class VBox;
} // namespace engine

class SceneTitleLayer;

// The "Unlocked Achievements" gallery: every achievement of the game as a trophy cell, nine a
// page, the locked ones under a lock. A tap on a cell, locked or not, opens its overview.
class UnlockedAchievementsScene : public engine::Layer {
public:
    struct UnlockedAchievement {
        QuindleStudios::Vellum2d::Client::Model::Achievement achievement;
        bool unlocked = false;
    };

    static constexpr int CellsPerColumn = 3;
    static constexpr int Columns = 3;
    // The name of the lock over a locked cell's trophy.
    static constexpr const char* LockName = "lock";

    // A new scene holding the gallery (empty when the gallery cannot be built).
    static engine::Scene* createScene();
    static UnlockedAchievementsScene* create();

    bool init() override;
    void onEnter() override;

    const std::vector<UnlockedAchievement>& getEntries() const { return _entries; }
    const PagedGrid& getGrid() const { return _grid; }
    PagedGrid& getGrid() { return _grid; }
    engine::Button* getHomeButton() const { return _homeButton; }
    SceneTitleLayer* getTitle() const { return _title; }

    // Opens the overview of the first entry with that code.
    void openOverview(const std::string& code);

protected:
    UnlockedAchievementsScene() = default;

    bool loadAchievements();
    void createAchievements();
    void addCell(int index, engine::VBox* column);

private:
    std::vector<UnlockedAchievement> _entries;
    PagedGrid _grid;
    // Children of the layer.
    SceneTitleLayer* _title = nullptr;
    engine::Button* _homeButton = nullptr;
};
