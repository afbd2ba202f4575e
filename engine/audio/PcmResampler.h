#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Changes the playback rate of 16-bit interleaved PCM by linear interpolation: the way the
// effects player bends pitch (a rate of 2 plays twice as fast and an octave higher, in half
// the time). Good enough for engine notes and voice lines; no filtering against aliasing.
class PcmResampler {
public:
    // frames: frameCount frames of `channels` samples each. rate > 0.
    static std::vector<std::int16_t> resample(const std::int16_t* frames, std::size_t frameCount, int channels, double rate);

    // Number of output frames resample() produces.
    static std::size_t outputFrames(std::size_t frameCount, double rate);
};

} // namespace engine
