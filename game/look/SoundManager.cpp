/*
 * Plays the game's sounds by turning a named request into a file name and handing it to the
 * effects player. Fixed effects name their file directly, random sayings go through playOneOf with
 * one of the lists at the end, and both arrive at PlayEffect, which sets the pan. Music and
 * car-engine sounds have players of their own, so preloading and pausing address those separately.
 * The only state that changes here is the count-down effect's id.
 */
#include "game/look/SoundManager.h"

#include "engine/audio/EffectsPlayer.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Random.h"

#include <atomic>

namespace {

// Atomic, so setting and reading it on different threads is not a data race. It holds a single id:
// a newer one replaces the older, which StopTenSecondCountDownEffect can then no longer reach.
std::atomic<unsigned int> countDownEffectId{0};

} // namespace

// The id matters only to a caller that wants to stop the sound later; the fixed effects and
// sayings below drop it.
unsigned int SoundManager::PlayEffect(const std::string& file, float pitch, float gain)
{
    return engine::EffectsPlayer::getInstance()->play(file, false, pitch, EffectPan, gain);
}

void SoundManager::playOneOf(const std::vector<std::string>& family, float pitch, float gain)
{
    // Both bounds can be drawn, so the three lines of CaughtInSurvivalSayings give index 0, 1 or
    // 2. The family must not be empty, because a size of 0 would ask for a number between 0 and
    // -1; every list in this class has entries.
    const int index = engine::randomInt(0, static_cast<int>(family.size()) - 1);
    PlayEffect(family[static_cast<std::size_t>(index)], pitch, gain);
}

void SoundManager::PlayButtonClickedEffect() { PlayEffect("button.mp3"); }
void SoundManager::PlayUnexpectedErrorSoundEffect(float gain) { PlayEffect("unexpected_error.mp3", 1.0f, gain); }
void SoundManager::PlayNoWorriesMateSoundEffect(float gain) { PlayEffect("no_worries_mate.mp3", 1.0f, gain); }
void SoundManager::PlayExitSoundEffect(float gain) { PlayEffect("see_ya.mp3", 1.0f, gain); }
void SoundManager::PlaySwooshEffect(float pitch) { PlayEffect("swoosh.mp3", pitch, 1.0f); }
void SoundManager::PlayPowerUpSoundEffect() { PlayEffect("powerup.mp3"); }
void SoundManager::PlayCheckPointSoundEffect() { PlayEffect("check-point.mp3"); }
void SoundManager::PlayTrafficLightCountDownTimerEffect() { PlayEffect("traffic_light_beep.mp3"); }

// Acts on the id stored last, so whoever starts the count-down has to pass its id to
// SetTenSecondCountDownEffectId first. The id is not cleared afterwards.
void SoundManager::StopTenSecondCountDownEffect()
{
    engine::EffectsPlayer::getInstance()->stop(countDownEffectId.load());
}

void SoundManager::SetTenSecondCountDownEffectId(unsigned int id) { countDownEffectId.store(id); }
unsigned int SoundManager::GetTenSecondCountDownEffectId() { return countDownEffectId.load(); }

std::string SoundManager::YouLittleRipperSoundEffect() { return "you_little_ripper.mp3"; }
std::string SoundManager::TickleMePinkSoundEffect() { return "tickle_me_pink.mp3"; }
std::string SoundManager::YouGrubbleSoundEffect() { return "you_grubble.mp3"; }

void SoundManager::PlayRandomSayingWhenShowingFacebook(float gain) { playOneOf(FacebookSayings(), 1.0f, gain); }
void SoundManager::PlayPassedStageGameRandomSaying(float gain) { playOneOf(PassedStageSayings(), 1.0f, gain); }
void SoundManager::PlayFailedStageRandomSaying(float gain) { playOneOf(FailedStageSayings(), 1.0f, gain); }
void SoundManager::PlayTouchedSurvivalRandomSaying(float gain) { playOneOf(CaughtInSurvivalSayings(), 1.0f, gain); }
void SoundManager::PlayBeingRunOverEffect(float pitch, float gain) { playOneOf(RunOverSayings(), pitch, gain); }
void SoundManager::PlayGreetingMessageAtHomeScreenEffect() { playOneOf(GreetingSayings(), 1.0f, 1.0f); }
void SoundManager::PlayGoingToExitGameRandomSaying(float gain) { playOneOf(LeavingSayings(), 1.0f, gain); }

