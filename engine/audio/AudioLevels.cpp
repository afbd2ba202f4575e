/*
 * Limits volume, pan and pitch to playable ranges, testing for NaN first because std::clamp would
 * let it through.
 */
#include "engine/audio/AudioLevels.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_levels {

float clampVolume(float v)
{
    if (!std::isfinite(v))
        return v > 0 ? 1.0f : 0.0f; // +inf is "loud", NaN and -inf silent
    return std::clamp(v, 0.0f, 1.0f);
}

float clampPan(float pan)
{
    if (std::isnan(pan))
        return 0.0f;
    return std::clamp(pan, -1.0f, 1.0f);
}

float clampPitch(float pitch)
{
    // Zero and negative rates become normal speed, not MinPitch; a small positive one such as 0.1
    // is raised to 0.25.
    if (std::isnan(pitch) || pitch <= 0.0f)
        return 1.0f;
    return std::clamp(pitch, MinPitch, MaxPitch);
}

} // namespace engine::audio_levels
