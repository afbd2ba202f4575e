#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/EffectsPlayer.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/audio/MusicPlayer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class HeadlessAudioBackend;

// Owner of the sound output and of the three players. The output is chosen at start-up
// (SDL_mixer on the desktop, headless in tests); until then, and whenever the device cannot
// be opened, the headless backend runs, so sound calls are always safe.
//
// One lock covers every player call: the loading scene preloads sounds, sets volumes and
// starts the music from the task-pool worker while the main thread plays effects.
class SoundSystem {
public:
    // The game's sound system. Tests may build their own instances for fresh id counters.
    static SoundSystem* getInstance();
    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    EffectsPlayer* effects() { return &_effects; }
    MusicPlayer* music() { return &_music; }
    EngineSoundPlayer* engineSounds() { return &_engineSounds; }

    // Replaces the output; the old one is closed (its sounds stop). The players keep their
    // volumes and id counters. A null backend installs a fresh headless one.
    AudioBackend* setBackend(std::unique_ptr<AudioBackend> backend);
    // Installs a fresh headless backend and returns it (tests read its recorded calls).
    HeadlessAudioBackend* useHeadless();
    // Opens the default sound device through SDL_mixer. On failure the headless backend stays
    // and the reason is returned in *error.
    bool useSdlMixer(std::string* error = nullptr);
    // Closes the device (before SDL_Quit); leaves a headless backend in place.
    void shutdown();

    // Name of the running backend ("headless", "sdl_mixer").
    std::string backendName() const;

    // Maps a bare sound name to a file path. Called under the lock, so it must be
    // thread-safe. Default: the file utilities' search paths ("audio", "audio/sayings", ...).
    void setPathResolver(std::function<std::string(const std::string&)> resolver);

    // Why the last preload or play failed (missing or undecodable file); empty after success.
    std::string lastError() const;

private:
    friend class EffectsPlayer;
    friend class MusicPlayer;
    friend class VoiceGroup;

    // Helpers for the players; the caller holds _mutex.
    std::string resolveLocked(const std::string& file) const;
    void recordLocked(AudioCall call);
    void failLocked(const std::string& what, const std::string& file);
    void succeedLocked() { _lastError.clear(); }
    void applyVolumesLocked();

    mutable std::mutex _mutex;
    std::unique_ptr<AudioBackend> _backend;
    std::function<std::string(const std::string&)> _resolver;
    std::string _lastError;
    EffectsPlayer _effects;
    MusicPlayer _music;
    EngineSoundPlayer _engineSounds;
};

} // namespace engine
