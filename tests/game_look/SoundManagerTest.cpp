// What the sound manager asks of the players: files, pitch, gain and a centred pan; the
// preload order; sayings drawn from the shared generator; the count-down stopped by its id.
#include "tests/support/GameScreenTest.h"

#include "game/look/SoundManager.h"

#include "engine/audio/EffectsPlayer.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/base/Random.h"

#include <functional>
#include <map>

using engine::AudioCall;
using engine::AudioOp;
using engine::AudioPlayerKind;

namespace {

// Always draws the lowest or highest value of the range asked for, and remembers the range.
class EdgeGenerator : public engine::RandomGenerator {
public:
    explicit EdgeGenerator(bool highest) : _highest(highest) {}
    // Both ends are returned as they stand, so the range is taken as inclusive: asked for 0 to 13,
    // the generator gives 0 or 13.
    int nextInt(int a, int b) override
    {
        lastLow = a;
        lastHigh = b;
        return _highest ? b : a;
    }
    int lastLow = 0;
    // Starting at -1 makes a family that never draws fail its size check, since the smallest
    // expected high end is 2.
    int lastHigh = -1;

private:
    bool _highest;
};

} // namespace

class SoundManagerTest : public GameScreenTest {
protected:
    // The random generator and the count-down id are shared by the whole program, so a test that
    // changed them would affect the next one. The count-down test in particular expects the id to
    // be 0 when it starts.
    void TearDown() override
    {
        engine::Random::replace(nullptr);
        SoundManager::SetTenSecondCountDownEffectId(0);
        GameScreenTest::TearDown();
    }

    // Checks that exactly one effect was played and empties the log, so that the next call in a
    // loop is judged alone. The list is copied before the log is cleared. With nothing played, a
    // blank call is returned and the caller's comparisons fail instead of reading the front of an
    // empty list.
    AudioCall onlyEffect()
    {
        const auto played = playedEffects();
        EXPECT_EQ(played.size(), 1u);
        audio().clearCalls();
        return played.empty() ? AudioCall{} : played.front();
    }
};

