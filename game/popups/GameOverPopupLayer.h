#pragma once

#include "data/Model/Achievement.h"
#include "data/Model/CarInfo.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "game/popups/GameOverSettlement.h"
#include "game/popups/GameUnlockedItems.h"
#include "game/records/GameOptions.h"
#include "game/records/GamePlay.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Label;
class Layout;
class Sprite;
class Touch;
} // namespace engine

class TitleLayer;

// The end-of-stage board. When it enters the scene it settles the attempt once (see
// GameOverSettlement: achievements and their bonus, the cars they give and the
// "unlocked_cars" event, stars, the stage's record, the next stage or level) and titles the
// board "<level> Stage Passed!" or "Grubble Failure". showPopup then brings the board up,
// slams in the earned stars, shows the unlocked achievements and then the unlocked cars one
// popup after the other, and finally reveals the buttons: Mission Menu (0), Play Again (1),
// Next Stage (2, once the stage counts as passed and its unlock is stored), Home (10), and
// Share, which captures the screen into "GameResult.png" and opens the front end's social
// popup with it.
//
// The popup never removes itself: the race scene removes it when it acts on the option.
// A settlement the database refuses is kept nowhere: the board then shows no achievement, no
// car and no Next Stage, and an "Error Saving Settings" popup over it tells the player.
class GameOverPopupLayer : public engine::ColorLayer {
public:
    using Achievement = QuindleStudios::Vellum2d::Client::Model::Achievement;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using ResultCallback = std::function<void(const GameOptions&, const GameUnlockedItems&)>;

    static constexpr const char* UnlockedCarsEvent = "unlocked_cars";
    static constexpr const char* CapturedImageFile = "GameResult.png";

    // `withoutRecording` true works out and shows the unlocked achievements and cars but
    // records no achievement, pays no bonus and unlocks no car (the race passes false).
    // `stage` must already count this attempt in NumberOfTimesPlayed.
    static GameOverPopupLayer* create(const engine::Size& boardSize, const std::string& title,
                                      const std::string& message, const engine::Color4B& background,
                                      const GameStatistic& gameStatistic, const GamePlay& gamePlay,
                                      const GameType& gameType, const CarInfo& carInfo, const Level& level,
                                      const Stage& stage, ResultCallback callback, bool withoutRecording);

    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::string& title, const std::string& message,
                      const engine::Color4B& background, const GameStatistic& gameStatistic,
                      const GamePlay& gamePlay, const GameType& gameType, const CarInfo& carInfo,
                      const Level& level, const Stage& stage, ResultCallback callback, bool withoutRecording);

    // Settles the attempt the first time the popup enters the scene.
    void onEnter() override;

    std::vector<Achievement> processAnyAchievementsWhichPlayerHasJustUnlocked(GameStatistic statistic,
                                                                              GamePlay gamePlay);
    std::vector<CarInfo> processAnyCarsWhichPlayerHasJustUnlocked(const std::vector<Achievement>& achievements);
    int howManyStarsDidPlayerAchieveForStage() const;
    void updateStageRecord(const GameType& gameType, Stage& stage, GamePlay& gamePlay, int stars, bool passed);
    void unlockNextStage();
    void unlockLevels(const Level& level, const GameType& gameType);

    // The show and what follows it, step by step.
    void showPopup();
    void animateStageThresholdStars(int stars, std::function<void()> done);
    void processScreenWorkFlow();
    void animateUnlockedAchievements(const std::vector<Achievement>& achievements, std::function<void()> done);
    void animateUnlockedCars(const std::vector<CarInfo>& cars, std::function<void()> done);
    void animateButtons();

    void onGoToMissionMenuTouched();
    void onPlayAgainButtonTouched();
    void onPlayNextStageButtonTouched();
    void onGoToHomeMenuTouched();
    void onShareOnFacebookButtonTouched();
    bool onTouch(engine::Touch* touch, engine::Event* event);
    void onGameOverCallback(const GameOptions& option, const GameUnlockedItems& items);
    void afterCaptured(bool succeeded, const std::string& filePath);

    engine::Node* createGameTypeNode(const std::string& title, const std::string& description,
                                     const std::string& image);
    engine::Node* createGameLevelNode(const std::string& title, const std::string& description,
                                      const std::string& image);
    void addGameTypeImage(const GameType& gameType, const Level& level);

    // The value shown for the attempt: "12.34 seconds", or donuts with separators ("1,234").
    static std::string resultValueText(const GameType& gameType, const GamePlay& gamePlay);

    // --- Read back by the race scene and by tests ------------------------------------------
    const GameStatistic& getGameStatistic() const { return gameStatistic; }
    const Stage& getStage() const { return stage; }
    const std::vector<Achievement>& getUnlockedAchievements() const { return achievementsUnlocked; }
    const std::vector<CarInfo>& getUnlockedCars() const { return carsUnlocked; }
    int getStars() const { return stars; }
    bool isNextStageAvailable() const { return nextStageAvailable; }
    bool isSharing() const { return shareInProgress; }
    TitleLayer* getTopTitle() const { return topTitle; }
    TitleLayer* getRatingTitle() const { return ratingTitle; }
    engine::Layout* getBoard() const { return board; }
    engine::Label* getResultCaption() const { return resultCaption; }
    engine::Label* getResultValue() const { return resultValue; }
    engine::Button* getHomeButton() const { return homeButton; }
    engine::Button* getMissionMenuButton() const { return missionMenuButton; }
    engine::Button* getPlayAgainButton() const { return playAgainButton; }
    engine::Button* getShareButton() const { return shareButton; }
    engine::Button* getNextStageButton() const { return nextStageButton; }
    engine::Sprite* getEarnedStar(int index) const { return earnedStars.at(static_cast<std::size_t>(index)); }
    engine::Sprite* getStarSlot(int index) const { return starSlots.at(static_cast<std::size_t>(index)); }

protected:
    GameOverPopupLayer() = default;

private:
    void showStar(int index);
    void crackStarSlot(int index);
    void settle();

    bool shareInProgress = false;
    TitleLayer* topTitle = nullptr;
    std::unique_ptr<GameOverSettlement> settlement;
    ResultCallback resultCallback;
    GameStatistic gameStatistic;
    GamePlay gamePlay;
    GameType gameType = GameType::DrivingShool;
    CarInfo carInfo;
    Level level;
    Stage stage;

    engine::Layout* board = nullptr;
    engine::Label* resultCaption = nullptr; // null outside the four race types
    engine::Label* resultValue = nullptr;
    TitleLayer* ratingTitle = nullptr;
    std::array<engine::Sprite*, 3> starSlots {};
    std::array<engine::Sprite*, 3> earnedStars {};
    engine::Button* homeButton = nullptr;
    engine::Button* missionMenuButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* shareButton = nullptr;
    engine::Button* nextStageButton = nullptr;
    engine::Size boardSize;

    GameUnlockedItems unlockedItems;
    std::vector<Achievement> achievementsUnlocked;
    std::vector<CarInfo> carsUnlocked;
    int stars = 0;
    bool nextStageAvailable = false;
    std::function<void()> afterAchievementsShown;
    std::function<void()> afterCarsShown;
    bool withoutRecording = false;
    bool settled = false;
};
