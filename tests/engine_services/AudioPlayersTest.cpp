/*
 * Drives the effects, engine and music players of a SoundSystem whose output is a headless
 * recorder, so no sound device takes part. A test calls the players and then looks at two sides of
 * the recorder: the log of calls, which keeps the arguments as the caller gave them, and the state
 * of voices and music, which shows what was left after range limits and path lookup. Sounds end
 * when a test says so, through finishVoice or finishMusic. Files are checked for existence just in
 * the tests that ask for it, so elsewhere a name needs no file behind it.
 */
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// SoundSystem and with ids counting from one.
class AudioPlayersTest : public ::testing::Test {
protected:
    void SetUp() override { rec = sound.useHeadless(); }

    SoundSystem sound;
    // Points at the recorder returned by the latest useHeadless call and is not deleted here. A
    // test that swaps the output must assign it again before using it.
    HeadlessAudioBackend* rec = nullptr;
};

// Stopping the first sound does not free its number: the next play gets 3, not 1.
TEST_F(AudioPlayersTest, IdsStartAtOneAndAreNeverReused)
{
    EffectsPlayer& fx = *sound.effects();
    const SoundId a = fx.play("a.mp3");
    const SoundId b = fx.play("b.mp3");
    fx.stop(a);
    const SoundId c = fx.play("a.mp3");
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);

    // The second player counts on its own, with the same rule.
    EngineSoundPlayer& engine = *sound.engineSounds();
    EXPECT_EQ(engine.play("engine_burn.mp3", true, 1.0f), 1u);
    EXPECT_EQ(engine.play("engine_stop.mp3", false, 1.0f), 2u);

    // Swapping the output keeps the counters: an id from before can never name a new sound.
    rec = sound.useHeadless();
    // Three effects were played before the swap, so the next id is 4.
    EXPECT_EQ(fx.play("a.mp3"), 4u);
}

TEST_F(AudioPlayersTest, StoppingZeroUnknownOrFinishedIdsTouchesNothing)
{
    EffectsPlayer& fx = *sound.effects();
    const SoundId countDown = fx.play("count_down.mp3", false, 1.0f, 0.0f, 0.7f);
    const SoundId idle = fx.play("engine_idle.mp3", true, 1.2f, 0.0f, 0.5f);
    // Ends the voice as if the sound had run out, which leaves an id that was handed out but no
    // longer names a playing sound.
    rec->finishVoice(SoundGroup::Effects, countDown);

    fx.stop(0);
    fx.stop(countDown); // finished already
    fx.stop(12345);     // never handed out
    EXPECT_TRUE(rec->isVoicePlaying(SoundGroup::Effects, idle));

    // Each call still reaches the recorder, with the id the caller passed.
    const auto stops = rec->calls(AudioPlayerKind::Effects, AudioOp::Stop);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].id, 0u);
    EXPECT_EQ(stops[1].id, countDown);
    EXPECT_EQ(stops[2].id, 12345u);

    // A stop with a live id removes the voice altogether, which is more than merely not playing.
    fx.stop(idle);
    EXPECT_FALSE(rec->hasVoice(SoundGroup::Effects, idle));
    // Same id on the other player names nothing there.
    const SoundId burn = sound.engineSounds()->play("engine_burn.mp3", true, 1.0f);
    // This id is 1, the first of the engine player. The effects player's own sound 1 has already
    // finished, so the call finds nothing there, and the engine voice must survive it.
    fx.stop(burn);
    EXPECT_TRUE(rec->hasVoice(SoundGroup::Engine, burn));
}

