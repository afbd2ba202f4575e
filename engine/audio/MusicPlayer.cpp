/*
 * Drives the one music stream through a Stopped, Playing or Paused state kept next to the backend
 * that SoundSystem owns. The playback methods take the system's mutex, go to the backend when the
 * state calls for it, then record an AudioCall holding the caller's own arguments. Preload and
 * play also set or clear the system's shared last error.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/AudioLevels.h"
#include "engine/audio/SoundSystem.h"

namespace engine {

namespace {

AudioCall musicCall(AudioOp op)
{
    AudioCall call;
    call.player = AudioPlayerKind::Music;
    call.op = op;
    return call;
}

} // namespace

MusicPlayer* MusicPlayer::getInstance()
{
    return SoundSystem::getInstance()->music();
}

bool MusicPlayer::preload(const std::string& file)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    const bool ok = _system._backend->preloadMusic(_system.resolveLocked(file));
    if (ok)
        _system.succeedLocked();
    else
        _system.failLocked("Cannot load music", file);
    AudioCall call = musicCall(AudioOp::Preload);
    call.file = file;
    call.result = ok;
    _system.recordLocked(call);
    return ok;
}

bool MusicPlayer::play(const std::string& file, bool loop)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    const bool ok = _system._backend->playMusic(_system.resolveLocked(file), loop);
    if (ok) {
        _state = State::Playing;
        _system.succeedLocked();
    } else {
        // The new music replaces the old even when it cannot play: otherwise the old tune
        // would go on while the player reports none, and the background hook (which pauses
        // only playing music) would leave it sounding.
        _system._backend->stopMusic();
        _state = State::Stopped;
        // The SDL backend's stopMusic leaves its error text alone, so the reason added here is
        // still the one from playMusic.
        _system.failLocked("Cannot play music", file);
    }
    AudioCall call = musicCall(AudioOp::Play);
    call.file = file;
    call.loop = loop;
    call.result = ok;
    _system.recordLocked(call);
    return ok;
}

// This query also writes: a tune that ended by itself keeps the state Playing until someone asks
// here. The backend must count paused music as active, or a paused tune would turn Stopped here
// and resume() would ignore it.
bool MusicPlayer::isPlaying()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    // Music played once ends by itself; notice that here.
    if (_state != State::Stopped && !_system._backend->isMusicActive())
        _state = State::Stopped;
    const bool playing = _state == State::Playing;
    AudioCall call = musicCall(AudioOp::IsPlaying);
    call.result = playing;
    _system.recordLocked(call);
    return playing;
}

void MusicPlayer::pause()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (_state == State::Playing) {
        _system._backend->pauseMusic();
        _state = State::Paused;
    }
    // Recorded even when the state made the call a no-op: the log shows what was asked, not what
    // took effect.
    _system.recordLocked(musicCall(AudioOp::Pause));
}

void MusicPlayer::resume()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (_state == State::Paused) {
        _system._backend->resumeMusic();
        _state = State::Playing;
    }
    _system.recordLocked(musicCall(AudioOp::Resume));
}

void MusicPlayer::stop()
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    if (_state != State::Stopped)
        _system._backend->stopMusic();
    _state = State::Stopped;
    AudioCall call = musicCall(AudioOp::Stop);
    _system.recordLocked(call);
}

void MusicPlayer::setVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    // Kept here as well as in the backend, because SoundSystem applies it again to each new
    // backend.
    _volume = audio_levels::clampVolume(volume);
    _system._backend->setMusicVolume(_volume);
    AudioCall call = musicCall(AudioOp::SetVolume);
    // The log keeps the unclamped request: 1.5 is recorded as 1.5 while the backend gets 1.
    call.gain = volume;
    _system.recordLocked(call);
}

float MusicPlayer::getVolume() const
{
    std::lock_guard<std::mutex> lock(_system._mutex);
    return _volume;
}

} // namespace engine
