// Every asset name the game uses (from the manifest) exists after the build and loads
// through the engine's own loaders, with the search paths and content scale that start-up
// sets for each resolution: pictures as sprites of their size in points, the people sheet's
// frames from the sprite-frame cache, TrueType and bitmap fonts as labels, sounds decoded by
// SDL_mixer, particle systems, the skeleton with its animation, the shader text and the SQL
// scripts.

#include "tests/assets/AssetTestSupport.h"

#include "engine/audio/SoundSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleConfigLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace assettest {
namespace {

// The search paths start-up sets for a resolution, in its order.
std::vector<std::string> startUpSearchPaths(const Resolution& resolution)
{
    return {resolution.folder, resolution.fontFolder, "Scripts", "audio", "audio/grunts", "audio/sayings", "particles"};
}

void clearEngineCaches()
{
    engine::AutoreleasePool::getInstance()->drain();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::BitmapFont::purgeAll();
    engine::TextureCache::getInstance()->removeAllTextures();
}

// The engine set up as start-up does for one resolution, on the build's asset folder.
class EngineAssetTest : public ::testing::TestWithParam<Resolution> {
protected:
    void SetUp() override
    {
        const Resolution& resolution = GetParam();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->reset();
        files->setAssetRoot(VELLUM_ASSET_DIR);
        files->setSearchPaths(startUpSearchPaths(resolution));
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setContentScaleFactor(static_cast<float>(resolution.scale));
        clearEngineCaches();
    }

    void TearDown() override
    {
        clearEngineCaches();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        engine::FileUtils::getInstance()->reset();
        engine::AssetErrors::getInstance()->clear();
    }

    // The name resolves to a file of this resolution's own folder, not to one found further
    // down the search paths.
    static void expectFromFolder(const std::string& name, const std::string& folder)
    {
        const std::string path = engine::FileUtils::getInstance()->fullPathFor(name);
        EXPECT_EQ(path, assetPath(folder + "/" + name));
    }

    static std::string lastAssetError() { return engine::AssetErrors::getInstance()->last(); }
};

TEST_P(EngineAssetTest, EveryPictureLoadsAsASpriteOfItsSizeInPoints)
{
    const Resolution& resolution = GetParam();
    const std::vector<Picture> pictures = allPictures();
    ASSERT_GT(pictures.size(), 240u);
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(resolution.folder + "/" + picture.file);
        expectFromFolder(picture.file, resolution.folder);
        engine::Sprite* sprite = engine::Sprite::create(picture.file);
        ASSERT_NE(sprite, nullptr) << "missing or undecodable";
        if (!providedByRealFile(resolution.folder + "/" + picture.file)) {
            // Sizes in points are what layouts rely on; the same at both resolutions.
            EXPECT_NEAR(sprite->getContentSize().width, picture.width, 0.5 / resolution.scale);
            EXPECT_NEAR(sprite->getContentSize().height, picture.height, 0.5 / resolution.scale);
        }
        // Backgrounds are large: keep one decoded picture at a time.
        clearEngineCaches();
    }
}

TEST_P(EngineAssetTest, SheetFramesComeFromTheSpriteFrameCache)
{
    const Resolution& resolution = GetParam();
    const rapidjson::Document sheets = manifest("sheets.json");
    for (const rapidjson::Value& sheet : sheets["sheets"].GetArray()) {
        const std::string plist = sheet["plist"].GetString();
        SCOPED_TRACE(resolution.folder + "/" + plist);
        expectFromFolder(plist, resolution.folder);
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(plist)) << lastAssetError();
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist));
        const std::vector<double> frameSize = numbers(sheet["frameSize"]);
        for (const rapidjson::Value& entry : sheet["frames"].GetArray()) {
            const std::string name = entry["name"].GetString();
            SCOPED_TRACE(name);
            engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(frame->getTexture(), nullptr);
            // Inside the sheet's texture, upright: the people are not lit, nothing unrotates them.
            const engine::Rect& pixels = frame->getRectInPixels();
            EXPECT_FALSE(frame->isRotated());
            EXPECT_GE(pixels.origin.x, 0);
            EXPECT_GE(pixels.origin.y, 0);
            EXPECT_LE(pixels.origin.x + pixels.size.width, frame->getTexture()->getPixelsWide());
            EXPECT_LE(pixels.origin.y + pixels.size.height, frame->getTexture()->getPixelsHigh());
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_NEAR(sprite->getContentSize().width, frameSize[0], 0.5 / resolution.scale);
            EXPECT_NEAR(sprite->getContentSize().height, frameSize[1], 0.5 / resolution.scale);
            // A person's circle has radius (frame width / 2 - 3): the frame must be wider than 6.
            EXPECT_GT(sprite->getContentSize().width, 6.0f);
        }
    }
}

