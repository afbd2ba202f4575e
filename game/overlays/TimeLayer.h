#pragma once

#include "data/Model/GameType.h"

#include "engine/scene/ColorLayer.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

// The race clock: shows the seconds driven with two decimals, or in burnout counts down from
// its start time, warns with "count_down.mp3" for the last ten seconds and reports when the
// time is up. It ticks every 0.1 s on the real time the scheduler passes. An invisible
// 100 x 50 colour layer holding the time label and the timer icon.
class TimeLayer : public engine::ColorLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using FinishedCallback = std::function<void(float elapsed)>;

    // Where the shown time stops when counting up.
    static constexpr float CountUpEndValue = 2147483648.0f;
    static constexpr float TickInterval = 0.1f;
    static constexpr float CountDownWarningSeconds = 10.0f;

    // The race scene passes 20 seconds. Null when the layer cannot be built.
    static TimeLayer* create(float startSeconds, const GameType& gameType, FinishedCallback onFinished);

    using engine::ColorLayer::init;
    virtual bool init(float startSeconds, const GameType& gameType, FinishedCallback onFinished);

    // Starts and stops the tick of the game type; the shown time is kept between them.
    void play();
    void stop();
    // Back to the starting value, the count-down sound stopped and armed again.
    void reset();
    float getElapsedTime() const { return _elapsed; }
    float getShownTime() const { return _shownTime; }
    engine::Label* getLabel() const { return _label; }
    void onTimerFinished(float elapsed);

    // Leaving the scene (a visit to Settings from the pause menu) keeps the time; only the
    // count-down sound stops.
    void onExit() override;

    // The ticks, given the time since their last call.
    void updateDrivingSchoolMode(float dt);
    void updateTimeTrialMode(float dt);
    void updateDemolitionMode(float dt);
    void updateBurnOutMode(float dt);
    void updateSurvivalMode(float dt);

private:
    void countUp(float dt, const std::string& key);
    // The schedule key of the game type's tick, empty for another value.
    std::string tickKey() const;
    void showTime(float seconds);

    float _startTime = 0.0f;
    float _elapsed = 0.0f;
    float _shownTime = 0.0f;
    float _startingValue = 0.0f;
    float _endValue = CountUpEndValue;
    GameType _gameType = GameType::DrivingShool;
    engine::Label* _label = nullptr;
    FinishedCallback _onFinished;
    bool _countDownStarted = false;
};
