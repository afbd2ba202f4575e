#pragma once

#include <string>
#include <vector>

// The one place that knows the game's sound effects and voice lines and how each is played.
// Static operations only. Every effect plays once at pan `EffectPan` (centred); pitch and
// gain are 1 unless the operation takes them. File names are bare and found through the
// audio search paths.
//
// State: the id of the burnout count-down effect, set by the race clock when it starts
// "count_down.mp3" and used by StopTenSecondCountDownEffect (0 until then; stopping 0 does
// nothing).
class SoundManager {
public:
    SoundManager() = delete;

    // The effects player's pan runs from -1 (left) to 1 (right); the game's sounds are centred.
    static constexpr float EffectPan = 0.0f;

    // Any effect by its bare name, once, centred; returns the effects player's id (0 when it
    // could not start).
    static unsigned int PlayEffect(const std::string& file, float pitch = 1.0f, float gain = 1.0f);

    // Fixed effects.
    static void PlayButtonClickedEffect();
    static void PlayUnexpectedErrorSoundEffect(float gain);
    static void PlayNoWorriesMateSoundEffect(float gain);
    static void PlayExitSoundEffect(float gain);
    static void PlaySwooshEffect(float pitch);
    static void PlayPowerUpSoundEffect();
    static void PlayCheckPointSoundEffect();
    static void PlayTrafficLightCountDownTimerEffect();
    static void StopTenSecondCountDownEffect();

    // Names only: nothing is played.
    static std::string YouLittleRipperSoundEffect();
    static std::string TickleMePinkSoundEffect();
    static std::string YouGrubbleSoundEffect();

    // One line drawn uniformly from its family (the engine's shared random generator).
    static void PlayRandomSayingWhenShowingFacebook(float gain);
    static void PlayPassedStageGameRandomSaying(float gain);
    static void PlayFailedStageRandomSaying(float gain);
    static void PlayTouchedSurvivalRandomSaying(float gain);
    static void PlayBeingRunOverEffect(float pitch, float gain);
    static void PlayGreetingMessageAtHomeScreenEffect();
    static void PlayGoingToExitGameRandomSaying(float gain);

    // Line `index` (0 to 19) of the slang list, the one LanguageManager::GetRandomSlangQuote
    // captions with the same index; any other index is silent.
    static void PlaySlangQuote(int index, float gain);

    // Music "backgroundmusic.mp3", then the effects of PreloadedEffects() in order, then the
    // effects volume and the music volume, both passed unchanged. Safe from the loader's worker.
    static void PreloadSounds(float musicVolume, float effectsVolume);

    // Effects and the car-engine sounds together.
    static void PauseAllEffects();
    static void ResumeAllEffects();

    // The count-down effect's id.
    static void SetTenSecondCountDownEffectId(unsigned int id);
    static unsigned int GetTenSecondCountDownEffectId();

    // The saying families, in index order.
    static const std::vector<std::string>& FacebookSayings();
    static const std::vector<std::string>& PassedStageSayings();
    static const std::vector<std::string>& FailedStageSayings();
    static const std::vector<std::string>& CaughtInSurvivalSayings();
    static const std::vector<std::string>& RunOverSayings();
    static const std::vector<std::string>& GreetingSayings();
    static const std::vector<std::string>& LeavingSayings();
    static const std::vector<std::string>& SlangSayings();
    static const std::vector<std::string>& PreloadedEffects();
    static constexpr const char* BackgroundMusic = "backgroundmusic.mp3";

private:
    static void playOneOf(const std::vector<std::string>& family, float pitch, float gain);
};