TEST_F(SoundManagerTest, FixedEffectsPlayOnceCentredWithTheirPitchAndGain)
{
    struct Case {
        std::function<void()> play;
        std::string file;
        float pitch;
        float gain;
    };
    // The gains differ between rows so that a fixed or swapped value would show. The 1.7 given to
    // the swoosh must arrive as pitch and leave the gain at 1. Slang numbers 0 and 19 are the two
    // ends of the list.
    const std::vector<Case> cases{
        {[] { SoundManager::PlayButtonClickedEffect(); }, "button.mp3", 1.0f, 1.0f},
        {[] { SoundManager::PlayUnexpectedErrorSoundEffect(0.3f); }, "unexpected_error.mp3", 1.0f, 0.3f},
        {[] { SoundManager::PlayNoWorriesMateSoundEffect(0.4f); }, "no_worries_mate.mp3", 1.0f, 0.4f},
        {[] { SoundManager::PlayExitSoundEffect(0.5f); }, "see_ya.mp3", 1.0f, 0.5f},
        {[] { SoundManager::PlaySwooshEffect(1.7f); }, "swoosh.mp3", 1.7f, 1.0f},
        {[] { SoundManager::PlayPowerUpSoundEffect(); }, "powerup.mp3", 1.0f, 1.0f},
        {[] { SoundManager::PlayCheckPointSoundEffect(); }, "check-point.mp3", 1.0f, 1.0f},
        {[] { SoundManager::PlayTrafficLightCountDownTimerEffect(); }, "traffic_light_beep.mp3", 1.0f, 1.0f},
        {[] { SoundManager::PlaySlangQuote(0, 0.6f); }, "yeah.mp3", 1.0f, 0.6f},
        {[] { SoundManager::PlaySlangQuote(19, 0.6f); }, "howzat.mp3", 1.0f, 0.6f},
        {[] { SoundManager::PlaySlangQuote(10, 1.0f); }, "holy_dooley.mp3", 1.0f, 1.0f},
        {[] { SoundManager::PlayEffect("blast.mp3"); }, "blast.mp3", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // All rows fail at the same source lines, so the file name tells which one it was.
        SCOPED_TRACE(c.file);
        c.play();
        const AudioCall call = onlyEffect();
        EXPECT_EQ(call.file, c.file);
        EXPECT_FALSE(call.loop);
        EXPECT_FLOAT_EQ(call.pitch, c.pitch);
        EXPECT_FLOAT_EQ(call.gain, c.gain);
        EXPECT_FLOAT_EQ(call.pan, 0.0f) << "centred";
    }
}

TEST_F(SoundManagerTest, NamedEffectsAreReturnedAndNotPlayed)
{
    EXPECT_EQ(SoundManager::YouLittleRipperSoundEffect(), "you_little_ripper.mp3");
    EXPECT_EQ(SoundManager::TickleMePinkSoundEffect(), "tickle_me_pink.mp3");
    EXPECT_EQ(SoundManager::YouGrubbleSoundEffect(), "you_grubble.mp3");
    // The whole log is checked, not just played effects, so even a preload would fail here.
    EXPECT_TRUE(audio().calls().empty());
}

// The last valid number is 19, so 20 and -1 are the nearest values outside on either side.
TEST_F(SoundManagerTest, SlangOutsideTheListIsSilent)
{
    SoundManager::PlaySlangQuote(20, 1.0f);
    SoundManager::PlaySlangQuote(-1, 1.0f);
    EXPECT_TRUE(playedEffects().empty());
}

// Every family is played twice, once with the lowest draw and once with the highest. Together with
// the recorded range this fixes the list's length and both its ends. For the passed-stage family
// the range must be 0 to 13, giving goes_like_clappers.mp3 at 0 and the three-stars line at 13.
TEST_F(SoundManagerTest, EachSayingFamilyDrawsOverItsWholeListFromTheSharedGenerator)
{
    struct Family {
        std::function<void()> play;
        int size;
        std::string first;
        std::string last;
        float pitch;
        float gain;
    };
    const std::vector<Family> families{
        {[] { SoundManager::PlayRandomSayingWhenShowingFacebook(0.5f); }, 12, "yeah.mp3", "you_little_ripper.mp3", 1, 0.5f},
        {[] { SoundManager::PlayPassedStageGameRandomSaying(0.5f); }, 14, "goes_like_clappers.mp3",
         "try-and-achieve-those-three-stars.mp3", 1, 0.5f},
        {[] { SoundManager::PlayFailedStageRandomSaying(0.5f); }, 28, "barking_up_wrong_tree.mp3",
         "looks-like-you-need-a-faster-car.mp3", 1, 0.5f},
        {[] { SoundManager::PlayTouchedSurvivalRandomSaying(0.5f); }, 3, "they_got_you.mp3", "your_joking.mp3", 1, 0.5f},
        {[] { SoundManager::PlayBeingRunOverEffect(1.3f, 0.5f); }, 9, "awwwww.mp3", "fart4.mp3", 1.3f, 0.5f},
        {[] { SoundManager::PlayGreetingMessageAtHomeScreenEffect(); }, 5, "how_ya_going.mp3", "ready-to-have-some-fun.mp3",
         1, 1},
        {[] { SoundManager::PlayGoingToExitGameRandomSaying(0.5f); }, 7, "dont_be_wuss.mp3", "where_you_going.mp3", 1,
         0.5f},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.first);
        for (bool highest : {false, true}) {
            auto generator = std::make_unique<EdgeGenerator>(highest);
            // Ownership moves to Random on the next line, so this plain pointer is good only until
            // the generator is replaced again.
            EdgeGenerator* draws = generator.get();
            engine::Random::replace(std::move(generator));
            family.play();
            EXPECT_EQ(draws->lastLow, 0);
            EXPECT_EQ(draws->lastHigh, family.size - 1);
            const AudioCall call = onlyEffect();
            EXPECT_EQ(call.file, highest ? family.last : family.first);
            EXPECT_FLOAT_EQ(call.pitch, family.pitch);
            EXPECT_FLOAT_EQ(call.gain, family.gain);
            EXPECT_FLOAT_EQ(call.pan, 0.0f);
        }
    }
}

// The list has 14 entries but 13 different files, with tickle_me_pink.mp3 in it twice. Of 14000
// draws each entry should get about 1000, and the doubled file 2000. The 15 percent margin allows
// 850 to 1150 and 1700 to 2300, and the fixed seed makes the run repeatable.
TEST_F(SoundManagerTest, PassedStageSayingsGiveTickleMePinkTwiceAsOften)
{
    engine::Random::seed(2024);
    std::map<std::string, int> counts;
    const int draws = 14000;
    for (int i = 0; i < draws; ++i) {
        SoundManager::PlayPassedStageGameRandomSaying(1.0f);
        // The log is counted and emptied after every 1000 sounds. The number of draws must stay a
        // multiple of 1000, or the last sounds would never be counted.
        if (i % 1000 == 999) {
            for (const AudioCall& call : playedEffects())
                ++counts[call.file];
            audio().clearCalls();
        }
    }
    ASSERT_EQ(counts.size(), 13u) << "thirteen different lines";
    for (const auto& [file, count] : counts) {
        SCOPED_TRACE(file);
        const double expected = file == "tickle_me_pink.mp3" ? 2000.0 : 1000.0;
        EXPECT_NEAR(count, expected, expected * 0.15);
    }
}

