#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Sound output without a device: keeps every player call and the state a real output would
// have (voices playing or paused, volumes, music), so tests can check what the game asked
// for. Voices never end by themselves; tests end them with finishVoice().
//
// By default every file "plays"; with setCheckFiles(true) a path that does not exist fails
// like a missing file on a real device.
class HeadlessAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "headless"; }

    void record(const AudioCall& call) override;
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
    std::string errorText() const override;

    // Test controls.
    void setCheckFiles(bool check);
    void finishVoice(SoundGroup group, SoundId id);
    void finishMusic();

    // Recorded calls, oldest first.
    std::vector<AudioCall> calls() const;
    std::vector<AudioCall> calls(AudioPlayerKind player, AudioOp op) const;
    void clearCalls();

    // State.
    struct Voice {
        std::string path;
        VoiceParams params;
        bool paused = false;
    };
    bool hasVoice(SoundGroup group, SoundId id) const; // started and neither stopped nor finished
    bool isVoicePlaying(SoundGroup group, SoundId id) const; // and not paused
    Voice voice(SoundGroup group, SoundId id) const; // default Voice when absent
    std::size_t voiceCount(SoundGroup group) const;
    bool isGroupPaused(SoundGroup group) const;
    float groupVolume(SoundGroup group) const;
    std::vector<std::string> preloadedSounds() const; // in first-preload order
    std::vector<std::string> preloadedMusic() const;
    std::string musicPath() const;
    bool musicLoops() const;
    bool isMusicPaused() const;
    float musicVolume() const;

private:
    using Key = std::pair<SoundGroup, SoundId>;

    bool fileUsableLocked(const std::string& path);
    static void addOnce(std::vector<std::string>& list, const std::string& item);

    mutable std::mutex _mutex;
    bool _checkFiles = false;
    std::string _error;
    std::vector<AudioCall> _calls;
    std::map<Key, Voice> _voices;
    std::set<SoundGroup> _pausedGroups;
    std::map<SoundGroup, float> _groupVolumes{{SoundGroup::Effects, 1.0f}, {SoundGroup::Engine, 1.0f}};
    std::vector<std::string> _preloadedSounds;
    std::vector<std::string> _preloadedMusic;
    std::string _musicPath;
    bool _musicActive = false;
    bool _musicLoops = false;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
};

} // namespace engine
