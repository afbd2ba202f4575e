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
    const bool ok = _system._backend->preloadSound(_system.resolveLocked(file));
    if (ok)
        _system.succeedLocked();
    else
        _system.failLocked("Cannot load sound", file);
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::Preload;
    call.file = file;
    call.result = ok;
    _system.recordLocked(call);
    return ok;
}

SoundId EffectsPlayer::play(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    VoiceParams params;
    params.loop = loop;
    params.pitch = audio_levels::clampPitch(pitch);
    params.pan = audio_levels::clampPan(pan);
    params.gain = audio_levels::clampVolume(gain);
    SoundId id = 0;
    if (_system._backend->startVoice(_nextId, SoundGroup::Effects, _system.resolveLocked(file), params)) {
        id = _nextId++;
        _system.succeedLocked();
    } else {
        _system.failLocked("Cannot play sound", file);
    }
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::Play;
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.id = id;
    call.result = id != 0;
    _system.recordLocked(call);
    return id;
}

void EffectsPlayer::stop(SoundId id)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (id != 0 && id < _nextId)
        _system._backend->stopVoice(SoundGroup::Effects, id);
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::Stop;
    call.id = id;
    _system.recordLocked(call);
}

void EffectsPlayer::pauseAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _system._backend->pauseGroup(SoundGroup::Effects);
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::PauseAll;
    _system.recordLocked(call);
}

void EffectsPlayer::resumeAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _system._backend->resumeGroup(SoundGroup::Effects);
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::ResumeAll;
    _system.recordLocked(call);
}

void EffectsPlayer::setVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _volume = audio_levels::clampVolume(volume);
    _system._backend->setGroupVolume(SoundGroup::Effects, _volume);
    AudioCall call;
    call.player = AudioPlayerKind::Effects;
    call.op = AudioOp::SetVolume;
    call.gain = volume;
    _system.recordLocked(call);
}

float EffectsPlayer::getVolume() const
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    return _volume;
}

} // namespace engine
