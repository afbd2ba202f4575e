/*
 * Tests the particle system as a scene node: loading it from a file, choosing its texture, living
 * in a running scene and drawing. Files are found through FileUtils, textures pass through the
 * shared cache, and failures are collected in AssetErrors. Since these and the director are
 * singletons, the fixture resets them around each test. Time moves only when a test steps the
 * director by fixed frames, so the particle counts can be worked out by hand. Drawing is checked
 * by visiting the scene with a recording headless renderer and reading the bounds and colours
 * back.
 */
#include "tests/support/TempFolder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->reset();
        // Together with the search path below, this lets a bare name such as burst.plist resolve
        // to fixtures/particles/burst.plist.
        FileUtils::getInstance()->setAssetRoot(std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures");
        FileUtils::getInstance()->setSearchPaths({"particles"});
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        // The pool is drained before the director and the texture cache are cleared, so objects
        // that a test left in it are let go first.
        AutoreleasePool::getInstance()->drain();
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->reset();
        // Tests that provoke failures turn quiet on. It is turned off here so that later tests
        // report their errors again.
        AssetErrors::getInstance()->setQuiet(false);
        AssetErrors::getInstance()->clear();
    }

    // A scene running in the director, stepped with fixed frames.
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame of zero length takes the scene through the director once before any time is
        // counted.
        Director::getInstance()->stepFrame(0.0f);
        return scene;
    }
    // At the default step, 15 frames are a quarter of a second and 60 frames one second.
    static void frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->stepFrame(dt);
    }

    // Draws the tree once with a renderer of its own, so the records hold the draws of this one
    // visit. The design resolution equals the target size, so bounds come back in scene units
    // without scaling. No time passes here: particles are drawn where the last frame left them.
    static std::vector<Renderer::DrawRecord> drawsOf(Node* root)
    {
        HeadlessRenderer renderer(480, 320);
        renderer.setDesignResolution(480, 320);
        renderer.setRecording(true);
        renderer.beginFrame(RenderColor{0, 0, 0, 255});
        root->visit(&renderer, AffineTransform::identity(), 0);
        renderer.endFrame();
        return renderer.records();
    }
};

// One motionless particle of the given size, emitted at once and living long.
ParticleConfig stillDot(ParticlePositionType type)
{
    ParticleConfig c;
    c.maxParticles = 1;
    // At this rate about 16 particles fall due in the first 1/60 s frame, so the single place is
    // taken at once, and the long life keeps it taken.
    c.emissionRate = 1000.0f;
    c.life = 100.0f;
    c.startSize = 10.0f;
    c.endSize = ParticleConfig::SizeEqualToStart;
    c.startColor = c.endColor = Color4F(1, 1, 1, 1);
    c.positionType = type;
    return c;
}

TEST_F(ParticleSystemTest, LoadsFilesWithTheirTextureOrTheBuiltInImage)
{
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr) << ParticleSystem::lastLoadError();
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_EQ(burst->getTexture()->getPixelsWide(), 4); // spark.png beside the file
    EXPECT_EQ(burst->getTotalParticles(), 40);

    ParticleSystem* ring = ParticleSystem::create("ring.plist"); // embedded image
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(ring->getPositionType(), ParticlePositionType::Relative);

    ParticleSystem* coded = ParticleSystem::createWithTotalParticles(200);
    ASSERT_NE(coded, nullptr);
    EXPECT_EQ(coded->getTexture(), ParticleSystem::getDefaultTexture());
    // The built-in image is shared through the texture cache under its own key, so systems without
    // a picture use one texture.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(ParticleSystem::DefaultTextureKey), coded->getTexture());
    EXPECT_EQ(coded->getTexture()->getPixelsWide(), 32);
}

