#pragma once

#include <string>
#include <thread>

namespace engine {

// Handle of one playing sound. 0 means "no sound" (a play that could not start); real ids
// start at 1 and are never handed out twice, so a stale id can never stop a newer sound.
using SoundId = unsigned int;

// The two groups of short sounds, paused and resumed independently: the effects player's and
// the second player's (car-engine loops).
enum class SoundGroup { Effects, Engine };

// How one short sound is played once the players have applied their rules
// (pitch, pan and gain already clamped).
struct VoiceParams {
    bool loop = false;
    float pitch = 1.0f; // playback-rate factor
    float pan = 0.0f;   // -1 left, 0 centre, 1 right
    float gain = 1.0f;  // 0..1, before the group volume
};

// Which player a recorded call went to.
enum class AudioPlayerKind { Effects, Music, Engine };

enum class AudioOp {
    Preload,
    Play,
    Stop,
    PauseAll,
    ResumeAll,
    SetVolume,
    Pause,
    Resume,
    IsPlaying,
};

const char* toString(AudioPlayerKind player);
const char* toString(AudioOp op);

// One call to a player exactly as the caller made it (values not yet clamped), with what it
// returned and the thread it came from. Only the headless backend keeps these.
struct AudioCall {
    AudioPlayerKind player = AudioPlayerKind::Effects;
    AudioOp op = AudioOp::Play;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;   // gain of an effect, volume of a second-player sound or a set-volume call
    SoundId id = 0;      // id returned by a play, id passed to a stop
    bool result = false; // result of a preload or is-playing
    std::thread::id thread;
};

} // namespace engine
