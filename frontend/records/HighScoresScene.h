#pragma once

#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <string>
#include <utility>

namespace engine {
class Layout;
class ListView;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class SceneTitleLayer;

// The "Player Stats" page: a progress board with each game type's three-star stages and a
// gauge of the overall three-star share, the coin balance and lifetime counters, and the
// unlocked achievements. The board's Facebook button captures the screen and opens the
// Facebook popup to post it.
class HighScoresScene : public engine::Layer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    // (stages, three-star stages)
    using ThreeStarInfo = std::pair<int, int>;

    static constexpr const char* CapturedImageFile = "GameStats.png";

    // A new scene holding the page (empty when the page cannot be built).
    static engine::Scene* createScene();
    static HighScoresScene* create();

    bool init() override;
    void onEnter() override;

    // "%d hours, %d minutes, %d seconds"; whole days are dropped.
    static std::string formatNumberIntoTime(int seconds);
    // The share of three-star stages in single precision; 0 when there are no stages at all.
    static float threeStarShare(int threeStarStages, int stages);
    // The needle's rotation for a share: -90 for none, 90 for all.
    static float needleRotation(float share);
    // "%0.f%% Grubble" with the share in percent.
    static std::string gaugeLabelText(float share);

    ThreeStarInfo GetThreeStarInfoForGameType(GameType type);
    // (all achievements, the player's)
    std::pair<int, int> GetNumberOfAchievementsForGame();

    const QuindleStudios::Vellum2d::Client::Model::GameStatistic& getStatistics() const { return _statistics; }
    engine::ListView* getList() const { return _list; }
    engine::Sprite* getNeedle() const { return _needle; }
    engine::Widget* getShareButton() const { return _shareButton; }
    engine::Widget* getHomeButton() const { return _homeButton; }
    bool isCapturing() const { return _capturing; }

    void onShareOnFacebookButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void afterCaptured(bool succeeded, const std::string& outputFile);

protected:
    HighScoresScene() = default;

    bool loadGameStatistics();
    void createStatsPage();
    engine::Layout* createProgressItems(const engine::Size& size, const std::string& title);
    engine::Layout* createProgressItem(const engine::Size& size, const std::string& title, const std::string& subtitle,
                                       const std::string& imageFile);
    engine::Layout* createStatisticItem(const engine::Size& size, const std::string& name, const std::string& value);
    engine::Layout* createAchievementsItem(const engine::Size& size);

private:
    bool _capturing = false;
    QuindleStudios::Vellum2d::Client::Model::GameStatistic _statistics;
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository _statisticsRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository _levelRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository _achievementRepository;
    // Children of the layer.
    SceneTitleLayer* _title = nullptr;
    engine::ListView* _list = nullptr;
    engine::Widget* _homeButton = nullptr;
    engine::Widget* _shareButton = nullptr; // on the progress board
    engine::Sprite* _needle = nullptr;      // on the gauge
};
