/*
 * Turns the player and operation enums into fixed text; the returned pointers are string literals,
 * so callers must not free them.
 */
#include "engine/audio/AudioTypes.h"

namespace engine {

const char* toString(AudioPlayerKind player)
{
    switch (player) {
    case AudioPlayerKind::Effects: return "effects";
    case AudioPlayerKind::Music: return "music";
    case AudioPlayerKind::Engine: return "engine";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

const char* toString(AudioOp op)
{
    switch (op) {
    case AudioOp::Preload: return "preload";
    case AudioOp::Play: return "play";
    case AudioOp::Stop: return "stop";
    case AudioOp::PauseAll: return "pauseAll";
    case AudioOp::ResumeAll: return "resumeAll";
    case AudioOp::SetVolume: return "setVolume";
    case AudioOp::Pause: return "pause";
    case AudioOp::Resume: return "resume";
    case AudioOp::IsPlaying: return "isPlaying";
    }
    return "?";
}

} // namespace engine
