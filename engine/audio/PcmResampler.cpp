/*
 * Resamples interleaved PCM by stepping through the input at the given rate and blending the two
 * nearest frames.
 */
#include "engine/audio/PcmResampler.h"

#include <cmath>

namespace engine {

// Five frames at rate 2 give floor(4 / 2) + 1 = 3 outputs, read at 0, 2 and 4. The negated test
// also turns away a NaN rate.
std::size_t PcmResampler::outputFrames(std::size_t frameCount, double rate)
{
    if (frameCount == 0 || !(rate > 0.0))
        return 0;
    // Output frame i reads input position i * rate, which must stay within the last frame.
    return static_cast<std::size_t>(std::floor(static_cast<double>(frameCount - 1) / rate)) + 1;
}

std::vector<std::int16_t> PcmResampler::resample(const std::int16_t* frames, std::size_t frameCount, int channels, double rate)
{
    std::vector<std::int16_t> out;
    if (!frames || channels <= 0)
        return out;
    const std::size_t n = outputFrames(frameCount, rate);
    const std::size_t ch = static_cast<std::size_t>(channels);
    out.resize(n * ch);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * rate;
        std::size_t a = static_cast<std::size_t>(pos);
        // Guards against rounding in i * rate; the last frame then has no successor and blends
        // with itself.
        if (a >= frameCount)
            a = frameCount - 1;
        const std::size_t b = a + 1 < frameCount ? a + 1 : a;
        const double t = pos - static_cast<double>(a);
        for (std::size_t c = 0; c < ch; ++c) {
            // Position 1.5 between samples 100 and 200 gives 150. A blend never leaves the range
            // of its two samples, so it fits 16 bits.
            const double s = frames[a * ch + c] * (1.0 - t) + frames[b * ch + c] * t;
            out[i * ch + c] = static_cast<std::int16_t>(std::lround(s));
        }
    }
    return out;
}

} // namespace engine
