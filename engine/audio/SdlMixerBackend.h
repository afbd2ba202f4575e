#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Desktop sound through SDL2_mixer: 16-bit stereo at 44.1 kHz.
//
// Channels 0-23 play effects, 24-31 the second player's sounds, so each group pauses on its
// own. A sound id lives on one channel until that channel plays something else; an id whose
// channel moved on is stale and stopping it does nothing. When a group has no free channel,
// its oldest non-looping sound is cut (the oldest looping one only if all loop).
//
// Pitch: SDL_mixer has no rate control, so a pitched effect plays a resampled copy of the
// decoded sound (linear interpolation, PcmResampler). Copies are made on first use and kept
// per file and pitch; pitch is rounded to steps of 0.02 (about a third of a semitone at
// worst, inaudible on these sounds). At most MaxPitchedCopies are kept: past that the least
// recently played copy that no channel is playing is dropped (a random pitch between 0.5 and
// 2 would otherwise keep 76 copies of one file). Copies still playing are never dropped, so
// with every channel busy the cache may hold one copy per channel for a while.
// Pitch therefore changes duration too, like a tape played faster.
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int EffectChannels = 24;
    static constexpr int EngineChannels = 8;
    static constexpr float PitchStep = 0.02f;
    static constexpr std::size_t MaxPitchedCopies = 16;

    // Opens the default device (SDL_AUDIODRIVER picks the driver). Null with a reason on failure.
    static std::unique_ptr<SdlMixerBackend> open(std::string* error);
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl_mixer"; }

    bool preloadSound(const std::string& path) override;
    bool startVoice(SoundId id, SoundGroup group, const std::string& path, const VoiceParams& params) override;
    void stopVoice(SoundGroup group, SoundId id) override;
    void pauseGroup(SoundGroup group) override;
    void resumeGroup(SoundGroup group) override;
    void setGroupVolume(SoundGroup group, float volume) override;
    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicActive() override;
    void setMusicVolume(float volume) override;
    std::string errorText() const override { return _error; }

    // Pitch actually used for a requested pitch (after rounding to PitchStep).
    static float quantisePitch(float pitch);
    // Number of decoded sounds held, resampled copies included (tests of the cache).
    std::size_t cachedSoundCount() const;

private:
    SdlMixerBackend() = default;

    struct Channel {
        SoundId id = 0;
        bool loop = false;
        float gain = 1.0f;
        std::uint64_t started = 0;
    };
    struct PitchedCopy {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastPlayed = 0;
    };

    Mix_Chunk* baseChunk(const std::string& path);
    Mix_Chunk* chunkFor(const std::string& path, float pitch);
    bool isPlaying(const Mix_Chunk* chunk) const;
    // Drops least recently played copies no channel plays until there is room for one more.
    void makeRoomForPitchedCopy();
    int firstChannel(SoundGroup group) const;
    int channelCount(SoundGroup group) const;
    int pickChannel(SoundGroup group);
    int channelOf(SoundGroup group, SoundId id) const;
    void applyChannelVolume(int channel, SoundGroup group);
    float groupVolume(SoundGroup group) const;

    std::string _error;
    int _deviceChannels = 2;
    std::map<std::string, Mix_Chunk*> _chunks; // null entry: a file that failed to load
    std::map<std::string, std::string> _loadErrors;
    std::map<std::pair<std::string, int>, std::unique_ptr<PitchedCopy>> _pitched;
    std::map<std::string, Mix_Music*> _music;
    std::vector<Channel> _channels;
    float _effectsVolume = 1.0f;
    float _engineVolume = 1.0f;
    std::uint64_t _sequence = 0;
};

} // namespace engine
