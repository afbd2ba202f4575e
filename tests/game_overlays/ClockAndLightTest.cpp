// The race clock on the real time the scheduler passes (counting up, counting down with its
// warning, pause and resume, reset) and the start light's lamps, beeps and callback.
#include "tests/support/GameScreenTest.h"

#include "game/look/SoundManager.h"
#include "game/overlays/TimeLayer.h"
#include "game/overlays/TrafficLightLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

// Collects what a clock reports when it finishes and counts the warnings played, so the tests can
// check both how often and when something happened.
class ClockTest : public GameScreenTest {
protected:
    void TearDown() override
    {
        // The id of the warning sound is kept in static state that outlives a test. It is cleared
        // so that the next test doesn't start with an id from this one.
        SoundManager::SetTenSecondCountDownEffectId(0);
        GameScreenTest::TearDown();
    }

    // Every clock gets 20 seconds as its start time, whatever its type, and joins the scene so
    // that the scheduler drives it. The null check is an EXPECT because ASSERT can't be used in a
    // function that returns a value.
    TimeLayer* addClock(GameType type)
    {
        TimeLayer* clock = TimeLayer::create(20.0f, type, [this](float elapsed) { finished.push_back(elapsed); });
        EXPECT_NE(clock, nullptr);
        scene()->addChild(clock);
        return clock;
    }

    std::string shown(const TimeLayer* clock) const { return clock->getLabel()->getString(); }
    int countDownsPlayed() const
    {
        // Counts the effects started so far, not those still sounding, so a warning that has been
        // stopped still counts.
        const auto files = playedEffectFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), "count_down.mp3"));
    }

    std::vector<float> finished;
};

// Follows one burnout clock from 20 to zero, stepping to just before and just after each
// threshold. The running total is 0.1, 9.95, 10.15, 19.95 and then 20.45 seconds.
TEST_F(ClockTest, BurnoutCountsDownWarnsOnceAtTenAndReportsItsStartTimeAtZero)
{
    TimeLayer* clock = addClock(GameType::BurnOut);
    EXPECT_EQ(shown(clock), "20");
    clock->play();
    harness().stepFrames(6); // 0.1 s
    EXPECT_EQ(shown(clock), "19.90");

    // At 9.95 seconds elapsed 10.05 remain, so there is no warning yet. The next 0.2 leaves 9.85
    // and must start it.
    harness().stepSeconds(9.85f);
    EXPECT_EQ(countDownsPlayed(), 0) << shown(clock);
    harness().stepSeconds(0.2f);
    ASSERT_EQ(countDownsPlayed(), 1) << shown(clock);
    const AudioCall warning = playedEffects().back();
    EXPECT_FLOAT_EQ(warning.gain, 0.7f);
    EXPECT_FLOAT_EQ(warning.pan, 0.0f);
    EXPECT_EQ(SoundManager::GetTenSecondCountDownEffectId(), warning.id);

    // 0.05 seconds remain after this step. The following one overshoots zero by about 0.45, yet
    // the clock shows 0.00 and reports its full 20 seconds, not the overshoot.
    harness().stepSeconds(9.8f);
    EXPECT_TRUE(finished.empty());
    harness().stepSeconds(0.5f);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FLOAT_EQ(finished[0], 20.0f);
    EXPECT_EQ(shown(clock), "0.00");
    EXPECT_EQ(countDownsPlayed(), 1);
    EXPECT_FALSE(audio().hasVoice(SoundGroup::Effects, warning.id)) << "the warning stops at zero";
    // Running on past the end must not call the callback a second time.
    harness().stepSeconds(1.0f);
    EXPECT_EQ(finished.size(), 1u) << "a finished clock stays";
}

TEST_F(ClockTest, TimeTrialCountsTheRealElapsedTimeNotTheTicks)
{
    TimeLayer* clock = addClock(GameType::TimeTrial);
    EXPECT_EQ(shown(clock), "0");
    clock->play();
    // Slow frames of 0.1234 s: one tick each, each given its frame's time.
    harness().stepFrames(100, 0.1234f);
    // 100 frames of 0.1234 seconds make 12.34, and four more of 0.25 make 13.34. A clock that
    // added a fixed amount per tick would drift away from both.
    EXPECT_EQ(shown(clock), "12.34");
    EXPECT_NEAR(clock->getElapsedTime(), 12.34f, 1e-3);
    harness().stepFrames(4, 0.25f);
    EXPECT_NEAR(clock->getElapsedTime(), 13.34f, 1e-3);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(countDownsPlayed(), 0);
}

// Runs for one second, stands still for two and runs for one more. The elapsed time must grow by
// the last second alone, for types that count up or down alike.
TEST_F(ClockTest, StopKeepsTheTimeAndPlayContinuesFromIt)
{
    for (GameType type : {GameType::DrivingShool, GameType::Demolition, GameType::Survival, GameType::BurnOut}) {
        SCOPED_TRACE(type);
        TimeLayer* clock = addClock(type);
        clock->play();
        harness().stepSeconds(1.0f);
        clock->stop();
        const std::string atStop = shown(clock);
        const float elapsed = clock->getElapsedTime();
        harness().stepSeconds(2.0f);
        EXPECT_EQ(shown(clock), atStop);
        clock->play();
        harness().stepSeconds(1.0f);
        // The tolerance of 0.05 seconds is about three frames at 60 per second, which leaves room
        // for the steps around stop and play.
        EXPECT_NEAR(clock->getElapsedTime(), elapsed + 1.0f, 0.05f);
        // Taken out of the scene so that the clock of the next type runs there alone.
        clock->removeFromParent();
    }
}