TEST_P(EngineAssetTest, PeopleSheetHoldsAllThirtyThreeFramesTheGameBuilds)
{
    // The names as the game builds them ("<base>.png" and "<base>-%d.png"), independently of
    // the manifest's list.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("levels/people/default-people.plist"))
        << lastAssetError();
    int count = 0;
    for (const char* base : {"person-1", "person-2", "person-3", "person-4", "security-guard-1", "police-1",
                             "paramedic-1", "cheerleader-1", "cheerleader-2", "mascot-1", "doctor-1"}) {
        for (const char* suffix : {"", "-1", "-2"}) {
            const std::string name = std::string(base) + suffix + ".png";
            EXPECT_NE(engine::Sprite::createWithSpriteFrameName(name), nullptr) << name;
            ++count;
        }
    }
    EXPECT_EQ(count, 33);
}

TEST_P(EngineAssetTest, TrueTypeFontMeasuresAndWrapsWithRealMetrics)
{
    const Resolution& resolution = GetParam();
    const rapidjson::Document fonts = manifest("fonts.json");
    for (const rapidjson::Value& font : fonts["trueType"].GetArray()) {
        const std::string file = font["file"].GetString();
        SCOPED_TRACE(resolution.fontFolder + "/" + file);
        expectFromFolder(file, resolution.fontFolder);
        for (float size : {16.0f, 18.0f, 22.0f, 30.0f}) {
            SCOPED_TRACE(size);
            engine::Label* shortText = engine::Label::createWithTTF("Ok", file, size);
            engine::Label* longText = engine::Label::createWithTTF("Mission 1 - Pass Finish Line", file, size);
            ASSERT_NE(shortText, nullptr) << lastAssetError();
            ASSERT_NE(longText, nullptr);
            EXPECT_TRUE(longText->isTrueType());
            EXPECT_GT(shortText->getContentSize().width, 0);
            EXPECT_GT(longText->getContentSize().width, shortText->getContentSize().width * 5);
            EXPECT_GT(shortText->getContentSize().height, size / 2);
            // Messages wrap at fixed widths.
            engine::Label* wrapped = engine::Label::createWithTTF("Mission 1 - Pass Finish Line", file, size,
                                                                  engine::Size(100, 0));
            ASSERT_NE(wrapped, nullptr);
            EXPECT_GT(wrapped->getStringNumLines(), 1);
            EXPECT_NEAR(wrapped->getContentSize().width, 100, 1e-3);
        }
    }
}

TEST_P(EngineAssetTest, BitmapFontsCoverPrintableAsciiAndLoadAsLabels)
{
    const Resolution& resolution = GetParam();
    std::string printable;
    for (char c = 32; c <= 126; ++c) {
        printable += c;
    }
    const rapidjson::Document fonts = manifest("fonts.json");
    for (const rapidjson::Value& entry : fonts["bitmap"].GetArray()) {
        const std::string file = entry["file"].GetString();
        SCOPED_TRACE(resolution.fontFolder + "/" + file);
        expectFromFolder(file, resolution.fontFolder);
        engine::BitmapFont* font = engine::BitmapFont::load(file);
        ASSERT_NE(font, nullptr) << lastAssetError();
        const engine::BitmapFontData& data = font->data();
        for (char c : printable) {
            const engine::BitmapGlyph* glyph = data.glyph(static_cast<unsigned char>(c));
            ASSERT_NE(glyph, nullptr) << "character " << static_cast<int>(c);
            EXPECT_GT(glyph->xAdvance, 0);
            EXPECT_LE(glyph->x + glyph->width, data.scaleW);
            EXPECT_LE(glyph->y + glyph->height, data.scaleH);
        }
        ASSERT_EQ(data.pages.size(), 1u);
        ASSERT_NE(font->page(0), nullptr);
        EXPECT_EQ(font->page(0)->getPixelsWide(), data.scaleW);
        EXPECT_EQ(font->page(0)->getPixelsHigh(), data.scaleH);
        // Rendered at the resolution's own scale, so the text is the same size in points.
        EXPECT_FLOAT_EQ(font->pixelsPerPoint(), static_cast<float>(resolution.scale));
        EXPECT_GT(data.lineHeight / font->pixelsPerPoint(), 20.0f);

        engine::Label* label = engine::Label::createWithBMFont(file, printable);
        ASSERT_NE(label, nullptr) << lastAssetError();
        EXPECT_TRUE(label->isBitmapFont());
        EXPECT_GT(label->getContentSize().width, 0);
        EXPECT_EQ(label->getStringNumLines(), 1);
    }
}

