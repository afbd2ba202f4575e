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
    std::lock_guard<std::mutex> lock(_system._mutex);
    VoiceParams params;
    params.loop = loop;
    params.gain = audio_levels::clampVolume(volume);
    SoundId id = 0;
    if (_system._backend->startVoice(_nextId, SoundGroup::Engine, _system.resolveLocked(file), params)) {
        id = _nextId++;
        _system.succeedLocked();
    } else {
        _system.failLocked("Cannot play sound", file);
    }
    AudioCall call;
    call.player = AudioPlayerKind::Engine;
    call.op = AudioOp::Play;
    call.file = file;
    call.loop = loop;
    call.gain = volume;
    call.id = id;
    call.result = id != 0;
    _system.recordLocked(call);
    return id;
}

void EngineSoundPlayer::stop(SoundId id)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (id != 0 && id < _nextId)
        _system._backend->stopVoice(SoundGroup::Engine, id);
    AudioCall call;
    call.player = AudioPlayerKind::Engine;
    call.op = AudioOp::Stop;
    call.id = id;
    _system.recordLocked(call);
}

void EngineSoundPlayer::pauseAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _system._backend->pauseGroup(SoundGroup::Engine);
    AudioCall call;
    call.player = AudioPlayerKind::Engine;
    call.op = AudioOp::PauseAll;
    _system.recordLocked(call);
}

void EngineSoundPlayer::resumeAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    _system._backend->resumeGroup(SoundGroup::Engine);
    AudioCall call;
    call.player = AudioPlayerKind::Engine;
    call.op = AudioOp::ResumeAll;
    _system.recordLocked(call);
}

} // namespace engine
