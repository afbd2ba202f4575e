/*
 * Holds the running backend together with the lock, last error and path resolver that the players
 * share. It starts headless, and each later switch goes through setBackend, which resets the music
 * state and hands the stored volumes to the new output. Methods ending in Locked need _mutex held.
 * That mutex is not recursive, so neither they nor the resolver may call a public method that
 * locks.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/platform/FileUtils.h"

namespace engine {

SoundSystem* SoundSystem::getInstance()
{
    static SoundSystem instance;
    return &instance;
}

SoundSystem::SoundSystem()
    : _backend(std::make_unique<HeadlessAudioBackend>())
    , _effects(*this)
    , _music(*this)
    , _engineSounds(*this)
{
}

// The returned pointer stays owned by the system and dangles after the next switch.
AudioBackend* SoundSystem::setBackend(std::unique_ptr<AudioBackend> backend)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!backend)
        backend = std::make_unique<HeadlessAudioBackend>();
    // The old device closes before the new one starts, so two never hold the sound card.
    _backend.reset();
    _backend = std::move(backend);
    // The new output has no tune loaded, so resume() must find nothing to resume.
    _music._state = MusicPlayer::State::Stopped;
    _lastError.clear();
    applyVolumesLocked();
    return _backend.get();
}

HeadlessAudioBackend* SoundSystem::useHeadless()
{
    auto backend = std::make_unique<HeadlessAudioBackend>();
    HeadlessAudioBackend* raw = backend.get();
    setBackend(std::move(backend));
    return raw;
}

bool SoundSystem::useSdlMixer(std::string* error)
{
    std::string reason;
    auto backend = SdlMixerBackend::open(&reason);
    if (!backend) {
        if (error)
            *error = reason;
        // setBackend is not reached, so the running backend carries on untouched.
        return false;
    }
    setBackend(std::move(backend));
    return true;
}

void SoundSystem::shutdown()
{
    setBackend(nullptr);
}

std::string SoundSystem::backendName() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _backend->name();
}

void SoundSystem::setPathResolver(std::function<std::string(const std::string&)> resolver)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _resolver = std::move(resolver);
}

std::string SoundSystem::lastError() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lastError;
}

std::string SoundSystem::resolveLocked(const std::string& file) const
{
    return _resolver ? _resolver(file) : FileUtils::getInstance()->fullPathFor(file);
}

void SoundSystem::recordLocked(AudioCall call)
{
    // Stamped on the calling thread, so the log can tell worker calls from main-thread ones.
    call.thread = std::this_thread::get_id();
    _backend->record(call);
}

void SoundSystem::failLocked(const std::string& what, const std::string& file)
{
    _lastError = what + " \"" + file + "\"";
    // Reads the backend's latest error, so call this before another backend operation can replace
    // it.
    const std::string reason = _backend->errorText();
    if (!reason.empty())
        _lastError += ": " + reason;
}

void SoundSystem::applyVolumesLocked()
{
    _backend->setGroupVolume(SoundGroup::Effects, _effects._volume);
    _backend->setGroupVolume(SoundGroup::Engine, 1.0f);
    _backend->setMusicVolume(_music._volume);
}

} // namespace engine
