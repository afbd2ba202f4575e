#pragma once

#include "engine/audio/AudioTypes.h"

#include <string>

namespace engine {

class SoundSystem;

// What the effects player and the second player have in common: one group of short sounds
// on the output, the id counter of that group (ids from 1, never reused, a stop of 0 or of an
// id never handed out ignored) and the record of every call. Each method takes the sound
// system's lock itself.
class VoiceGroup {
public:
    VoiceGroup(SoundSystem& system, SoundGroup group, AudioPlayerKind player)
        : _system(system), _group(group), _player(player)
    {
    }
    VoiceGroup(const VoiceGroup&) = delete;
    VoiceGroup& operator=(const VoiceGroup&) = delete;

    // A record of a call to this group's player, for the caller to fill in.
    AudioCall call(AudioOp op) const;

    // Starts the file with params already clamped, and records `call` (holding the values the
    // caller passed) with the file, the id and the result filled in. Returns the new id, or 0
    // when the sound cannot play (reason in SoundSystem::lastError()).
    SoundId play(const std::string& file, const VoiceParams& params, AudioCall call);
    void stop(SoundId id);
    void pauseAll();
    void resumeAll();
    // Undoes the latest pauseAll() only: resumes the group when that pause found it
    // playing, and leaves it paused when the game had paused it already (a pause menu up
    // when the application went to the background).
    void resumeFromLastPause();

private:
    void resumeLocked();

    SoundSystem& _system;
    const SoundGroup _group;
    const AudioPlayerKind _player;
    SoundId _nextId = 1;
    bool _paused = false;           // since the latest pauseAll(), until a resume
    bool _pausedBeforeLast = false; // whether that pauseAll() found the group paused
};

} // namespace engine
