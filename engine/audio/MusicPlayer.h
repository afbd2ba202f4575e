#pragma once

#include <string>

namespace engine {

class SoundSystem;

// Background music: one stream at a time. Resuming music that was never started or is not
// paused does nothing; the volume is clamped to [0, 1]. Safe from any thread (the loading
// scene starts the music from the task-pool worker).
class MusicPlayer {
public:
    static MusicPlayer* getInstance();

    explicit MusicPlayer(SoundSystem& system) : _system(system) {}
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool preload(const std::string& file);
    // Starts the file from its beginning, replacing any music. False when it cannot be played.
    bool play(const std::string& file, bool loop = true);
    // True while music plays and is not paused.
    bool isPlaying();
    void pause();
    void resume();
    void stop();
    void setVolume(float volume);
    float getVolume() const;

private:
    friend class SoundSystem;

    enum class State { Stopped, Playing, Paused };

    SoundSystem& _system;
    State _state = State::Stopped;
    float _volume = 1.0f;
};

} // namespace engine
