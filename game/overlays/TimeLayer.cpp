/*
 * Runs the race clock from a scheduled tick. `init` stores the game type and start time, `reset`
 * puts the values and the label text in their starting state, and `play` schedules the tick that
 * belongs to the game type. Four modes share `countUp`; burnout subtracts instead and looks after
 * its own warning sound and finish. Shown and elapsed time are kept apart, since the first is
 * clamped at the end value and the second goes to the finished callback.
 */
#include "game/overlays/TimeLayer.h"

#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"

#include "data/Utilities/StringHelper.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

// Each tick is scheduled under its own string and unschedules itself with the same constant.
// `tickKey` must therefore return the constant that the matching update function uses, or a
// finished clock would go on ticking.
const char* const DrivingSchoolTick = "TimeLayer::updateDrivingSchoolMode";
const char* const TimeTrialTick = "TimeLayer::updateTimeTrialMode";
const char* const DemolitionTick = "TimeLayer::updateDemolitionMode";
const char* const BurnOutTick = "TimeLayer::updateBurnOutMode";
const char* const SurvivalTick = "TimeLayer::updateSurvivalMode";

} // namespace

TimeLayer* TimeLayer::create(float startSeconds, const GameType& gameType, FinishedCallback onFinished)
{
    return createWith<TimeLayer>(
        [&](TimeLayer& layer) { return layer.init(startSeconds, gameType, std::move(onFinished)); });
}

bool TimeLayer::init(float startSeconds, const GameType& gameType, FinishedCallback onFinished)
{
    if (!initWithColor(Color4B(113, 113, 113, 0)))
        return false;
    _gameType = gameType;
    _onFinished = std::move(onFinished);
    _startTime = startSeconds;
    setContentSize(Size(100.0f, 50.0f));

    _label = VisualizationManager::CreateCountDownTimerLabel(startSeconds);
    if (_label != nullptr) {
        _label->setAnchorPoint(Vec2(0.0f, 0.5f));
        _label->setPosition(0.0f, 25.0f);
        addChild(_label);
    }
    if (Sprite* icon = Sprite::create("icons/timer.png")) {
        icon->setPosition(-30.0f, 25.0f);
        VisualizationManager::SetScaleForNode(icon, Size(50.0f, 50.0f), true);
        addChild(icon);
    }
    // Comes last because it reads `_gameType` and `_startTime` and writes the first text into the
    // label.
    reset();
    return true;
}

std::string TimeLayer::tickKey() const
{
    switch (_gameType) {
    case GameType::DrivingShool: return DrivingSchoolTick;
    case GameType::TimeTrial: return TimeTrialTick;
    case GameType::Demolition: return DemolitionTick;
    case GameType::BurnOut: return BurnOutTick;
    case GameType::Survival: return SurvivalTick;
    }
    return std::string();
}

void TimeLayer::play()
{
    std::function<void(float)> tick;
    switch (_gameType) {
    case GameType::DrivingShool: tick = [this](float dt) { updateDrivingSchoolMode(dt); }; break;
    case GameType::TimeTrial: tick = [this](float dt) { updateTimeTrialMode(dt); }; break;
    case GameType::Demolition: tick = [this](float dt) { updateDemolitionMode(dt); }; break;
    case GameType::BurnOut: tick = [this](float dt) { updateBurnOutMode(dt); }; break;
    case GameType::Survival: tick = [this](float dt) { updateSurvivalMode(dt); }; break;
    }
    if (tick)
        schedule(tick, TickInterval, tickKey());
}

void TimeLayer::stop()
{
    const std::string key = tickKey();
    if (!key.empty())
        unschedule(key);
}

void TimeLayer::reset()
{
    // The schedule is not touched here: a clock that is ticking carries on from the starting
    // value, and a stopped one stays stopped.
    _elapsed = 0.0f;
    SoundManager::StopTenSecondCountDownEffect();
    switch (_gameType) {
    case GameType::DrivingShool:
    case GameType::TimeTrial:
    case GameType::Demolition:
    case GameType::Survival:
        _startingValue = 0.0f;
        _shownTime = 0.0f;
        _endValue = CountUpEndValue;
        break;
    case GameType::BurnOut:
        _startingValue = _startTime;
        _shownTime = _startTime;
        _endValue = 0.0f;
        break;
    }
    // Whole seconds are shown until the first tick: a start of 20 reads "20", and 0.1 s later
    // `showTime` turns it into "19.90".
    if (_label != nullptr)
        _label->setString(StringHelper::FormatWith("%d", static_cast<int>(std::ceil(_startingValue))));
    _countDownStarted = false;
}

void TimeLayer::onTimerFinished(float elapsed)
{
    if (_onFinished)
        _onFinished(elapsed);
}

void TimeLayer::onExit()
{
    SoundManager::StopTenSecondCountDownEffect();
    ColorLayer::onExit();
}

void TimeLayer::showTime(float seconds)
{
    if (_label != nullptr)
        _label->setString(StringHelper::FormatWith("%2.2f", static_cast<double>(seconds)));
}

void TimeLayer::countUp(float dt, const std::string& key)
{
    _elapsed += dt;
    _shownTime += dt;
    _shownTime = std::min(_shownTime, _endValue);
    showTime(_shownTime);
    // The exact comparison works because `std::min` returns `_endValue` itself once it is reached.
    // The tick is removed before the callback runs, so a callback that starts the clock again does
    // not lose its new schedule.
    if (_shownTime == _endValue) {
        unschedule(key);
        onTimerFinished(_elapsed);
    }
}

void TimeLayer::updateDrivingSchoolMode(float dt) { countUp(dt, DrivingSchoolTick); }
void TimeLayer::updateTimeTrialMode(float dt) { countUp(dt, TimeTrialTick); }
void TimeLayer::updateDemolitionMode(float dt) { countUp(dt, DemolitionTick); }
void TimeLayer::updateSurvivalMode(float dt) { countUp(dt, SurvivalTick); }

void TimeLayer::updateBurnOutMode(float dt)
{
    _shownTime -= dt;
    _elapsed += dt;
    // With 0.05 s left and a tick of 0.1 the difference is -0.05. It becomes exactly 0, which the
    // equality test further down depends on.
    if (_shownTime < _endValue) {
        _shownTime = 0.0f;
        // A finished burnout reports exactly its start time.
        _elapsed = _startingValue;
    }
    // The flag keeps the sound from being started again on each later tick. A start time of 10 or
    // less sets it off on the first tick.
    if (!_countDownStarted && _shownTime <= CountDownWarningSeconds) {
        _countDownStarted = true;
        SoundManager::SetTenSecondCountDownEffectId(SoundManager::PlayEffect("count_down.mp3", 1.0f, 0.7f));
    }
    showTime(_shownTime);
    // Schedule, flag and sound are all settled before the callback, which may then reset or replay
    // the clock.
    if (_shownTime == 0.0f) {
        unschedule(BurnOutTick);
        _countDownStarted = false;
        SoundManager::StopTenSecondCountDownEffect();
        onTimerFinished(_elapsed);
    }
}