TEST_F(ClockTest, ResetDuringTheWarningStopsItAndTheNextAttemptWarnsAgain)
{
    TimeLayer* clock = addClock(GameType::BurnOut);
    clock->play();
    // 11 seconds leave 9 on the clock, so the warning is sounding when the reset comes.
    harness().stepSeconds(11.0f);
    ASSERT_EQ(countDownsPlayed(), 1);
    // The id is noted before the reset, since the check afterwards asks whether this particular
    // voice still sounds.
    const SoundId first = playedEffects().back().id;
    clock->stop();
    clock->reset();
    EXPECT_FALSE(audio().hasVoice(SoundGroup::Effects, first));
    EXPECT_EQ(shown(clock), "20");
    EXPECT_FLOAT_EQ(clock->getElapsedTime(), 0.0f);
    clock->play();
    // The same 11 seconds again. The total reaches 2 just if the reset also cleared the clock's
    // note that it had already warned.
    harness().stepSeconds(11.0f);
    EXPECT_EQ(countDownsPlayed(), 2);
}

TEST_F(ClockTest, LeavingTheSceneKeepsTheTimeAndStopsTheWarning)
{
    TimeLayer* clock = addClock(GameType::BurnOut);
    clock->play();
    harness().stepSeconds(11.0f);
    const std::string before = shown(clock);
    const float elapsed = clock->getElapsedTime();
    const SoundId warning = playedEffects().back().id;

    Director::getInstance()->pushScene(Scene::create()); // Settings over the pause menu
    // These seconds pass while another scene is on top, so they must not reach the clock, and the
    // warning must not sound on over that scene.
    harness().stepSeconds(3.0f);
    EXPECT_FALSE(audio().hasVoice(SoundGroup::Effects, warning));
    Director::getInstance()->popScene();
    // A step of zero length lets the director bring the scene back without adding any time, which
    // is why the elapsed time can be compared so closely.
    harness().step(0.0f);
    EXPECT_EQ(shown(clock), before);
    EXPECT_NEAR(clock->getElapsedTime(), elapsed, 1e-4);
    harness().stepSeconds(1.0f);
    EXPECT_NEAR(clock->getElapsedTime(), elapsed + 1.0f, 0.05f) << "it runs on after the return";
}

class TrafficLightTest : public GameScreenTest {};

// Samples the sequence between its changes: red at the start, orange by 0.45 seconds, green by
// 0.85 and the callback by 1.25. Each change to orange and green brings one beep.
TEST_F(TrafficLightTest, RedOrangeGreenWithTwoBeepsThenTheCallbackAndTheEndSound)
{
    int finished = 0;
    std::vector<std::string> soundsAtCallback;
    TrafficLightLayer* light = TrafficLightLayer::create([&] {
        ++finished;
        // The list is copied inside the callback to fix the order. It holds the two beeps alone,
        // so the end sound must start after the callback has run.
        soundsAtCallback = playedEffectFiles();
    });
    ASSERT_NE(light, nullptr);
    scene()->addChild(light);
    light->play();
    EXPECT_EQ(light->getLightOnShow(), light->getRedLight());
    EXPECT_TRUE(playedEffects().empty());
    harness().stepSeconds(0.45f);
    EXPECT_EQ(light->getLightOnShow(), light->getOrangeLight());
    EXPECT_EQ(playedEffectFiles(), std::vector<std::string>{"traffic_light_beep.mp3"});
    harness().stepSeconds(0.4f);
    EXPECT_EQ(light->getLightOnShow(), light->getGreenLight());
    EXPECT_EQ(playedEffectFiles().size(), 2u);
    EXPECT_EQ(finished, 0);
    harness().stepSeconds(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(soundsAtCallback, (std::vector<std::string>{"traffic_light_beep.mp3", "traffic_light_beep.mp3"}));
    EXPECT_EQ(playedEffectFiles().back(), "traffic_light_end.mp3");
    EXPECT_EQ(light->getLightOnShow(), light->getGreenLight()) << "stays green";
    harness().stepSeconds(2.0f);
    EXPECT_EQ(finished, 1);

    // Playing again restarts from red without a new layer, and the callback fires once more.
    light->play();
    EXPECT_EQ(light->getLightOnShow(), light->getRedLight()) << "again from red";
    harness().stepSeconds(1.3f);
    EXPECT_EQ(finished, 2);
}

TEST_F(TrafficLightTest, TakesTheSizeOfALampAndLetsTouchesThrough)
{
    int tapped = 0;
    Button* below = Button::create("button.png");
    ASSERT_NE(below, nullptr);
    below->setPosition(240, 160);
    below->setTouchEnabled(true);
    below->setTouchEventListener([&](Widget*, Widget::TouchEventType type) {
        // The listener hears the other phases of a touch as well. Counting just the end makes one
        // tap count as one.
        if (type == Widget::TouchEventType::Ended)
            ++tapped;
    });
    scene()->addChild(below);
    TrafficLightLayer* light = TrafficLightLayer::create(nullptr);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getContentSize(), light->getGreenLight()->getContentSize());
    light->setPosition(240, 160);
    // Placed above the button at the same spot, so the tap reaches the button only if the light
    // doesn't swallow it.
    scene()->addChild(light, 5);
    harness().tap(Vec2(240, 160));
    EXPECT_EQ(tapped, 1);
    light->play();
    harness().stepSeconds(1.3f); // an empty callback is skipped
}