TEST_F(SoundManagerTest, PreloadTakesTheMusicThenTheEffectsInOrderThenBothVolumesUnchanged)
{
    // The music volume comes first and the effects volume second. Two far-apart values show both
    // that they are not swapped and that they reach the players unscaled.
    SoundManager::PreloadSounds(0.0f, 100.0f);
    const std::vector<std::string> effects{
        "button.mp3", "awwwww.mp3", "donut.mp3", "engine_burn.mp3", "engine_stop.mp3", "engine_idle.mp3",
        "count_down.mp3", "swoosh.mp3", "achievement-unlocked.mp3", "game-over.mp3", "blast.mp3",
        "cash-register.mp3", "carhorn.mp3", "nitro.mp3", "check-point.mp3", "crash.mp3", "powerup.mp3",
        "choose_car.mp3", "game_mode.mp3", "choose_level.mp3", "choose_stage.mp3", "close_mate.mp3",
        "how_ya_going.mp3", "donut_mode.mp3", "demolition_mode.mp3", "survival_mode.mp3", "trial_mode.mp3",
    };
    const std::vector<AudioCall> calls = audio().calls();
    // One music file, 27 effects and two volume calls make 30. A wrong count ends the test here,
    // before the fixed indexes below could run past the end.
    ASSERT_EQ(calls.size(), 1u + effects.size() + 2u);
    EXPECT_EQ(calls[0].player, AudioPlayerKind::Music);
    EXPECT_EQ(calls[0].op, AudioOp::Preload);
    EXPECT_EQ(calls[0].file, "backgroundmusic.mp3");
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(calls[1 + i].player, AudioPlayerKind::Effects);
        EXPECT_EQ(calls[1 + i].op, AudioOp::Preload);
        EXPECT_EQ(calls[1 + i].file, effects[i]);
    }
    const AudioCall& effectsVolume = calls[1 + effects.size()];
    const AudioCall& musicVolume = calls[2 + effects.size()];
    EXPECT_EQ(effectsVolume.player, AudioPlayerKind::Effects);
    EXPECT_EQ(effectsVolume.op, AudioOp::SetVolume);
    EXPECT_FLOAT_EQ(effectsVolume.gain, 100.0f);
    EXPECT_EQ(musicVolume.player, AudioPlayerKind::Music);
    EXPECT_EQ(musicVolume.op, AudioOp::SetVolume);
    EXPECT_FLOAT_EQ(musicVolume.gain, 0.0f);
}

TEST_F(SoundManagerTest, TheCountDownStopsByTheIdTheClockStored)
{
    // With no id stored, the stop is still passed on, carrying id 0.
    SoundManager::StopTenSecondCountDownEffect();
    auto stops = audio().calls(AudioPlayerKind::Effects, AudioOp::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, 0u) << "nothing started yet";

    // A second sound is running so that a stop which silenced all effects would be caught.
    const engine::SoundId other = engine::EffectsPlayer::getInstance()->play("crash.mp3");
    const engine::SoundId countDown = engine::EffectsPlayer::getInstance()->play("count_down.mp3");
    SoundManager::SetTenSecondCountDownEffectId(countDown);
    SoundManager::StopTenSecondCountDownEffect();
    EXPECT_FALSE(audio().hasVoice(engine::SoundGroup::Effects, countDown));
    EXPECT_TRUE(audio().hasVoice(engine::SoundGroup::Effects, other));
}

// One call must reach two sound groups. The pause is checked first, because a resume that finds
// nothing paused would prove nothing.
TEST_F(SoundManagerTest, PauseAndResumeReachTheEffectsAndTheCarEngineSounds)
{
    SoundManager::PauseAllEffects();
    EXPECT_TRUE(audio().isGroupPaused(engine::SoundGroup::Effects));
    EXPECT_TRUE(audio().isGroupPaused(engine::SoundGroup::Engine));
    SoundManager::ResumeAllEffects();
    EXPECT_FALSE(audio().isGroupPaused(engine::SoundGroup::Effects));
    EXPECT_FALSE(audio().isGroupPaused(engine::SoundGroup::Engine));
}
