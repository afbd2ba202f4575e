#pragma once

#include "engine/audio/AudioTypes.h"

#include <string>

namespace engine {

// What a sound output must do for the three players. The players apply the id, volume,
// pan and pitch rules and serialise every call, so a backend sees clean values from one
// thread at a time. Paths are already resolved. A failing operation returns false and
// leaves a reason in errorText().
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // Every player call as the game made it. Only a recording backend keeps them.
    virtual void record(const AudioCall& call) { (void)call; }

    // Short sounds (effects and the second player's).
    virtual bool preloadSound(const std::string& path) = 0;
    virtual bool startVoice(SoundId id, SoundGroup group, const std::string& path, const VoiceParams& params) = 0;
    // Stops the voice if it is still playing; a finished or unknown id is ignored.
    virtual void stopVoice(SoundGroup group, SoundId id) = 0;
    virtual void pauseGroup(SoundGroup group) = 0;
    virtual void resumeGroup(SoundGroup group) = 0;
    // Scales the gain of every voice of the group, those playing included.
    virtual void setGroupVolume(SoundGroup group, float volume) = 0;

    // Music: one stream at a time.
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // True while the stream plays (a paused stream counts as playing here; the music player
    // keeps the paused state itself).
    virtual bool isMusicActive() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual std::string errorText() const = 0;
};

} // namespace engine
