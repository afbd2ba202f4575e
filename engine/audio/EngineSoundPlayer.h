#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/audio/VoiceGroup.h"

#include <string>

namespace engine {

class SoundSystem;

// The second player, used by the game for car-engine sounds: its sounds are paused and
// resumed apart from the effects. Same id rules as the effects player (ids from 1, never
// reused, stop of 0 or a stale id ignored); the volume of each sound is clamped to [0, 1].
// Safe from any thread.
class EngineSoundPlayer {
public:
    static EngineSoundPlayer* getInstance();

    explicit EngineSoundPlayer(SoundSystem& system) : _voices(system, SoundGroup::Engine, AudioPlayerKind::Engine) {}
    EngineSoundPlayer(const EngineSoundPlayer&) = delete;
    EngineSoundPlayer& operator=(const EngineSoundPlayer&) = delete;

    SoundId play(const std::string& file, bool loop = false, float volume = 1.0f);
    void stop(SoundId id) { _voices.stop(id); }
    void pauseAll() { _voices.pauseAll(); }
    void resumeAll() { _voices.resumeAll(); }
    // Back from the background: resumes what the background's pauseAll() paused, not what
    // the game had paused before it (see VoiceGroup::resumeFromLastPause).
    void resumeFromLastPause() { _voices.resumeFromLastPause(); }

private:
    VoiceGroup _voices;
};

} // namespace engine
