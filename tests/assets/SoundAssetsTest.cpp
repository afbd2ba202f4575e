// Every sound name decodes as MP3 through SDL_mixer, the way the game's players load it,
// and the sounds whose length the game relies on have it.

#include "tests/assets/AssetTestSupport.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace assettest {
namespace {

class SoundAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audioOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0 &&
                     Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite()
    {
        if (audioOpen_) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Seconds of a decoded effect at the mixer's output format.
    static double seconds(const Mix_Chunk* chunk)
    {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
        return static_cast<double>(chunk->alen) / (frequency * channels * bytesPerSample);
    }

    // Without an audio device only the file format can be checked: an ID3 tag or an MPEG
    // audio frame header at the start.
    static bool looksLikeMp3(const std::string& bytes)
    {
        if (bytes.size() < 4) {
            return false;
        }
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        return bytes.compare(0, 3, "ID3") == 0 || (b0 == 0xff && (b1 & 0xe0) == 0xe0);
    }

    static bool audioOpen_;
};

bool SoundAssets::audioOpen_ = false;

TEST_F(SoundAssets, EveryNameDecodesAsMp3)
{
    const rapidjson::Document sounds = manifest("sounds.json");
    ASSERT_EQ(sounds["sounds"].Size(), 131u);
    for (const rapidjson::Value& sound : sounds["sounds"].GetArray()) {
        const std::string relative = std::string("audio/") + sound["file"].GetString();
        SCOPED_TRACE(relative);
        ASSERT_TRUE(assetExists(relative));
        const std::string path = assetPath(relative);
        EXPECT_TRUE(looksLikeMp3(readText(path)));
        if (!audioOpen_) {
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const double length = seconds(chunk);
        EXPECT_GT(length, 0.05);
        if (sound.HasMember("minSeconds")) {
            EXPECT_GE(length, sound["minSeconds"].GetDouble());
        }
        if (sound.HasMember("maxSeconds")) {
            EXPECT_LE(length, sound["maxSeconds"].GetDouble());
        }
        Mix_FreeChunk(chunk);
        if (std::string(sound["use"].GetString()) == "music") {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            ASSERT_NE(music, nullptr) << Mix_GetError();
            EXPECT_GT(Mix_MusicDuration(music), 4.0);  // long enough to be heard looping
            Mix_FreeMusic(music);
        }
    }
    if (!audioOpen_) {
        GTEST_SKIP() << "no audio device, even the dummy one: only the MP3 format was checked";
    }
}

TEST_F(SoundAssets, TimedSoundsHaveTheLengthsTheGameRelies)
{
    if (!audioOpen_) {
        GTEST_SKIP() << "no audio device";
    }
    // The countdown is stopped by its id when time runs out, 10 s after it starts; the
    // traffic-light beeps come 0.4 s apart.
    Mix_Chunk* countDown = Mix_LoadWAV(assetPath("audio/count_down.mp3").c_str());
    Mix_Chunk* beep = Mix_LoadWAV(assetPath("audio/traffic_light_beep.mp3").c_str());
    ASSERT_NE(countDown, nullptr);
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(seconds(countDown), 10.0, 0.5);
    EXPECT_LT(seconds(beep), 0.4);
    Mix_FreeChunk(countDown);
    Mix_FreeChunk(beep);
}

}  // namespace
}  // namespace assettest
