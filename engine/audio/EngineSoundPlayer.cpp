/*
 * Starts sounds of the second group through its voice group, with the volume clamped and pitch and
 * pan left at their defaults.
 */
#include "engine/audio/EngineSoundPlayer.h"

#include "engine/audio/AudioLevels.h"
#include "engine/audio/SoundSystem.h"

namespace engine {

EngineSoundPlayer* EngineSoundPlayer::getInstance()
{
    return SoundSystem::getInstance()->engineSounds();
}

SoundId EngineSoundPlayer::play(const std::string& file, bool loop, float volume)
{
    VoiceParams params;
    params.loop = loop;
    params.gain = audio_levels::clampVolume(volume);
    AudioCall call = _voices.call(AudioOp::Play);
    call.loop = loop;
    // The record keeps the volume as passed, before clamping.
    call.gain = volume;
    return _voices.play(file, params, call);
}

} // namespace engine