TEST_F(AudioPlayersTest, VolumesGainsPansAndPitchesAreKeptInRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One input is tried as volume, gain, pan and pitch, and each column holds what that use must
    // make of it: volume and gain stay within 0 to 1, pan within -1 to 1, and pitch goes no higher
    // than 4.
    struct Case {
        float in;
        float volume; // effects/music volume and gain
        float pan;
        float pitch;
    };
    // Pitch falls back to 1 for zero, negative and NaN input instead of going to the nearest
    // limit. NaN needs handling of its own, because it compares false with both ends of a range
    // and would slip through a plain clamp.
    const Case cases[] = {
        {100.0f, 1.0f, 1.0f, 4.0f},  // stored default "Effects" 100 plays at full volume
        {1.66f, 1.0f, 1.0f, 1.66f},  // siren gain above 1
        {0.5f, 0.5f, 0.5f, 0.5f},
        {0.0f, 0.0f, 0.0f, 1.0f},    // pitch 0 would stall: neutral
        {-3.0f, 0.0f, -1.0f, 1.0f},
        {nan, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        sound.effects()->setVolume(c.in);
        sound.music()->setVolume(c.in);
        EXPECT_FLOAT_EQ(sound.effects()->getVolume(), c.volume);
        EXPECT_FLOAT_EQ(rec->groupVolume(SoundGroup::Effects), c.volume);
        EXPECT_FLOAT_EQ(rec->musicVolume(), c.volume);

        // The three numbers are pitch, pan and gain, in that order. The voice keeps its gain apart
        // from the group volume: with 0.5 for both, the gain reads 0.5 and not 0.25.
        const SoundId id = sound.effects()->play("x.mp3", false, c.in, c.in, c.in);
        const VoiceParams p = rec->voice(SoundGroup::Effects, id).params;
        EXPECT_FLOAT_EQ(p.gain, c.volume);
        EXPECT_FLOAT_EQ(p.pan, c.pan);
        EXPECT_FLOAT_EQ(p.pitch, c.pitch);

        const SoundId e = sound.engineSounds()->play("engine_burn.mp3", true, c.in);
        EXPECT_FLOAT_EQ(rec->voice(SoundGroup::Engine, e).params.gain, c.volume);
    }
    // The recorder keeps what the caller passed, before clamping.
    const auto sets = rec->calls(AudioPlayerKind::Effects, AudioOp::SetVolume);
    // The first volume set was 100, and the log must still show that number although the player
    // itself reports 1.
    ASSERT_FALSE(sets.empty());
    EXPECT_FLOAT_EQ(sets.front().gain, 100.0f);
}

TEST_F(AudioPlayersTest, RecordsEveryCallWithItsArgumentsResultAndThread)
{
    // The resolver is set before any sound is named. It changes the path given to the output but
    // not the name in the log, and setting it adds no entry of its own.
    sound.setPathResolver([](const std::string& name) { return "audio/" + name; });
    sound.music()->preload("backgroundmusic.mp3");
    sound.effects()->preload("button.mp3");
    const SoundId idle = sound.effects()->play("engine_idle.mp3", true, 1.3f, 1.0f, 0.5f);
    const SoundId burn = sound.engineSounds()->play("engine_burn.mp3", true, 1.0f);
    sound.effects()->pauseAll();
    sound.engineSounds()->pauseAll();

    const auto calls = rec->calls();
    // All players write to one log in the order of the calls: two preloads, two plays, two pauses.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].player, AudioPlayerKind::Music);
    EXPECT_EQ(calls[0].op, AudioOp::Preload);
    EXPECT_EQ(calls[0].file, "backgroundmusic.mp3");
    EXPECT_TRUE(calls[0].result);
    EXPECT_EQ(calls[2].op, AudioOp::Play);
    EXPECT_EQ(calls[2].file, "engine_idle.mp3");
    EXPECT_TRUE(calls[2].loop);
    EXPECT_FLOAT_EQ(calls[2].pitch, 1.3f);
    EXPECT_FLOAT_EQ(calls[2].pan, 1.0f);
    EXPECT_FLOAT_EQ(calls[2].gain, 0.5f);
    EXPECT_EQ(calls[2].id, idle);
    EXPECT_EQ(calls[3].player, AudioPlayerKind::Engine);
    EXPECT_EQ(calls[3].id, burn);
    EXPECT_EQ(calls[4].op, AudioOp::PauseAll);
    EXPECT_EQ(calls[5].player, AudioPlayerKind::Engine);
    for (const AudioCall& c : calls)
        EXPECT_EQ(c.thread, std::this_thread::get_id());

    // The output got resolved paths; the groups pause on their own.
    EXPECT_EQ(rec->voice(SoundGroup::Effects, idle).path, "audio/engine_idle.mp3");
    EXPECT_EQ(rec->preloadedMusic(), std::vector<std::string>{"audio/backgroundmusic.mp3"});
    EXPECT_TRUE(rec->isGroupPaused(SoundGroup::Effects));
    EXPECT_FALSE(rec->isVoicePlaying(SoundGroup::Engine, burn));
    // Resuming one group must leave the other paused, so the engine voice plays again while the
    // effect stays silent.
    sound.engineSounds()->resumeAll();
    EXPECT_TRUE(rec->isVoicePlaying(SoundGroup::Engine, burn));
    EXPECT_FALSE(rec->isVoicePlaying(SoundGroup::Effects, idle));
}

// An outside pause, such as the one made here after the game's own, can be undone without waking
// sounds that the game had already paused. A plain resumeAll would wake them.
TEST_F(AudioPlayersTest, ResumingFromTheLastPauseLeavesWhatTheGameHadPausedBeforeIt)
{
    struct Case {
        const char* name;
        int gamePauses; // pauseAll() calls before the one being undone (a pause menu makes two)
        bool gameResumedFirst;
        bool playingAfter;
    };
    // In the second case the group is already paused when the final pauseAll comes, so undoing
    // that one leaves it paused. In the third the game has resumed first, so the final pause is
    // the one that silenced the sound, and undoing it brings the sound back.
    const Case cases[] = {
        {"playing", 0, false, true},
        {"paused by the game", 2, false, false},
        {"paused and resumed by the game", 1, true, true},
    };
    for (const Case& c : cases) {
        const SoundId idle = sound.effects()->play("engine_idle.mp3", true);
        const SoundId engine = sound.engineSounds()->play("burnout.mp3", true);
        for (int i = 0; i < c.gamePauses; ++i) {
            sound.effects()->pauseAll();
            sound.engineSounds()->pauseAll();
        }
        if (c.gameResumedFirst) {
            sound.effects()->resumeAll();
            sound.engineSounds()->resumeAll();
        }
        // This is the pause to be undone; the ones in the loop above belong to the game.
        sound.effects()->pauseAll();
        sound.engineSounds()->pauseAll();
        sound.effects()->resumeFromLastPause();
        sound.engineSounds()->resumeFromLastPause();
        EXPECT_EQ(rec->isVoicePlaying(SoundGroup::Effects, idle), c.playingAfter) << c.name;
        EXPECT_EQ(rec->isVoicePlaying(SoundGroup::Engine, engine), c.playingAfter) << c.name;
        // The game's own resume still brings them back.
        sound.effects()->resumeAll();
        sound.engineSounds()->resumeAll();
        EXPECT_TRUE(rec->isVoicePlaying(SoundGroup::Effects, idle)) << c.name;
        EXPECT_TRUE(rec->isVoicePlaying(SoundGroup::Engine, engine)) << c.name;
        // Ends both voices so that the next case starts with its own two, in groups the resume
        // above has left running.
        sound.effects()->stop(idle);
        sound.engineSounds()->stop(engine);
    }
}

// Resume acts on paused music alone. It must neither start music that was never played nor replay
// a piece that has ended.
TEST_F(AudioPlayersTest, MusicResumeWithoutPauseDoesNothing)
{
    MusicPlayer& music = *sound.music();
    music.resume(); // never started: stays silent
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(rec->isMusicActive());

    ASSERT_TRUE(music.play("backgroundmusic.mp3", true));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(rec->musicLoops());
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(rec->isMusicPaused());
    music.resume();
    EXPECT_TRUE(music.isPlaying());

    // Music played once ends by itself; a later resume does not bring it back.
    ASSERT_TRUE(music.play("jingle.mp3", false));
    // Ends the piece as if it had played through, so nothing is left in a paused state for the
    // resume to pick up.
    rec->finishMusic();
    EXPECT_FALSE(music.isPlaying());
    music.resume();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioPlayersTest, MissingFileIsASilentZeroIdWithAReason)
{
    // From here the recorder refuses files that do not exist, where otherwise it takes any name.
    rec->setCheckFiles(true);
    EXPECT_FALSE(sound.effects()->preload("no_such_sound.mp3"));
    EXPECT_NE(sound.lastError().find("no_such_sound.mp3"), std::string::npos);
    EXPECT_EQ(sound.effects()->play("no_such_sound.mp3"), 0u);
    EXPECT_EQ(sound.engineSounds()->play("no_such_sound.mp3", true, 1.0f), 0u);
    EXPECT_FALSE(sound.music()->play("no_such_music.mp3"));
    EXPECT_FALSE(sound.music()->isPlaying());
    EXPECT_NE(sound.lastError().find("no_such_music.mp3"), std::string::npos);

    // A failure uses up no id, and the next sound that exists plays normally.
    const std::string real = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/beep.mp3";
    // The failed play above returned 0 without moving the counter, so the first sound that works
    // gets id 1. Its success also clears the error text left by the music.
    EXPECT_EQ(sound.effects()->play(real), 1u);
    EXPECT_TRUE(sound.lastError().empty());
}

TEST_F(AudioPlayersTest, BareNamesAreFoundThroughTheSearchPaths)
{
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(VELLUM_TEST_SOURCE_DIR);
    // The folders are searched below the asset root. The file lies in the second one, so the
    // lookup has to go on past the first.
    files->setSearchPaths({"audio", "fixtures"});
    rec->setCheckFiles(true);
    const SoundId id = sound.effects()->play("beep.mp3");
    // The file helper is shared by the whole process, so it is reset before the assertions, where
    // a failure would leave the test early. The path was already resolved when the sound was
    // played, so the check below is not affected.
    files->reset();
    ASSERT_NE(id, 0u) << sound.lastError();
    EXPECT_EQ(rec->voice(SoundGroup::Effects, id).path, std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/beep.mp3");
}

TEST_F(AudioPlayersTest, CallsFromAnotherThreadAreSafeAndRecordedWithTheirThread)
{
    // The loading scene's sound task: preloads, volumes and music on the worker while the
    // main thread keeps playing effects.
    std::thread::id workerId;
    std::vector<SoundId> workerIds;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        for (int i = 0; i < 200; ++i) {
            sound.effects()->preload("button.mp3");
            sound.effects()->setVolume(100.0f);
            sound.music()->setVolume(0.0f);
            workerIds.push_back(sound.effects()->play("swoosh.mp3"));
        }
        sound.music()->play("backgroundmusic.mp3", true);
    });
    // Each thread collects its ids in its own vector, which leaves the players and the recorder as
    // the shared part under test.
    std::vector<SoundId> mainIds;
    for (int i = 0; i < 200; ++i)
        mainIds.push_back(sound.effects()->play("button.mp3"));
    worker.join();

    // Both threads draw effect ids from the same counter. A set of 400 ids with lowest 1 and
    // highest 400 can have no duplicate and no gap, whatever the order in which the threads ran.
    std::set<SoundId> all(mainIds.begin(), mainIds.end());
    all.insert(workerIds.begin(), workerIds.end());
    EXPECT_EQ(all.size(), 400u);
    EXPECT_EQ(*all.begin(), 1u);
    EXPECT_EQ(*all.rbegin(), 400u);
    EXPECT_TRUE(sound.music()->isPlaying());

    std::size_t fromWorker = 0;
    for (const AudioCall& c : rec->calls())
        if (c.thread == workerId)
            ++fromWorker;
    // Four calls in each of the 200 rounds plus the music started at the end make 801 entries; a
    // smaller count would mean lost entries or a wrong thread id.
    EXPECT_EQ(fromWorker, 200u * 4 + 1);
}

} // namespace