void SoundManager::PlaySlangQuote(int index, float gain)
{
    const std::vector<std::string>& slang = SlangSayings();
    // Checked as a signed number before the cast, so a negative index cannot turn into a huge one.
    // With 20 lines, 19 is the last index that plays.
    if (index < 0 || index >= static_cast<int>(slang.size()))
        return;
    PlayEffect(slang[static_cast<std::size_t>(index)], 1.0f, gain);
}

void SoundManager::PreloadSounds(float musicVolume, float effectsVolume)
{
    engine::MusicPlayer::getInstance()->preload(BackgroundMusic);
    engine::EffectsPlayer* effects = engine::EffectsPlayer::getInstance();
    for (const std::string& file : PreloadedEffects())
        effects->preload(file);
    // Effects and music belong to separate players, so each volume is set on its own player, after
    // the files have been requested.
    effects->setVolume(effectsVolume);
    engine::MusicPlayer::getInstance()->setVolume(musicVolume);
}

// Effects and car engines sit in two players, so both have to be paused. ResumeAllEffects must
// cover the same two, or one group would stay silent after a pause. Music is left alone.
void SoundManager::PauseAllEffects()
{
    engine::EffectsPlayer::getInstance()->pauseAll();
    engine::EngineSoundPlayer::getInstance()->pauseAll();
}

void SoundManager::ResumeAllEffects()
{
    engine::EffectsPlayer::getInstance()->resumeAll();
    engine::EngineSoundPlayer::getInstance()->resumeAll();
}