// The texture a particle file names is taken from beside the file, else from the picture the
// file embeds, and only then from the search paths: a same-named picture elsewhere (another
// resolution folder's "fire.png") must not replace the embedded one.
TEST_F(ParticleSystemTest, TextureComesFromBesideTheFileThenTheEmbeddedImageThenTheSearchPaths)
{
    AssetErrors::getInstance()->setQuiet(true);
    TempFolder folder;
    // Every possible source has a picture of a different width (4, 8 or 16), so the width alone
    // tells which one was used. This one is the search paths' candidate and is present in all
    // three cases.
    PixelBuffer wide;
    wide.allocate(16, 2);
    // The placeholder is written to bring the ipadhd folder into being before the picture is saved
    // into it.
    folder.write("ipadhd/.keep", "");
    ASSERT_TRUE(ImageCodec::savePng(wide, folder.file("ipadhd/fire.png")));
    FileUtils::getInstance()->setAssetRoot(folder.path());
    FileUtils::getInstance()->setSearchPaths({"ipadhd"});

    const std::string embedded = "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0iwgzMEGJFd+nFcHpPg9XRxDKuYk/+hnk/AQZ2CosLE/GPFOcwVQisHT1c9lnVNCEwBH/KkHSAAAAA==";
    // Writes a minimal particle file that names fire.png, with the embedded image only on request,
    // and returns the path it was written to.
    auto plist = [&](const std::string& name, bool withImage) {
        return folder.write(name, "<plist><dict><key>maxParticles</key><integer>5</integer>"
                                  "<key>textureFileName</key><string>fire.png</string>" +
                                      (withImage ? "<key>textureImageData</key><string>" + embedded + "</string>"
                                                 : std::string()) +
                                      "</dict></plist>");
    };
    struct Case {
        std::string file;
        bool withImage;
        bool pictureBeside;
        int expectedWidth;
    };
    // Each case has a folder of its own, so the picture saved beside one file does not lie beside
    // the others.
    const Case cases[] = {
        {"embedded/smoke.plist", true, false, 4},  // the embedded 4 x 4 picture
        {"beside/smoke.plist", true, true, 8},     // the 8 x 1 picture next to the file
        {"named/smoke.plist", false, false, 16},   // the search paths' 16 x 2 picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The particle file is written first, since that also creates the folder which the
        // neighbouring picture goes into.
        const std::string path = plist(c.file, c.withImage);
        if (c.pictureBeside) {
            PixelBuffer line;
            line.allocate(8, 1);
            ASSERT_TRUE(ImageCodec::savePng(line, std::filesystem::path(path).parent_path().string() + "/fire.png"));
        }
        ParticleSystem* smoke = ParticleSystem::create(path);
        ASSERT_NE(smoke, nullptr) << ParticleSystem::lastLoadError();
        ASSERT_NE(smoke->getTexture(), nullptr);
        // The texture cache is not emptied between the cases, so an entry kept under the bare name
        // fire.png would show up here as the width of an earlier case.
        EXPECT_EQ(smoke->getTexture()->getPixelsWide(), c.expectedWidth);
    }
}

TEST_F(ParticleSystemTest, AMalformedOrMissingFileGivesNullAndNamesTheFile)
{
    // The failures below are intended, so their reports are kept quiet. They can still be read
    // back through last().
    AssetErrors::getInstance()->setQuiet(true);
    EXPECT_EQ(ParticleSystem::create("explosion 3.plist"), nullptr);
    // A failed load leaves its message in two places, the particle system's own last error and the
    // shared asset errors, and both name the file.
    EXPECT_NE(ParticleSystem::lastLoadError().find("explosion 3.plist"), std::string::npos);
    EXPECT_NE(AssetErrors::getInstance()->last().find("explosion 3.plist"), std::string::npos);
    EXPECT_EQ(ParticleSystem::create("spark.png"), nullptr); // not a property list
    EXPECT_NE(ParticleSystem::lastLoadError().find("spark.png"), std::string::npos);

    // A texture that does not decode: the built-in image, and a report naming both files.
    TempFolder folder;
    folder.write("junk.png", "not an image");
    const std::string plist = folder.write("junk.plist", "<plist><dict><key>maxParticles</key><integer>5</integer>"
                                                         "<key>textureFileName</key><string>junk.png</string></dict></plist>");
    ParticleSystem* junk = ParticleSystem::create(plist);
    ASSERT_NE(junk, nullptr);
    EXPECT_EQ(junk->getTexture(), ParticleSystem::getDefaultTexture());
    EXPECT_NE(AssetErrors::getInstance()->last().find(plist), std::string::npos);
    EXPECT_NE(AssetErrors::getInstance()->last().find("junk.png"), std::string::npos);
}

