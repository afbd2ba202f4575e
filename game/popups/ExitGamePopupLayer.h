#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "game/records/GameOptions.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Event;
class Layout;
class Touch;
} // namespace engine

// The in-race pause menu: over the dimmed race a board with a title, a question, the
// character looking confused and five picture buttons. Resume, Play Again, Mission Menu and
// Home report their GameOptions (4, 1, 0, 10) as often as they are pressed; Settings pushes
// the settings scene over the race. The buttons appear (and so react) only once the board
// has arrived, 0.65 s after showPopup. The menu never removes itself: the race scene does
// when it acts on an option. Nothing below it receives a touch while it is up.
class ExitGamePopupLayer : public engine::ColorLayer {
public:
    using ResultCallback = std::function<void(const GameOptions&)>;

    static ExitGamePopupLayer* create(const engine::Size& boardSize, const std::string& title,
                                      const std::string& message, const engine::Color4B& background,
                                      ResultCallback callback);

    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::string& title, const std::string& message,
                      const engine::Color4B& background, ResultCallback callback);

    // Jumps the board to the centre with a short swell and "swoosh.mp3", then reveals the buttons.
    void showPopup();
    // After 0.25 s the five buttons appear and pulse once.
    void animateButtons();

    // Reports the option when a callback is set.
    void onGameOverCallback(const GameOptions& option);

    void onPlayButtonTouched();
    void onPlayAgainButtonTouched();
    void onGoToMissionMenuTouched();
    void onGoToHomeMenuTouched();
    void onSettingsButtonTouched();
    bool onTouch(engine::Touch* touch, engine::Event* event);

    engine::Layout* getBoard() const { return board; }
    engine::Button* getPlayButton() const { return playButton; }
    engine::Button* getPlayAgainButton() const { return playAgainButton; }
    engine::Button* getMissionMenuButton() const { return missionMenuButton; }
    engine::Button* getHomeButton() const { return homeButton; }
    engine::Button* getSettingsButton() const { return settingsButton; }

protected:
    ExitGamePopupLayer() = default;

private:
    ResultCallback resultCallback;
    engine::Button* playButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* missionMenuButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Layout* board = nullptr;
    engine::Size boardSize;
};
