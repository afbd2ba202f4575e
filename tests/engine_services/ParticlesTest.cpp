/*
 * Tests the particle code below the scene level: reading a property list into a ParticleConfig,
 * decoding the base64 text of an embedded image, and running a ParticleEmitter from a config. The
 * loader tests use fixture files and small texts written to a temporary folder. The emitter tests
 * build their configs in code and advance time by calling update() with a fixed step, so counts
 * and positions follow from simple arithmetic. Where lives are random, the generator is seeded
 * first.
 */
#include "tests/support/TempFolder.h"

#include "engine/base/Random.h"
#include "engine/particles/EmbeddedImageData.h"
#include "engine/particles/ParticleConfigLoader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

const std::string Fixtures = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/particles";

// A file that cannot be opened gives an empty vector, which then fails the caller's comparison
// with a loaded image.
std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ParticleConfigLoader, ReadsTheUsualKeys)
{
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(ParticleConfigLoader::loadFile(Fixtures + "/burst.plist", c, &error)) << error;
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_EQ(c.mode, EmitterMode::Gravity);
    EXPECT_EQ(c.positionType, ParticlePositionType::Free);
    EXPECT_FLOAT_EQ(c.angle, 90.0f);
    EXPECT_FLOAT_EQ(c.angleVar, 10.0f);
    EXPECT_EQ(c.gravity, Vec2(0.0f, -50.0f));
    EXPECT_FLOAT_EQ(c.speed, 120.0f);
    EXPECT_EQ(c.positionVar, Vec2(5.0f, 2.0f));
    EXPECT_FLOAT_EQ(c.life, 0.8f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.2f);
    EXPECT_FLOAT_EQ(c.startSize, 16.0f);
    EXPECT_FLOAT_EQ(c.endSize, 4.0f);
    EXPECT_FLOAT_EQ(c.endSpin, 180.0f);
    EXPECT_EQ(c.startColor, Color4F(1.0f, 0.5f, 0.2f, 1.0f));
    EXPECT_EQ(c.startColorVar, Color4F(0.0f, 0.1f, 0.1f, 0.0f));
    EXPECT_EQ(c.endColor, Color4F(1.0f, 0.2f, 0.1f, 0.0f));
    EXPECT_EQ(c.blendFunc, (BlendFunc{BlendFactor::SRC_ALPHA, BlendFactor::ONE}));
    EXPECT_FLOAT_EQ(c.emissionRate, 40 / 0.8f); // not in the file: particles / life
    EXPECT_EQ(c.textureFileName, "spark.png");
    EXPECT_EQ(c.texturePath, Fixtures + "/spark.png"); // found beside the particle file
    EXPECT_TRUE(c.textureImageData.empty());
}

TEST(ParticleConfigLoader, ReadsRadiusModeAndAnEmbeddedGzipTexture)
{
    FileUtils::getInstance()->setAssetRoot(VELLUM_TEST_SOURCE_DIR);
    FileUtils::getInstance()->setSearchPaths({"fixtures/particles"});
    ParticleConfig c;
    std::string error;
    const bool ok = ParticleConfigLoader::loadFile("ring.plist", c, &error); // through the search paths
    // Reset before the assertion, because a failed ASSERT leaves the test at once and the changed
    // paths would stay for later tests.
    FileUtils::getInstance()->reset();
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(c.mode, EmitterMode::Radius);
    EXPECT_EQ(c.positionType, ParticlePositionType::Relative);
    EXPECT_FLOAT_EQ(c.duration, ParticleConfig::DurationInfinite);
    EXPECT_FLOAT_EQ(c.startRadius, 60.0f);
    EXPECT_FLOAT_EQ(c.endRadius, 10.0f);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 90.0f);
    EXPECT_FLOAT_EQ(c.emissionRate, 25.0f); // given by the file
    EXPECT_TRUE(c.textureFileName.empty());
    // The config holds the bytes of the picture file after inflating, still PNG-encoded. Turning
    // them into pixels is not the loader's work.
    EXPECT_EQ(c.textureImageData, readBytes(Fixtures + "/spark.png"));
}

