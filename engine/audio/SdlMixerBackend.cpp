/*
 * Plays sound through one SDL_mixer device and caches decoded files, resampled copies and music by
 * path. A voice starts in startVoice: chunkFor finds or builds the samples for its pitch,
 * pickChannel takes a mixer channel from the group's range, and the matching _channels slot is
 * filled in before playback. Later stops and volume changes work from that slot. One counter,
 * _sequence, orders both channel starts and cache use. Nothing here locks, so callers must take
 * turns.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/PcmResampler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;

// Scales a gain of 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 becomes 64.
int toMixVolume(float v)
{
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

} // namespace

// Each failure undoes the steps that already succeeded. The error text is copied before that
// cleanup, which could replace it. The object is created only once the device is open, because its
// destructor closes the device.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string* error)
{
    auto fail = [error](const std::string& what) {
        if (error)
            *error = what;
        return std::unique_ptr<SdlMixerBackend>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
    // MP3 support is needed for every sound of the game; without it the device is useless.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        const std::string reason = std::string("SDL_mixer has no MP3 decoder: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    // allowed_changes 0: SDL converts to exactly this format, which the resampler relies on.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, OutputChannels, 1024, nullptr, 0) != 0) {
        const std::string reason = std::string("cannot open the sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    // chunkFor derives its frame size from this count, so it has to match the layout SDL_mixer
    // decodes to.
    backend->_deviceChannels = channels > 0 ? channels : OutputChannels;
    Mix_AllocateChannels(EffectChannels + EngineChannels);
    Mix_ReserveChannels(0);
    backend->_channels.resize(EffectChannels + EngineChannels);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend()
{
    // A program that ends without SoundSystem::shutdown() may get here after SDL_Quit; the
    // device is gone then, and only memory is left to free.
    const bool deviceUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (deviceUp) {
        // Playback must end first: the pitched samples live in our own vectors, and the mixer must
        // not be reading them when _pitched is cleared.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& entry : _pitched)
        Mix_FreeChunk(entry.second->chunk); // frees the header only; the samples are ours
    _pitched.clear();
    for (auto& entry : _chunks)
        if (entry.second)
            Mix_FreeChunk(entry.second);
    for (auto& entry : _music)
        Mix_FreeMusic(entry.second);
    if (deviceUp) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

// A pitch of 1.234 is 61.7 steps, rounds to 62 and gives 1.24. The result is at least one step, so
// it is never zero or negative.
float SdlMixerBackend::quantisePitch(float pitch)
{
    const long steps = std::lround(pitch / PitchStep);
    return static_cast<float>(steps > 0 ? steps : 1) * PitchStep;
}

std::size_t SdlMixerBackend::cachedSoundCount() const
{
    std::size_t n = _pitched.size();
    for (const auto& entry : _chunks)
        if (entry.second)
            ++n;
    return n;
}

Mix_Chunk* SdlMixerBackend::baseChunk(const std::string& path)
{
    auto it = _chunks.find(path);
    if (it != _chunks.end()) {
        // Brings back this file's own reason; _error may by now describe another failure.
        if (!it->second)
            _error = _loadErrors[path];
        return it->second;
    }
    // A file that fails is remembered, so a missing effect played every frame costs nothing.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        _error = Mix_GetError();
        _loadErrors[path] = _error;
    }
    _chunks[path] = chunk;
    return chunk;
}

// The cache owns the returned chunk, so callers must not free it. Null means the file itself could
// not be loaded; when only the pitched copy cannot be made, the unpitched chunk is returned.
Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path, float pitch)
{
    Mix_Chunk* base = baseChunk(path);
    if (!base)
        return nullptr;
    // The whole step number serves as cache key, which avoids comparing floats: 1.5 is step 75,
    // and 1.0 is step 50, which needs no copy.
    const int step = static_cast<int>(std::lround(pitch / PitchStep));
    if (step == static_cast<int>(std::lround(1.0f / PitchStep)))
        return base;
    const auto key = std::make_pair(path, step);
    auto it = _pitched.find(key);
    if (it != _pitched.end()) {
        it->second->lastPlayed = ++_sequence;
        return it->second->chunk;
    }
    // Runs before the new copy goes in. Afterwards, with all the others playing, the new one would
    // be the only copy free to drop.
    makeRoomForPitchedCopy();
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(_deviceChannels);
    const std::size_t frames = base->alen / frameBytes;
    auto copy = std::make_unique<PitchedCopy>();
    copy->pcm = PcmResampler::resample(reinterpret_cast<const std::int16_t*>(base->abuf), frames, _deviceChannels,
                                       static_cast<double>(step) * PitchStep);
    if (copy->pcm.empty())
        return base;
    // The chunk points into pcm without copying it, so the vector must not be resized and must
    // outlive the chunk. Moving the unique_ptr into the map leaves the samples where they are.
    copy->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy->pcm.data()),
                                    static_cast<Uint32>(copy->pcm.size() * sizeof(std::int16_t)));
    if (!copy->chunk)
        return base;
    Mix_Chunk* chunk = copy->chunk;
    copy->lastPlayed = ++_sequence;
    _pitched[key] = std::move(copy);
    return chunk;
}

// Mix_GetChunk still returns the last chunk after a channel has finished, hence the Mix_Playing
// test. Paused channels count as playing, so a paused voice keeps its copy.
bool SdlMixerBackend::isPlaying(const Mix_Chunk* chunk) const
{
    for (int ch = 0; ch < EffectChannels + EngineChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk)
            return true;
    return false;
}

void SdlMixerBackend::makeRoomForPitchedCopy()
{
    // Loops because the cache may have grown past the limit while its copies were playing. It
    // shrinks to 15, so the next copy makes 16.
    while (_pitched.size() >= MaxPitchedCopies) {
        auto oldest = _pitched.end();
        for (auto it = _pitched.begin(); it != _pitched.end(); ++it)
            if ((oldest == _pitched.end() || it->second->lastPlayed < oldest->second->lastPlayed) &&
                !isPlaying(it->second->chunk))
                oldest = it;
        if (oldest == _pitched.end())
            return; // every copy is playing; freeing one would cut it off
        Mix_FreeChunk(oldest->second->chunk); // the header only; the samples go with the copy
        _pitched.erase(oldest);
    }
}

int SdlMixerBackend::firstChannel(SoundGroup group) const
{
    return group == SoundGroup::Effects ? 0 : EffectChannels;
}

int SdlMixerBackend::channelCount(SoundGroup group) const
{
    return group == SoundGroup::Effects ? EffectChannels : EngineChannels;
}

// Takes the first idle channel, else cuts a sound. With a loop started at 5 and one-shots at 7 and
// 9, the one-shot from 7 goes. The caller must refill the slot, which makes the old id stale.
int SdlMixerBackend::pickChannel(SoundGroup group)
{
    const int first = firstChannel(group);
    const int end = first + channelCount(group);
    for (int ch = first; ch < end; ++ch)
        if (!Mix_Playing(ch))
            return ch;
    int oldestOnce = -1;
    int oldestAny = first;
    for (int ch = first; ch < end; ++ch) {
        if (_channels[ch].started < _channels[oldestAny].started)
            oldestAny = ch;
        if (!_channels[ch].loop && (oldestOnce < 0 || _channels[ch].started < _channels[oldestOnce].started))
            oldestOnce = ch;
    }
    const int victim = oldestOnce >= 0 ? oldestOnce : oldestAny;
    Mix_HaltChannel(victim);
    return victim;
}

// A slot keeps its id after the sound ends by itself, so the channel found may be silent.
int SdlMixerBackend::channelOf(SoundGroup group, SoundId id) const
{
    const int first = firstChannel(group);
    const int end = first + channelCount(group);
    for (int ch = first; ch < end; ++ch)
        if (_channels[ch].id == id)
            return ch;
    return -1;
}

float SdlMixerBackend::groupVolume(SoundGroup group) const
{
    return group == SoundGroup::Effects ? _effectsVolume : _engineVolume;
}

void SdlMixerBackend::applyChannelVolume(int channel, SoundGroup group)
{
    Mix_Volume(channel, toMixVolume(_channels[channel].gain * groupVolume(group)));
}

bool SdlMixerBackend::preloadSound(const std::string& path)
{
    return baseChunk(path) != nullptr;
}

bool SdlMixerBackend::startVoice(SoundId id, SoundGroup group, const std::string& path, const VoiceParams& params)
{
    // Comes before pickChannel, so a file that cannot load never cuts a playing sound.
    Mix_Chunk* chunk = chunkFor(path, params.pitch);
    if (!chunk)
        return false;
    const int ch = pickChannel(group);
    Channel& slot = _channels[ch];
    slot.id = id;
    slot.loop = params.loop;
    slot.gain = params.gain;
    slot.started = ++_sequence;
    applyChannelVolume(ch, group);
    // Linear pan: the far side fades out, the near side stays at full level.
    const float pan = params.pan;
    // Needs pan within -1 to 1, or the value leaves the Uint8 range. Pan 0.5 gives left 128 and
    // right 255.
    const Uint8 left = static_cast<Uint8>(std::lround(255.0f * (pan > 0.0f ? 1.0f - pan : 1.0f)));
    const Uint8 right = static_cast<Uint8>(std::lround(255.0f * (pan < 0.0f ? 1.0f + pan : 1.0f)));
    // Panning stays on a channel between sounds, so centred voices set it too; 255 on both sides
    // removes it.
    Mix_SetPanning(ch, left, right);
    if (Mix_PlayChannel(ch, chunk, params.loop ? -1 : 0) < 0) {
        _error = Mix_GetError();
        // No voice runs under this id, so stopVoice must not find it here.
        slot.id = 0;
        return false;
    }
    return true;
}

void SdlMixerBackend::stopVoice(SoundGroup group, SoundId id)
{
    const int ch = channelOf(group, id);
    if (ch < 0)
        return;
    _channels[ch].id = 0;
    Mix_HaltChannel(ch);
}

// The pause belongs to the channels and is not remembered for the group: a voice started
// afterwards plays at once.
void SdlMixerBackend::pauseGroup(SoundGroup group)
{
    const int first = firstChannel(group);
    for (int ch = first; ch < first + channelCount(group); ++ch)
        if (Mix_Playing(ch))
            Mix_Pause(ch);
}

void SdlMixerBackend::resumeGroup(SoundGroup group)
{
    const int first = firstChannel(group);
    for (int ch = first; ch < first + channelCount(group); ++ch)
        Mix_Resume(ch);
}

void SdlMixerBackend::setGroupVolume(SoundGroup group, float volume)
{
    if (group == SoundGroup::Effects)
        _effectsVolume = volume;
    else
        _engineVolume = volume;
    const int first = firstChannel(group);
    for (int ch = first; ch < first + channelCount(group); ++ch)
        applyChannelVolume(ch, group);
}

// Unlike sound effects, a failed music file is not remembered, so the next call tries it again.
bool SdlMixerBackend::preloadMusic(const std::string& path)
{
    auto it = _music.find(path);
    if (it != _music.end())
        return true;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        _error = Mix_GetError();
        return false;
    }
    _music[path] = music;
    return true;
}

bool SdlMixerBackend::playMusic(const std::string& path, bool loop)
{
    if (!preloadMusic(path))
        return false;
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts extra repeats, so there
    // 0 does.
    if (Mix_PlayMusic(_music[path], loop ? -1 : 1) != 0) {
        _error = Mix_GetError();
        return false;
    }
    return true;
}

void SdlMixerBackend::pauseMusic()
{
    Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic()
{
    Mix_ResumeMusic();
}

void SdlMixerBackend::stopMusic()
{
    Mix_HaltMusic();
}

bool SdlMixerBackend::isMusicActive()
{
    // Stays nonzero while music is paused, which MusicPlayer::isPlaying relies on.
    return Mix_PlayingMusic() != 0;
}

void SdlMixerBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(toMixVolume(volume));
}

} // namespace engine
