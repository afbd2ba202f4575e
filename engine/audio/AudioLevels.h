#pragma once

namespace engine::audio_levels {

// The players' value rules in one place. Non-finite input falls back to the neutral value,
// so a NaN from a division in game code can never reach the mixer.

// Volumes and gains: [0, 1]. The stored default effects volume is 100, which plays at 1.
float clampVolume(float v);

// Pan: -1 (left) .. 1 (right), 0 centred.
float clampPan(float pan);

// Pitch as a playback-rate factor; the game uses 0.5 to 2.0, wider values are kept within
// [MinPitch, MaxPitch].
constexpr float MinPitch = 0.25f;
constexpr float MaxPitch = 4.0f;
float clampPitch(float pitch);

} // namespace engine::audio_levels