TEST(ParticleConfigLoader, MalformedFilesFailWithTheFileName)
{
    const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    const std::string tail = "</dict></plist>";
    const std::string many = "<key>maxParticles</key><integer>10</integer>";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The numeric limits are picked with care. 1e39 is above the largest float, about 3.4e38.
    // 1e-40 still fits a float as a tiny value, but the derived rate of 10 / 1e-40 = 1e41 does
    // not. 1e30 is a fine float but far too large for an integer mode. Each reason is a fragment
    // that the message must contain.
    const Case cases[] = {
        {"truncated", head + many + "<key>speed</key><real>1", "not valid XML"},
        {"not a plist", "<html><body/></html>", "no property-list dictionary"},
        {"empty", "", "not valid XML"},
        {"text for a number", head + many + "<key>speed</key><real>fast</real>" + tail, "\"speed\" is not a number"},
        {"no particles", head + "<key>maxParticles</key><integer>0</integer>" + tail, "maxParticles"},
        {"not finite", head + many + "<key>particleLifespan</key><real>nan</real>" + tail, "\"particleLifespan\""},
        {"beyond a float", head + many + "<key>speed</key><real>1e39</real>" + tail, "\"speed\" is not a number"},
        {"infinite rate", head + many + "<key>particleLifespan</key><real>1e-40</real>" + tail, "emission rate"},
        {"huge count", head + "<key>maxParticles</key><integer>2000000000</integer>" + tail, "maxParticles"},
        {"huge mode", head + many + "<key>emitterType</key><real>1e30</real>" + tail, "\"emitterType\""},
        {"negative blend", head + many + "<key>blendFuncSource</key><integer>-5</integer>" + tail, "\"blendFuncSource\""},
        {"bad base64", head + many + "<key>textureImageData</key><string>@@@@</string>" + tail, "not base64"},
        {"corrupt gzip", head + many + "<key>textureImageData</key><string>H4sIAAAAAAAAA2NgYGBgAAAA</string>" + tail,
         "does not inflate"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's description also becomes the file name, so the path expected in the message
        // differs for each case.
        const std::string path = folder.write(std::string(c.what) + ".plist", c.text);
        ParticleConfig config;
        // None of the files holds a 7, so a loader that had already stored the file's count of 10
        // before meeting the bad key would be noticed.
        config.maxParticles = 7;
        std::string error;
        EXPECT_FALSE(ParticleConfigLoader::loadFile(path, config, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(config.maxParticles, 7); // left as it was
    }
    std::string error;
    ParticleConfig config;
    // For a file that is not found, the message carries the name as it was asked for.
    EXPECT_FALSE(ParticleConfigLoader::loadFile("explosion 3.plist", config, &error));
    EXPECT_NE(error.find("explosion 3.plist"), std::string::npos);
}

TEST(EmbeddedImageData, DecodesBase64InEveryPaddingLength)
{
    std::vector<std::uint8_t> out;
    // Four characters stand for three bytes, and one or two equals signs fill up a last group of
    // two or one bytes. The last entry shows that a line break between groups is skipped.
    const std::pair<const char*, std::string> cases[] = {{"", ""}, {"TQ==", "M"}, {"TWE=", "Ma"}, {"TWFu", "Man"},
                                                         {"TWFu\nTWE=", "ManMa"}};
    for (const auto& [text, want] : cases) {
        ASSERT_TRUE(EmbeddedImageData::decodeBase64(text, out)) << text;
        EXPECT_EQ(std::string(out.begin(), out.end()), want);
    }
    // A single character carries six bits, less than one byte, so it cannot be a group. Data after
    // the padding is refused as well.
    EXPECT_FALSE(EmbeddedImageData::decodeBase64("T", out));
    EXPECT_FALSE(EmbeddedImageData::decodeBase64("TQ==TQ", out));
}

// Builds a config whose size stays the same over the whole life. It sets no variances, so a test
// that wants random lives adds them itself, as the stop test does with lifeVar.
ParticleConfig steadyConfig(int maxParticles, float rate, float duration, float life)
{
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.emissionRate = rate;
    c.duration = duration;
    c.life = life;
    c.startSize = 10.0f;
    c.endSize = ParticleConfig::SizeEqualToStart;
    return c;
}

// Advances the emitter by a number of equal steps while it stays at one position, so a test can
// give its times in frames.
void run(ParticleEmitter& e, int frames, float dt = 1.0f / 60.0f, Vec2 at = Vec2())
{
    for (int i = 0; i < frames; ++i)
        e.update(dt, at);
}

TEST(ParticleEmitter, EmitsAtItsRateWithinCapacityAndDuration)
{
    struct Case {
        const char* what;
        int maxParticles;
        float rate;
        float duration;
        float life;
        int frames;
        std::size_t emitted;
        std::size_t alive;
        bool active;
    };
    // The expected counts are rate times time, cut off by capacity or duration: 200 * 0.5 = 100,
    // while 50 * 0.5 = 25 and then inactive. At 60 per second one particle is born per frame, and
    // a life of 0.51 s lasts 30 whole frames, so 30 of the 120 are left. A life of exactly 0.5 s
    // would end on a frame boundary and leave the count to rounding.
    const Case cases[] = {
        {"endless, one second", 1000, 200.0f, ParticleConfig::DurationInfinite, 10.0f, 60, 200, 200, true},
        {"half a second", 1000, 200.0f, ParticleConfig::DurationInfinite, 10.0f, 30, 100, 100, true},
        {"capacity bound", 50, 200.0f, ParticleConfig::DurationInfinite, 10.0f, 60, 50, 50, true},
        {"finite duration", 1000, 50.0f, 0.5f, 10.0f, 60, 25, 25, false},
        {"short lives", 1000, 60.0f, ParticleConfig::DurationInfinite, 0.51f, 120, 120, 30, true},
        {"no rate", 10, 0.0f, ParticleConfig::DurationInfinite, 1.0f, 60, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter e(steadyConfig(c.maxParticles, c.rate, c.duration, c.life));
        run(e, c.frames);
        EXPECT_EQ(e.emittedCount(), c.emitted);
        EXPECT_EQ(e.particleCount(), c.alive);
        EXPECT_EQ(e.isActive(), c.active);
    }

    // A full system emits again once particles die, without a burst of the time it was full.
    ParticleEmitter full(steadyConfig(10, 100.0f, ParticleConfig::DurationInfinite, 0.5f));
    // The ten places fill within 0.1 s and begin to free after 0.5 s, so one second is long enough
    // for a second round.
    run(full, 60);
    EXPECT_LE(full.particleCount(), 10u);
    EXPECT_GT(full.emittedCount(), 10u);
}

TEST(ParticleEmitter, StopLetsParticlesFinishAndResetStartsAgain)
{
    // Lives are drawn at random in this test, so a fixed seed makes each run the same.
    Random::seed(7);
    ParticleConfig c = steadyConfig(200, 200.0f, ParticleConfig::DurationInfinite, 1.0f);
    c.lifeVar = 0.7f; // the smoke's lives: 0.3 to 1.7 s
    ParticleEmitter e(c);
    run(e, 30);
    ASSERT_GT(e.particleCount(), 0u);
    e.stop();
    // Taken after the stop, so a single particle emitted later would change the count.
    const std::size_t emitted = e.emittedCount();
    EXPECT_FALSE(e.isActive());
    run(e, 60);
    EXPECT_EQ(e.emittedCount(), emitted);
    EXPECT_GT(e.particleCount(), 0u); // the longest lives are not over yet
    // With the 60 frames above this makes 103 frames, about 1.717 s. A particle born in the last
    // frame before the stop lives 1.7 s at most, which is 102 frames, so one frame is left as a
    // margin.
    run(e, 43); // 1.7 s after the stop
    EXPECT_EQ(e.particleCount(), 0u); // stopped and empty

    e.reset();
    EXPECT_TRUE(e.isActive());
    EXPECT_EQ(e.emittedCount(), 0u);
    run(e, 6);
    // Six frames are 0.1 s, and 0.1 * 200 = 20. The count starts from zero again, with nothing
    // carried over from the first run.
    EXPECT_EQ(e.emittedCount(), 20u);

    // Reset while particles live removes them at once.
    e.reset();
    EXPECT_EQ(e.particleCount(), 0u);
}

TEST(ParticleEmitter, GravityModeMovesParticlesAlongTheirAngleUnderGravity)
{
    // Capacity for one and a high rate give a single particle, born in the first frame and moved
    // by that frame too, so 60 frames are one full second of its life.
    ParticleConfig c = steadyConfig(1, 1000.0f, ParticleConfig::DurationInfinite, 5.0f);
    c.angle = 90.0f; // straight up
    c.speed = 100.0f;
    c.gravity = Vec2(0.0f, -100.0f);
    c.startColor = Color4F(1, 1, 1, 1);
    c.endColor = Color4F(0, 0, 0, 0);
    ParticleEmitter e(c);
    const float dt = 1.0f / 60.0f;
    run(e, 60, dt);
    ASSERT_EQ(e.particleCount(), 1u);
    const Particle& p = e.particles()[0];
    // One second: 100 * 1 - 100 / 2 = 50 up (within one step of the integration).
    EXPECT_NEAR(p.pos.x, 0.0f, 1e-3f);
    // The tolerance is the distance covered in one step at the starting speed, since adding
    // gravity in steps differs slightly from the exact formula.
    EXPECT_NEAR(p.pos.y, 50.0f, 100.0f * dt);
    // The velocity starts at 100 upwards and loses 100 in one second, so this is the top of the
    // flight.
    EXPECT_NEAR(p.dir.y, 0.0f, 1e-3f);
    // One fifth of the life gone: colour a fifth of the way to the end colour.
    EXPECT_NEAR(p.color.a, 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(p.size, 10.0f); // end size equal to the start size
}

TEST(ParticleEmitter, RadiusModeCirclesFromStartToEndRadius)
{
    ParticleConfig c = steadyConfig(1, 1000.0f, ParticleConfig::DurationInfinite, 2.0f);
    c.mode = EmitterMode::Radius;
    c.angle = 0.0f;
    c.startRadius = 60.0f;
    c.endRadius = 10.0f;
    c.rotatePerSecond = 90.0f;
    ParticleEmitter e(c);
    run(e, 1, 0.01f);
    ASSERT_EQ(e.particleCount(), 1u);
    // The radius shrinks by (60 - 10) / 2 = 25 per second, so the first step of 0.01 s takes 0.25
    // off.
    EXPECT_NEAR(e.particles()[0].pos.length(), 60.0f - 25.0f * 0.01f, 0.01f);
    // Together with the first step this makes 100 steps, or one second.
    run(e, 99, 0.01f);
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.pos.length(), 35.0f, 0.05f); // half-way through its 2 s life
    // 90 degrees per second: a quarter turn on from (-60, 0).
    EXPECT_NEAR(p.pos.x, 0.0f, 0.1f);
    // The position is the radius times minus the cosine and sine of the angle, so 90 degrees and a
    // radius of 35 give (0, -35).
    EXPECT_NEAR(p.pos.y, -35.0f, 0.1f);
}

TEST(ParticleEmitter, FreeParticlesStayPutAndRelativeOnesFollowTheEmitter)
{
    for (ParticlePositionType type : {ParticlePositionType::Free, ParticlePositionType::Relative}) {
        ParticleConfig c = steadyConfig(1, 1000.0f, ParticleConfig::DurationInfinite, 5.0f);
        c.positionType = type;
        ParticleEmitter e(c);
        e.update(0.01f, Vec2(10.0f, 20.0f));
        ASSERT_EQ(e.particleCount(), 1u);
        const Particle& p = e.particles()[0];
        // The emitter's position at birth is recorded for both types. They differ only in how
        // drawOffset() uses it.
        EXPECT_EQ(p.startPos, Vec2(10.0f, 20.0f));
        const Vec2 moved(110.0f, 20.0f);
        // The offset is measured from the position the emitter has now, which is passed in without
        // an update. For a free particle it has to undo the move: from (110, 20) back to (10, 20)
        // is (-100, 0), plus the particle's own position.
        const Vec2 offset = e.drawOffset(p, moved);
        if (type == ParticlePositionType::Free)
            EXPECT_EQ(moved + offset, Vec2(10.0f, 20.0f) + p.pos); // where it was emitted
        else
            EXPECT_EQ(offset, p.pos); // carried along
    }
}

} // namespace
