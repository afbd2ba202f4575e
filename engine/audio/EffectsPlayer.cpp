/*
 * Applies the value limits for effects and passes the work to the shared sound system and its
 * voice group. Preloading and the volume are handled here under the system's mutex, while play()
 * hands clamped parameters to the voice group. Each call is described twice over: clamped values
 * for playback, the caller's own values for the record.
 */
#include "engine/audio/EffectsPlayer.h"

#include "engine/audio/AudioLevels.h"
#include "engine/audio/SoundSystem.h"

namespace engine {

EffectsPlayer* EffectsPlayer::getInstance()
{
    return SoundSystem::getInstance()->effects();
}

bool EffectsPlayer::preload(const std::string& file)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    // The helpers ending in Locked are called with the mutex already held, and a std::mutex must
    // not be locked again by the same thread.
    const bool ok = _system._backend->preloadSound(_system.resolveLocked(file));
    if (ok)
        _system.succeedLocked();
    else
        _system.failLocked("Cannot load sound", file);
    AudioCall call = _voices.call(AudioOp::Preload);
    call.file = file;
    call.result = ok;
    _system.recordLocked(call);
    return ok;
}

SoundId EffectsPlayer::play(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    VoiceParams params;
    params.loop = loop;
    params.pitch = audio_levels::clampPitch(pitch);
    params.pan = audio_levels::clampPan(pan);
    params.gain = audio_levels::clampVolume(gain);
    AudioCall call = _voices.call(AudioOp::Play);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    return _voices.play(file, params, call);
}

void EffectsPlayer::setVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _volume = audio_levels::clampVolume(volume);
    _system._backend->setGroupVolume(SoundGroup::Effects, _volume);
    AudioCall call = _voices.call(AudioOp::SetVolume);
    // Records the raw argument: a volume of 100 is stored and played as 1 but recorded as 100.
    call.gain = volume;
    _system.recordLocked(call);
}

float EffectsPlayer::getVolume() const
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    return _volume;
}

} // namespace engine
