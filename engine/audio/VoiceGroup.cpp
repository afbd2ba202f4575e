/*
 * Drives one group of voices on the sound system's backend. Playing, stopping, pausing and
 * resuming run under the system's mutex, which also guards the id counter and pause flags here,
 * and are recorded before it is unlocked, so records follow the order in which calls took the
 * lock.
 */
#include "engine/audio/VoiceGroup.h"

#include "engine/audio/SoundSystem.h"

namespace engine {

AudioCall VoiceGroup::call(AudioOp op) const
{
    AudioCall call;
    call.player = _player;
    call.op = op;
    return call;
}

SoundId VoiceGroup::play(const std::string& file, const VoiceParams& params, AudioCall call)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    SoundId id = 0;
    if (_system._backend->startVoice(_nextId, _group, _system.resolveLocked(file), params)) {
        // The id advances only on success: with _nextId at 5, a failed start returns 0 and the
        // next good one returns 5.
        id = _nextId++;
        _system.succeedLocked();
    } else {
        _system.failLocked("Cannot play sound", file);
    }
    call.file = file;
    call.id = id;
    call.result = id != 0;
    _system.recordLocked(call);
    return id;
}

void VoiceGroup::stop(SoundId id)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (id != 0 && id < _nextId)
        _system._backend->stopVoice(_group, id);
    AudioCall record = call(AudioOp::Stop);
    record.id = id;
    _system.recordLocked(record);
}

void VoiceGroup::pauseAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    // Must be read before _paused is set. Two pauses in a row leave both flags true, so
    // resumeFromLastPause() then does nothing.
    _pausedBeforeLast = _paused;
    _paused = true;
    _system._backend->pauseGroup(_group);
    _system.recordLocked(call(AudioOp::PauseAll));
}

void VoiceGroup::resumeAll()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    resumeLocked();
}

void VoiceGroup::resumeFromLastPause()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (!_pausedBeforeLast)
        resumeLocked();
}

// The caller must already hold the mutex, which is not recursive.
void VoiceGroup::resumeLocked()
{
    _paused = false;
    _pausedBeforeLast = false;
    _system._backend->resumeGroup(_group);
    _system.recordLocked(call(AudioOp::ResumeAll));
}

} // namespace engine
