#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/audio/VoiceGroup.h"

#include <string>

namespace engine {

class SoundSystem;

// Short sound effects. Ids start at 1 and are never reused; stopping 0, an unknown or a
// finished id does nothing; gains and the volume are clamped to [0, 1]; pan runs from -1
// (left) to 1 (right) with 0 centred; pitch is a playback-rate factor. A file that is
// missing or cannot be decoded plays nothing and returns id 0 (reason in
// SoundSystem::lastError()). Safe from any thread.
class EffectsPlayer {
public:
    static EffectsPlayer* getInstance();

    explicit EffectsPlayer(SoundSystem& system)
        : _system(system), _voices(system, SoundGroup::Effects, AudioPlayerKind::Effects)
    {
    }
    EffectsPlayer(const EffectsPlayer&) = delete;
    EffectsPlayer& operator=(const EffectsPlayer&) = delete;

    bool preload(const std::string& file);
    SoundId play(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void stop(SoundId id) { _voices.stop(id); }
    void pauseAll() { _voices.pauseAll(); }
    void resumeAll() { _voices.resumeAll(); }
    // Back from the background: resumes what the background's pauseAll() paused, not what
    // the game had paused before it (see VoiceGroup::resumeFromLastPause).
    void resumeFromLastPause() { _voices.resumeFromLastPause(); }
    void setVolume(float volume);
    float getVolume() const;

private:
    friend class SoundSystem;

    SoundSystem& _system;
    VoiceGroup _voices;
    float _volume = 1.0f;
};

} // namespace engine