const std::vector<std::string>& SoundManager::FacebookSayings()
{
    // Like the other lists, built on the first call and kept for the rest of the run, so the
    // returned reference stays valid. The 12 lines are a selection from SlangSayings, but the
    // order differs, so an index into one does not fit the other.
    static const std::vector<std::string> list{
        "yeah.mp3", "mate.mp3", "fangit.mp3", "nuts.mp3", "bonzer.mp3", "going_off.mp3", "good_on_ya.mp3",
        "grouse.mp3", "ripper.mp3", "you_beauty.mp3", "rip_snorter.mp3", "you_little_ripper.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::PassedStageSayings()
{
    // "tickle_me_pink.mp3" stands twice, so it comes up twice as often.
    static const std::vector<std::string> list{
        "goes_like_clappers.mp3", "heaps_good.mp3", "like_a_rash.mp3", "no_dramas.mp3", "no_worries.mp3",
        "thats_a_cracker.mp3", "tickle_me_pink.mp3", "too_right_mate_that_was_good.mp3",
        "true_blue_aussie_mate.mp3", "what_a_cracker.mp3", "you_grubble.mp3", "tickle_me_pink.mp3",
        "you_racked_up_alot_milage.mp3", "try-and-achieve-those-three-stars.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::FailedStageSayings()
{
    // Each of the 28 files stands once, so each has a chance of 1 in 28. Adding a file lowers the
    // chance of the others; repeating one raises its own.
    static const std::vector<std::string> list{
        "barking_up_wrong_tree.mp3", "chill_out.mp3", "dogs_breakfast.mp3", "dont_get_agro.mp3",
        "flammin_galah.mp3", "getting_there.mp3", "having_a_laugh.mp3", "knickers_in_knott.mp3",
        "not_bad_mate.mp3", "on_ya_bike_mate.mp3", "pull_finger_out.mp3", "rough_as_guts.mp3",
        "she_will_be_right_mate.mp3", "spewin.mp3", "stop_mucking_around.mp3", "time_for_dunny_break.mp3",
        "walkabout.mp3", "you_dizzy_galah.mp3", "you_knackered_yet.mp3", "you_wombat.mp3",
        "your_dragging_your_feet.mp3", "your_joking_mate.mp3", "your_not_ocker_yet_mate.mp3",
        "your_off_your_head.mp3", "your_off_your_rocker.mp3", "close_mate.mp3", "getting-good.mp3",
        "looks-like-you-need-a-faster-car.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::CaughtInSurvivalSayings()
{
    static const std::vector<std::string> list{"they_got_you.mp3", "toughluck_you_were_nabbed.mp3", "your_joking.mp3"};
    return list;
}

const std::vector<std::string>& SoundManager::RunOverSayings()
{
    // Four of the nine entries are variants of one sound, so that kind comes up 4 times in 9 on
    // average. The pitch given to PlayBeingRunOverEffect applies to whichever file is drawn.
    static const std::vector<std::string> list{
        "awwwww.mp3", "huogh.mp3", "oi.mp3", "ow.mp3", "watchit.mp3", "fart1.mp3", "fart2.mp3", "fart3.mp3", "fart4.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::GreetingSayings()
{
    // Some lines are shared with other families: "time_for_dunny_break.mp3" also stands in
    // FailedStageSayings and "you_racked_up_alot_milage.mp3" in PassedStageSayings, so replacing
    // such a sound file changes it in both places.
    static const std::vector<std::string> list{
        "how_ya_going.mp3", "gday.mp3", "time_for_dunny_break.mp3", "you_racked_up_alot_milage.mp3",
        "ready-to-have-some-fun.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::LeavingSayings()
{
    // "no_worries_mate.mp3" is also played by PlayNoWorriesMateSoundEffect, so the same line can
    // be heard outside this family.
    static const std::vector<std::string> list{
        "dont_be_wuss.mp3", "dont_chuck_wobbly.mp3", "no_worries_mate.mp3", "not_giving_up_yet.mp3",
        "what_do_you_flammin_reckon.mp3", "whats_up.mp3", "where_you_going.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::SlangSayings()
{
    // The order is part of the contract with LanguageManager::GetRandomSlangQuote: inserting,
    // removing or moving a line here without the same change to the captions pairs sounds with the
    // wrong text.
    static const std::vector<std::string> list{
        "yeah.mp3", "mate.mp3", "fangit.mp3", "aww_yeah.mp3", "nuts.mp3", "bonzer.mp3", "going_off.mp3",
        "good_on_ya.mp3", "grouse.mp3", "ripper.mp3", "holy_dooley.mp3", "you_beauty.mp3", "crikey.mp3",
        "fair_dinkum.mp3", "rip_snorter.mp3", "sick_as.mp3", "strewth.mp3", "you_little_ripper.mp3",
        "far_out.mp3", "howzat.mp3",
    };
    return list;
}

const std::vector<std::string>& SoundManager::PreloadedEffects()
{
    // Only a few voice lines are on this list, such as "close_mate.mp3" and "how_ya_going.mp3";
    // most of the sayings above are not preloaded by PreloadSounds.
    static const std::vector<std::string> list{
        "button.mp3", "awwwww.mp3", "donut.mp3", "engine_burn.mp3", "engine_stop.mp3", "engine_idle.mp3",
        "count_down.mp3", "swoosh.mp3", "achievement-unlocked.mp3", "game-over.mp3", "blast.mp3",
        "cash-register.mp3", "carhorn.mp3", "nitro.mp3", "check-point.mp3", "crash.mp3", "powerup.mp3",
        "choose_car.mp3", "game_mode.mp3", "choose_level.mp3", "choose_stage.mp3", "close_mate.mp3",
        "how_ya_going.mp3", "donut_mode.mp3", "demolition_mode.mp3", "survival_mode.mp3", "trial_mode.mp3",
    };
    return list;
}
