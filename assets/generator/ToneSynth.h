#pragma once
// Short synthetic sounds (16-bit mono PCM) for the stand-in MP3s: a looping melody for the
// music, hums and a siren whose lengths hold whole periods so that they loop without a
// click, ticks, beeps, chirps, noise bursts and a voice-like warble for the sayings.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class ToneSynth {
public:
    static constexpr int kSampleRate = 22050;

    // voice: melody, hum, siren, ticks, tone, chirp, noise or speech; pitch in hertz.
    static std::vector<std::int16_t> render(const std::string& voice, double seconds, double pitch);
    // Writes a RIFF/WAVE file; throws on failure.
    static void writeWave(const std::string& path, const std::vector<std::int16_t>& samples);
};

}  // namespace assetgen