TEST_P(EngineAssetTest, ParticleSystemsLoadFinishAndCarryAWhiteTexture)
{
    const rapidjson::Document particles = manifest("particles.json");
    ASSERT_EQ(particles["particles"].Size(), 6u);
    for (const rapidjson::Value& entry : particles["particles"].GetArray()) {
        const std::string file = entry["file"].GetString();
        SCOPED_TRACE(file);
        expectFromFolder(file, "particles");
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << engine::ParticleSystem::lastLoadError();

        engine::ParticleConfig config;
        std::string error;
        ASSERT_TRUE(engine::ParticleConfigLoader::loadFile(file, config, &error)) << error;
        EXPECT_GT(config.maxParticles, 0);
        // The pools reuse a system only once it has finished.
        EXPECT_GT(config.duration, 0) << "a pooled system must end";
        if (entry.HasMember("maxDuration")) {
            // Emission plus the longest particle life: the system is over by then.
            EXPECT_LE(config.duration + config.life + config.lifeVar, entry["maxDuration"].GetDouble() + 1e-6);
        }

        // Tinted by the system's colours, so the picture is white.
        ASSERT_FALSE(config.textureImageData.empty());
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();  // the RefPtr holds the only reference
        ASSERT_TRUE(image->initWithImageData(config.textureImageData.data(), config.textureImageData.size()));
        const engine::PixelBuffer& pixels = image->getPixels();
        const std::size_t centre = (static_cast<std::size_t>(pixels.height / 2) * pixels.width + pixels.width / 2) * 4;
        EXPECT_GE(std::min({pixels.rgba[centre], pixels.rgba[centre + 1], pixels.rgba[centre + 2]}), 250);
        EXPECT_GT(pixels.rgba[centre + 3], 200);
        EXPECT_TRUE(engine::FileUtils::getInstance()->fileExists(config.textureFileName)) << config.textureFileName;
    }
}

TEST_P(EngineAssetTest, SkeletonLoadsAndPlaysItsAnimation)
{
    const Resolution& resolution = GetParam();
    const rapidjson::Document other = manifest("other.json");
    for (const rapidjson::Value& recipe : other["skeletons"].GetArray()) {
        const std::string json = recipe["json"].GetString();
        const std::string atlas = recipe["atlas"].GetString();
        SCOPED_TRACE(resolution.folder + "/" + json);
        expectFromFolder(json, resolution.folder);
        expectFromFolder(atlas, resolution.folder);
        engine::SkeletonNode* skeleton = engine::SkeletonNode::createWithFile(json, atlas, 1.0f);
        ASSERT_NE(skeleton, nullptr) << engine::SkeletonNode::lastLoadError();
        ASSERT_TRUE(skeleton->setAnimation(0, recipe["animation"].GetString(), true));

        // Every slot draws, and the figure fits the 250 x 270 busy popup at the game's 0.5.
        double x0 = std::numeric_limits<double>::max();
        double y0 = x0;
        double x1 = std::numeric_limits<double>::lowest();
        double y1 = x1;
        std::size_t quads = 0;
        for (float t = 0; t < 2.0f; t += 0.25f) {
            skeleton->update(0.25f);
            const std::vector<engine::SkeletonQuad> drawn = skeleton->currentQuads();
            quads = std::max(quads, drawn.size());
            for (const engine::SkeletonQuad& quad : drawn) {
                for (const engine::Vec2& corner : quad.corners) {
                    x0 = std::min<double>(x0, corner.x);
                    y0 = std::min<double>(y0, corner.y);
                    x1 = std::max<double>(x1, corner.x);
                    y1 = std::max<double>(y1, corner.y);
                }
            }
        }
        EXPECT_EQ(quads, skeleton->getSkeletonData().slots.size());
        EXPECT_GT(quads, 0u);
        EXPECT_LE(x1 - x0, 300);
        EXPECT_LE(y1 - y0, 200);
        EXPECT_EQ(skeleton->getCurrentAnimationName(), recipe["animation"].GetString());
    }
}

