// The sounds whose length the game relies on have it, measured on the decoded sound (the
// engine's players do not report lengths; that every name loads is EngineLoadingTest's).

#include "tests/assets/AssetTestSupport.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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

    static bool audioOpen_;
};

bool SoundAssets::audioOpen_ = false;

TEST_F(SoundAssets, DecodedLengthsAreTheOnesTheManifestAsksFor)
{
    if (!audioOpen_) {
        GTEST_SKIP() << "no audio device, even the dummy one";
    }
    const rapidjson::Document sounds = manifest("sounds.json");
    for (const rapidjson::Value& sound : sounds["sounds"].GetArray()) {
        const std::string relative = std::string("audio/") + sound["file"].GetString();
        SCOPED_TRACE(relative);
        if (providedByRealFile(relative)) {
            continue;  // real recordings keep their own length
        }
        const std::string path = assetPath(relative);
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

// Voice lines are spoken, each its own words: no two generated voice files are the same
// recording, and a longer saying takes longer to say than a one-word one.
TEST_F(SoundAssets, VoiceLinesAreEachSpokenWords)
{
    if (!audioOpen_) {
        GTEST_SKIP() << "no audio device";
    }
    const rapidjson::Document sounds = manifest("sounds.json");
    std::map<std::string, std::string> fileByContent;
    for (const rapidjson::Value& sound : sounds["sounds"].GetArray()) {
        const std::string relative = std::string("audio/") + sound["file"].GetString();
        if (std::string(sound["tone"].GetString()) != "voice" || providedByRealFile(relative)) {
            continue;
        }
        std::ifstream in(assetPath(relative), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto [existing, inserted] = fileByContent.emplace(content, relative);
        EXPECT_TRUE(inserted) << relative << " is the same recording as " << existing->second;
    }
    Mix_Chunk* shortLine = Mix_LoadWAV(assetPath("audio/oi.mp3").c_str());
    Mix_Chunk* longLine = Mix_LoadWAV(assetPath("audio/looks-like-you-need-a-faster-car.mp3").c_str());
    ASSERT_NE(shortLine, nullptr);
    ASSERT_NE(longLine, nullptr);
    EXPECT_GT(seconds(longLine), seconds(shortLine) + 0.5);
    Mix_FreeChunk(shortLine);
    Mix_FreeChunk(longLine);
}

}  // namespace
}  // namespace assettest
