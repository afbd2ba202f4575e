/*
 * Runs the sound system against the real SDL mixer backend with a short MP3 and checks what
 * callers can observe: sound ids, error text and the number of cached sounds. The fixture opens
 * the backend, hands it to the sound system and keeps a plain pointer to it for the cache and
 * music queries. Tests act through the effects, engine sound and music players, and shutdown ends
 * each test. Without a device the tests are skipped rather than failed.
 */
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SoundSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

const std::string Beep = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/beep.mp3";

// The real mixer on SDL's dummy driver (no sound card needed).
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Never a real sound card from a test, whatever the runner's environment says.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto opened = SdlMixerBackend::open(&error);
        if (!opened)
            GTEST_SKIP() << "no sound device: " << error;
        // The pointer is taken before the move, because opened is empty afterwards. It does not
        // own the backend, so use it only before shutdown.
        mixer = opened.get();
        sound.setBackend(std::move(opened));
    }
    // This also runs after a skipped set-up, when no backend was ever handed over.
    void TearDown() override { sound.shutdown(); }

    SoundSystem sound;
    SdlMixerBackend* mixer = nullptr;
};

TEST_F(SdlMixerBackendTest, PlaysMp3EffectsWithPitchFromACache)
{
    EXPECT_EQ(sound.backendName(), "sdl_mixer");
    ASSERT_TRUE(sound.effects()->preload(Beep)) << sound.lastError();
    EXPECT_EQ(mixer->cachedSoundCount(), 1u);

    const SoundId plain = sound.effects()->play(Beep);
    EXPECT_EQ(plain, 1u);
    EXPECT_EQ(mixer->cachedSoundCount(), 1u); // pitch 1 plays the decoded sound itself

    EXPECT_NE(sound.effects()->play(Beep, false, 1.5f, -1.0f, 0.5f), 0u);
    EXPECT_NE(sound.effects()->play(Beep, false, 1.505f, 1.0f, 1.0f), 0u); // same step
    // Pitches 1.5 and 1.505 share one copy, so the count is the decoded sound plus one; 0.5 below
    // adds the third entry.
    EXPECT_EQ(mixer->cachedSoundCount(), 2u);
    EXPECT_NE(sound.effects()->play(Beep, true, 0.5f), 0u);
    EXPECT_EQ(mixer->cachedSoundCount(), 3u);

    sound.effects()->setVolume(0.3f);
    sound.effects()->pauseAll();
    sound.effects()->resumeAll();
    sound.effects()->stop(plain);
    // Stopping a sound twice, or stopping 0, the id a failed play returns, must do no harm.
    sound.effects()->stop(plain);
    sound.effects()->stop(0);
}

TEST_F(SdlMixerBackendTest, PitchedCopiesAreBoundedAndAPlayingCopyIsKept)
{
    ASSERT_TRUE(sound.effects()->preload(Beep)) << sound.lastError();
    const SoundId held = sound.effects()->play(Beep, true, 0.5f); // loops on while the rest come and go
    ASSERT_NE(held, 0u);
    // Every step of a random pitch between 0.5 and 2, as a sound played many times would get.
    for (float pitch = 0.52f; pitch < 2.0f; pitch += SdlMixerBackend::PitchStep) {
        const SoundId id = sound.effects()->play(Beep, false, pitch);
        ASSERT_NE(id, 0u) << pitch;
        // Stopping at once leaves the looping sound as the one still in use while the cache fills
        // up and drops copies.
        sound.effects()->stop(id);
    }
    EXPECT_EQ(mixer->cachedSoundCount(), 1u + SdlMixerBackend::MaxPitchedCopies); // the decoded sound too
    const std::size_t before = mixer->cachedSoundCount();
    EXPECT_NE(sound.effects()->play(Beep, false, 0.5f), 0u); // the looping copy is still cached
    EXPECT_EQ(mixer->cachedSoundCount(), before);
    sound.effects()->stop(held);
}

TEST_F(SdlMixerBackendTest, MoreSoundsThanChannelsStillPlayAndKeepTheSecondPlayerApart)
{
    const SoundId burn = sound.engineSounds()->play(Beep, true, 1.0f);
    ASSERT_NE(burn, 0u);
    // Ten more sounds than there are effect channels, every fifth one looping, must each still get
    // an id.
    for (int i = 0; i < SdlMixerBackend::EffectChannels + 10; ++i)
        ASSERT_NE(sound.effects()->play(Beep, i % 5 == 0), 0u) << i;
    sound.effects()->pauseAll();
    sound.engineSounds()->stop(burn);
    sound.engineSounds()->pauseAll();
    sound.engineSounds()->resumeAll();
}

TEST_F(SdlMixerBackendTest, MissingOrCorruptFilesFailWithTheirName)
{
    EXPECT_EQ(sound.effects()->play("/no/such/dir/awwwww.mp3"), 0u);
    EXPECT_NE(sound.lastError().find("awwwww.mp3"), std::string::npos);

    const TempFolder folder;
    const std::string bad = folder.write("vellum_corrupt_sound.mp3", "this is not an mp3 file at all");
    EXPECT_FALSE(sound.effects()->preload(bad));
    EXPECT_EQ(sound.effects()->play(bad), 0u);
    // Effects report failure with id 0, preloading and music with false; the reason is read
    // separately from lastError.
    EXPECT_FALSE(sound.music()->play(bad));
    EXPECT_NE(sound.lastError().find("vellum_corrupt_sound.mp3"), std::string::npos);
}

TEST_F(SdlMixerBackendTest, MusicPausesAndResumes)
{
    sound.music()->setVolume(0.5f);
    ASSERT_TRUE(sound.music()->preload(Beep));
    ASSERT_TRUE(sound.music()->play(Beep, true)) << sound.lastError();
    EXPECT_TRUE(sound.music()->isPlaying());
    sound.music()->pause();
    EXPECT_FALSE(sound.music()->isPlaying());
    sound.music()->resume();
    EXPECT_TRUE(sound.music()->isPlaying());
    sound.music()->stop();
    EXPECT_FALSE(sound.music()->isPlaying());

    // Music that cannot be played replaces the old tune with silence.
    ASSERT_TRUE(sound.music()->play(Beep, true));
    EXPECT_FALSE(sound.music()->play(Beep + ".missing.mp3", true));
    EXPECT_FALSE(sound.music()->isPlaying());
    // The player and the backend are asked separately, so both must agree that the old tune has
    // ended.
    EXPECT_FALSE(mixer->isMusicActive());
}

} // namespace
