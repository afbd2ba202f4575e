/*
 * Checks resampling of interleaved 16-bit samples and the rounding of pitch to fixed steps. A
 * linear ramp is used as input, so each interpolated value can be worked out by hand.
 */
#include "engine/audio/PcmResampler.h"
#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using engine::PcmResampler;

TEST(PcmResampler, RateChangesLengthAndInterpolatesEachChannel)
{
    // Stereo ramp: left 0, 100, 200, ...; right the negative.
    std::vector<std::int16_t> in;
    for (int i = 0; i < 9; ++i) {
        in.push_back(static_cast<std::int16_t>(i * 100));
        in.push_back(static_cast<std::int16_t>(-i * 100));
    }
    // Of 9 frames every second one is kept, (9 - 1) / 2 + 1 = 5, and each frame holds two samples.
    const auto fast = PcmResampler::resample(in.data(), 9, 2, 2.0);
    ASSERT_EQ(fast.size(), 5u * 2);
    EXPECT_EQ(fast[2], 200);
    EXPECT_EQ(fast[3], -200);
    EXPECT_EQ(fast[8], 800);

    const auto slow = PcmResampler::resample(in.data(), 9, 2, 0.5);
    // Half steps from frame 0 to frame 8 give 8 / 0.5 + 1 = 17 frames, the last source frame
    // included.
    ASSERT_EQ(slow.size(), 17u * 2);
    EXPECT_EQ(slow[2], 50); // halfway between frames 0 and 1
    EXPECT_EQ(slow[3], -50);
    EXPECT_EQ(slow[32], 800);

    EXPECT_TRUE(PcmResampler::resample(in.data(), 0, 2, 1.5).empty());
    EXPECT_TRUE(PcmResampler::resample(in.data(), 9, 2, 0.0).empty());
    // A single frame has no neighbour to interpolate with, yet it still comes out as one stereo
    // frame.
    EXPECT_EQ(PcmResampler::resample(in.data(), 1, 2, 3.0).size(), 2u);
}

TEST(PcmResampler, PitchIsRoundedToFixedSteps)
{
    EXPECT_FLOAT_EQ(engine::SdlMixerBackend::quantisePitch(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::SdlMixerBackend::quantisePitch(1.009f), 1.0f);
    EXPECT_FLOAT_EQ(engine::SdlMixerBackend::quantisePitch(1.011f), 1.02f);
    // Steps are 0.02 wide. The lowest result is one step, so a tiny pitch does not become zero.
    EXPECT_FLOAT_EQ(engine::SdlMixerBackend::quantisePitch(0.001f), 0.02f);
}