TEST_F(ParticleSystemTest, EmitsWhileRunningStopsAndRemovesItselfWhenAsked)
{
    Scene* scene = runScene();
    // The extra reference keeps the system alive after it takes itself out of the scene, so it can
    // still be asked for its parent at the end.
    RefPtr<ParticleSystem> kept(ParticleSystem::create("burst.plist")); // 50 per second for 0.5 s
    ParticleSystem* burst = kept.get();
    ASSERT_NE(burst, nullptr);
    frames(10);
    EXPECT_EQ(burst->getParticleCount(), 0); // not in the scene: not updated

    scene->addChild(burst, 4);
    frames(15);
    // 50 per second for 0.25 s makes 12.5 particles due, and only whole ones are emitted.
    EXPECT_EQ(burst->getEmitter().emittedCount(), 12u); // 0.25 s
    frames(15);
    // The full duration gives 50 * 0.5 = 25 particles. The emitter becomes inactive by itself
    // here, without a call to stopSystem().
    EXPECT_EQ(burst->getEmitter().emittedCount(), 25u);
    EXPECT_FALSE(burst->isActive());
    // 60 frames are one second, which is also the longest life, so even the last particle emitted
    // is gone.
    frames(60); // every life (0.8 +- 0.2 s) is over
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_EQ(burst->getParent(), scene); // stays without auto-remove

    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    burst->setAutoRemoveOnFinish(true);
    // One sixth of a second makes about 8 particles due, and the shortest life is 0.6 s, so none
    // of them has died yet.
    frames(10);
    EXPECT_GT(burst->getParticleCount(), 0);
    burst->stopSystem();
    // 70 frames are about 1.17 s, longer than the longest life of 1 s, so the last particle dies
    // within them and auto-remove can act.
    frames(70);
    EXPECT_EQ(scene->getChildrenCount(), 0u); // gone once stopped and empty
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBornAndRelativeOnesFollow)
{
    Scene* scene = runScene();
    for (ParticlePositionType type : {ParticlePositionType::Free, ParticlePositionType::Relative}) {
        ParticleSystem* dot = ParticleSystem::createWithConfig(stillDot(type));
        ASSERT_NE(dot, nullptr);
        dot->setPosition(100.0f, 100.0f);
        scene->addChild(dot);
        // The dot is born in this frame, with the node at (100, 100). No frame follows the move
        // below, so the difference between the two types has to come from drawing alone.
        frames(1);
        ASSERT_EQ(dot->getParticleCount(), 1);
        dot->setPosition(200.0f, 150.0f);
        const auto draws = drawsOf(scene);
        ASSERT_EQ(draws.size(), 1u);
        // One particle is drawn as one quad.
        EXPECT_EQ(draws[0].vertexCount, 4);
        const float expectX = type == ParticlePositionType::Free ? 100.0f : 200.0f;
        const float expectY = type == ParticlePositionType::Free ? 100.0f : 150.0f;
        // The centre of the bounds is compared rather than a corner, so the expected value is the
        // position itself, without half the dot's size.
        EXPECT_NEAR(draws[0].bounds.x + draws[0].bounds.width / 2, expectX, 1e-3f);
        EXPECT_NEAR(draws[0].bounds.y + draws[0].bounds.height / 2, expectY, 1e-3f);
        EXPECT_NEAR(draws[0].bounds.width, 10.0f, 1e-3f);
        // Taken out so that the next round again finds a single draw in the scene.
        scene->removeChild(dot);
    }
}

TEST_F(ParticleSystemTest, ScaleAndOpacityOfTheNodeApplyToItsParticles)
{
    Scene* scene = runScene();
    ParticleConfig c = stillDot(ParticlePositionType::Free);
    c.startColor = c.endColor = Color4F(1.0f, 0.5f, 0.0f, 1.0f);
    // Adding source and target at full strength is expected to arrive at the renderer as its
    // additive blend mode.
    c.blendFunc = BlendFunc::ONE_ONE;
    ParticleSystem* dot = ParticleSystem::createWithConfig(c);
    dot->setScale(2.5f);
    dot->setOpacity(128);
    dot->setPosition(50.0f, 60.0f);
    scene->addChild(dot);
    frames(1);
    const auto draws = drawsOf(scene);
    ASSERT_EQ(draws.size(), 1u);
    // The size of 10 times the node's scale of 2.5. The dot sits on the node's own origin, so
    // scaling leaves its centre at the node's position.
    EXPECT_NEAR(draws[0].bounds.width, 25.0f, 1e-3f);
    EXPECT_NEAR(draws[0].bounds.x + draws[0].bounds.width / 2, 50.0f, 1e-3f);
    EXPECT_EQ(draws[0].blend, BlendMode::Additive);
    // Green is 0.5 * 255 = 127.5, rounded to 128, while alpha is full and takes the node's opacity
    // of 128. Colour is not multiplied by the opacity as well, which would have given about 64.
    EXPECT_EQ(draws[0].firstColor.g, 128);
    EXPECT_EQ(draws[0].firstColor.a, 128);
}

} // namespace