TEST_P(EngineAssetTest, ShaderTextBuildsTheLightProgram)
{
    const Resolution& resolution = GetParam();
    const rapidjson::Document other = manifest("other.json");
    for (const rapidjson::Value& text : other["texts"].GetArray()) {
        const std::string file = text["file"].GetString();
        SCOPED_TRACE(resolution.folder + "/" + file);
        expectFromFolder(file, resolution.folder);
        // Empty text (a missing file) would leave the light effect unbuilt.
        const std::string source = engine::FileUtils::getInstance()->readText(file);
        EXPECT_NE(engine::ShaderProgram::create(engine::ShaderProgram::VertexStage::PositionTextureColorNoMvp, source),
                  nullptr);
    }
}

TEST_P(EngineAssetTest, SqlScriptsAreFoundThroughTheSearchPaths)
{
    const rapidjson::Document other = manifest("other.json");
    for (const rapidjson::Value& script : other["scripts"].GetArray()) {
        const std::string name = script["file"].GetString();
        SCOPED_TRACE(name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // A missing creation script is a start-up failure.
        ASSERT_TRUE(files->fileExists(name));
        EXPECT_NE(files->readText(name).find("CREATE TABLE"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, EngineAssetTest, ::testing::ValuesIn(resolutions()),
                         [](const ::testing::TestParamInfo<Resolution>& info) { return info.param.folder; });

// Sounds do not depend on the resolution: they are bare names found through the audio
// folders, decoded by SDL_mixer as the desktop plays them (on SDL's dummy driver).
class EngineSoundAssetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->reset();
        files->setAssetRoot(VELLUM_ASSET_DIR);
        files->setSearchPaths(startUpSearchPaths(resolutions().front()));
        // Never a real sound card from a test, whatever the runner's environment says.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixerOpen = sound.useSdlMixer(&mixerError);
    }
    void TearDown() override
    {
        sound.shutdown();
        engine::FileUtils::getInstance()->reset();
    }

    engine::SoundSystem sound;
    bool mixerOpen = false;
    std::string mixerError;
};

TEST_F(EngineSoundAssetTest, EverySoundNameDecodesThroughTheSoundPlayers)
{
    const rapidjson::Document sounds = manifest("sounds.json");
    ASSERT_EQ(sounds["sounds"].Size(), 131u);
    for (const rapidjson::Value& entry : sounds["sounds"].GetArray()) {
        const std::string name = entry["file"].GetString();
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::FileUtils::getInstance()->fullPathFor(name), assetPath("audio/" + name));
        const bool music = std::string(entry["use"].GetString()) == "music";
        // With the headless fallback, preloading only checks that the file exists.
        EXPECT_TRUE(music ? sound.music()->preload(name) : sound.effects()->preload(name)) << sound.lastError();
        if (mixerOpen && !music) {
            EXPECT_NE(sound.effects()->play(name), 0u) << sound.lastError();
        }
    }
    if (!mixerOpen) {
        GTEST_SKIP() << "no audio device, even the dummy one (" << mixerError << "): only existence was checked";
    }
    EXPECT_TRUE(sound.music()->play("backgroundmusic.mp3", true)) << sound.lastError();
    EXPECT_TRUE(sound.music()->isPlaying());
    EXPECT_NE(sound.engineSounds()->play("engine_burn.mp3", true, 1.0f), 0u) << sound.lastError();
}

}  // namespace
}  // namespace assettest
