/*
 * Imitates a sound output in memory: it plays nothing but keeps the state a real one would have,
 * and a log of the calls it is given. Playback methods change that state, query methods return
 * copies of it, and the finish methods stand in for sounds that end by themselves. One mutex
 * guards everything, so state can be inspected while other threads play. It is not recursive, so
 * the public methods use only the two private helpers and do not call each other.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <filesystem>

namespace engine {

void HeadlessAudioBackend::record(const AudioCall& call)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back(call);
}

bool HeadlessAudioBackend::fileUsableLocked(const std::string& path)
{
    // With checking off every path is accepted, even an empty one, so no sound files need to
    // exist.
    if (!_checkFiles)
        return true;
    std::error_code ec;
    // The error_code overload makes a file system error count as "not a file" where the other
    // overload would throw.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec))
        return true;
    // Nothing here clears this text after a later success, so it has meaning only right after a
    // failed call.
    _error = "no such file";
    return false;
}

// Keeps the order of first preload; the caller must hold the mutex.
void HeadlessAudioBackend::addOnce(std::vector<std::string>& list, const std::string& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

bool HeadlessAudioBackend::preloadSound(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!fileUsableLocked(path))
        return false;
    addOnce(_preloadedSounds, path);
    return true;
}

bool HeadlessAudioBackend::startVoice(SoundId id, SoundGroup group, const std::string& path, const VoiceParams& params)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!fileUsableLocked(path))
        return false;
    Voice v;
    v.path = path;
    v.params = params;
    // The key holds both group and id, so equal ids in different groups stay apart. Starting an id
    // that is already present replaces its entry.
    _voices[{group, id}] = v;
    return true;
}

void HeadlessAudioBackend::stopVoice(SoundGroup group, SoundId id)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Erasing a missing key does nothing, which gives the required silence for finished or unknown
    // ids.
    _voices.erase({group, id});
}

void HeadlessAudioBackend::pauseGroup(SoundGroup group)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The group's pause is remembered apart from the flags on its voices, so it can be queried
    // even when the group has no voices.
    _pausedGroups.insert(group);
    for (auto& [key, v] : _voices)
        if (key.first == group)
            v.paused = true;
}

void HeadlessAudioBackend::resumeGroup(SoundGroup group)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _pausedGroups.erase(group);
    for (auto& [key, v] : _voices)
        if (key.first == group)
            v.paused = false;
}

void HeadlessAudioBackend::setGroupVolume(SoundGroup group, float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Stored beside the voices and not multiplied into them, so a voice's gain still reads as it
    // was started.
    _groupVolumes[group] = volume;
}

bool HeadlessAudioBackend::preloadMusic(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!fileUsableLocked(path))
        return false;
    addOnce(_preloadedMusic, path);
    return true;
}

bool HeadlessAudioBackend::playMusic(const std::string& path, bool loop)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!fileUsableLocked(path)) {
        // A failed start also ends the music that was active, but the path and loop flag of the
        // last successful start remain.
        _musicActive = false;
        return false;
    }
    _musicPath = path;
    _musicLoops = loop;
    _musicActive = true;
    // A new stream starts unpaused even if the previous one was paused.
    _musicPaused = false;
    return true;
}

void HeadlessAudioBackend::pauseMusic()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Pausing while no music is active leaves the paused flag as it was.
    if (_musicActive)
        _musicPaused = true;
}

void HeadlessAudioBackend::resumeMusic()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _musicPaused = false;
}

void HeadlessAudioBackend::stopMusic()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _musicActive = false;
    _musicPaused = false;
}

bool HeadlessAudioBackend::isMusicActive()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Stays true during a pause, as the interface asks; only the separate flag tells the two
    // states apart.
    return _musicActive;
}

void HeadlessAudioBackend::setMusicVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _musicVolume = volume;
}

std::string HeadlessAudioBackend::errorText() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _error;
}

void HeadlessAudioBackend::setCheckFiles(bool check)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _checkFiles = check;
}

void HeadlessAudioBackend::finishVoice(SoundGroup group, SoundId id)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Nothing here measures playing time, so a looping or one-shot voice stays until it is stopped
    // or ended by this call.
    _voices.erase({group, id});
}

void HeadlessAudioBackend::finishMusic()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _musicActive = false;
    _musicPaused = false;
}

std::vector<AudioCall> HeadlessAudioBackend::calls() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Returns a copy made under the lock, so the caller can walk it while new calls are being
    // recorded.
    return _calls;
}

std::vector<AudioCall> HeadlessAudioBackend::calls(AudioPlayerKind player, AudioOp op) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<AudioCall> out;
    // Matches are returned in the order they were recorded.
    for (const AudioCall& c : _calls)
        if (c.player == player && c.op == op)
            out.push_back(c);
    return out;
}

void HeadlessAudioBackend::clearCalls()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

bool HeadlessAudioBackend::hasVoice(SoundGroup group, SoundId id) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _voices.count({group, id}) != 0;
}

bool HeadlessAudioBackend::isVoicePlaying(SoundGroup group, SoundId id) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _voices.find({group, id});
    // False both for a paused voice and for one that is gone; hasVoice() tells them apart.
    return it != _voices.end() && !it->second.paused;
}

HeadlessAudioBackend::Voice HeadlessAudioBackend::voice(SoundGroup group, SoundId id) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _voices.find({group, id});
    // An unknown voice yields a default Voice, so check hasVoice() first when the difference
    // matters.
    return it != _voices.end() ? it->second : Voice{};
}

std::size_t HeadlessAudioBackend::voiceCount(SoundGroup group) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t n = 0;
    // Paused voices are counted too.
    for (const auto& entry : _voices)
        if (entry.first.first == group)
            ++n;
    return n;
}

bool HeadlessAudioBackend::isGroupPaused(SoundGroup group) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _pausedGroups.count(group) != 0;
}

float HeadlessAudioBackend::groupVolume(SoundGroup group) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _groupVolumes.find(group);
    // A group whose volume was never set reads as full volume, and asking does not add an entry.
    return it != _groupVolumes.end() ? it->second : 1.0f;
}

std::vector<std::string> HeadlessAudioBackend::preloadedSounds() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _preloadedSounds;
}

std::vector<std::string> HeadlessAudioBackend::preloadedMusic() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _preloadedMusic;
}

std::string HeadlessAudioBackend::musicPath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Survives stopMusic() and finishMusic(), so it names the last music started, not necessarily
    // one still active.
    return _musicPath;
}

bool HeadlessAudioBackend::musicLoops() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicLoops;
}

bool HeadlessAudioBackend::isMusicPaused() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicPaused;
}

float HeadlessAudioBackend::musicVolume() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicVolume;
}

} // namespace engine
