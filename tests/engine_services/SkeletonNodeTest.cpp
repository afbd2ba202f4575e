/*
 * Checks a skeleton node from loading to drawing: it is created from fixture files, added to a
 * running scene, advanced by director frames and drawn into a recording renderer. A second test
 * feeds it broken assets and expects null with an error that names the culprit. File lookup,
 * director, texture cache, autorelease pool and asset errors are process-wide objects, so the
 * fixture resets them around each test to keep one test from affecting the next.
 */
#include "tests/support/TempFolder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

class SkeletonNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setAssetRoot(std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures");
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        // The pool is drained first, so objects waiting in it are released before the director and
        // the texture cache are reset.
        AutoreleasePool::getInstance()->drain();
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->reset();
        // Undoes the quiet mode of the broken asset test even when that test stops early.
        AssetErrors::getInstance()->setQuiet(false);
        AssetErrors::getInstance()->clear();
    }

    static SkeletonNode* loadFixture(float scale)
    {
        return SkeletonNode::createWithFile("skeleton/skeleton.json", "skeleton/skeleton.atlas", scale);
    }
};

TEST_F(SkeletonNodeTest, LoopsTheNamedAnimationOnTrackZeroWhileInTheScene)
{
    Scene* scene = Scene::create();
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    // A frame of zero length runs the new scene without adding time, so the 90 frames below make
    // exactly 1.5 s.
    director->stepFrame(0.0f);

    SkeletonNode* node = loadFixture(0.5f);
    ASSERT_NE(node, nullptr) << SkeletonNode::lastLoadError();
    EXPECT_EQ(node->getContentSize(), Size()); // the anchor has nothing to move
    // An unknown animation name and a track other than 0 are both refused with false.
    EXPECT_FALSE(node->setAnimation(0, "walk", true));
    EXPECT_FALSE(node->setAnimation(1, "animation", true));
    ASSERT_TRUE(node->setAnimation(0, "animation", true));
    node->setAnchorPoint(Vec2(1.0f, 0.5f));
    node->setPosition(150.0f, 55.0f);
    scene->addChild(node);

    // 1.5 s: the root's stepped key holds x 20 (10 at scale 0.5), the arm is at 45 degrees.
    for (int i = 0; i < 90; ++i)
        director->stepFrame(1.0f / 60.0f);
    EXPECT_NEAR(node->getAnimationTime(), 1.5f, 1e-3f);
    const float s45 = std::sqrt(0.5f);
    const BonePose& hand = node->getPose().bones()[2];
    // The root gives 10, the arm's offset 5 and the arm's length 25 at 45 degrees, so the hand is
    // near (32.68, 17.68).
    EXPECT_NEAR(hand.worldX, 10 + 5 + 25 * s45, 1e-2f);
    EXPECT_NEAR(hand.worldY, 25 * s45, 1e-2f);

    // Two more seconds: one loop later, the same pose.
    for (int i = 0; i < 120; ++i)
        director->stepFrame(1.0f / 60.0f);
    // 3.5 s into a 2 s loop is 1.5 s again; the tolerance is wider because more frame times have
    // been summed.
    EXPECT_NEAR(node->getPose().bones()[2].worldX, 10 + 5 + 25 * s45, 2e-2f);

    // Drawn as one batch of the three region quads, placed by the node's position.
    HeadlessRenderer renderer(480, 320);
    renderer.setDesignResolution(480, 320);
    renderer.setRecording(true);
    renderer.beginFrame(RenderColor{0, 0, 0, 255});
    scene->visit(&renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    ASSERT_EQ(renderer.records().size(), 1u);
    // Three quads of four vertices each.
    EXPECT_EQ(renderer.records()[0].vertexCount, 12);
    // The body (20 x 10 at scale 0.5) is centred on the root, which sits 10 right of the node.
    const auto quads = node->currentQuads();
    ASSERT_EQ(quads.size(), 3u);
    // Quads are in the node's own space: half the body's width of 20 left of the root at 10 gives
    // 0. The recorded bounds include the node's position, so their left edge is at 150 or less.
    EXPECT_NEAR(quads[0].corners[0].x, 10 - 10, 1e-2f);
    EXPECT_LE(renderer.records()[0].bounds.x, 150.0f);

    node->clearTrack();
    EXPECT_TRUE(node->getCurrentAnimationName().empty());
    // With the root back at 0, the hand is at (10 + 50) * 0.5 = 30.
    EXPECT_NEAR(node->getPose().bones()[2].worldX, 30.0f, 1e-3f); // set-up pose, scaled
}

TEST_F(SkeletonNodeTest, BrokenAssetsGiveNullWithTheFileNamed)
{
    AssetErrors::getInstance()->setQuiet(true);
    TempFolder folder;
    const std::string skeleton = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/skeleton/skeleton.json";
    const std::string atlas = std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/skeleton/skeleton.atlas";
    std::filesystem::copy_file(std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/skeleton/skeleton.atlas",
                               folder.file("no-page.atlas"));
    // This atlas describes the body but no arm. Its page image is absent too, so the case below
    // passes only if the lacking region is what gets reported.
    const std::string noRegion = folder.write("no-region.atlas", "skeleton.png\nsize: 64, 64\nbody\n  xy: 0, 0\n  size: 40, 20\n");
    const std::string badJson = folder.write("bad.json", "{\"bones\": [");

    struct Case {
        std::string skeleton;
        std::string atlas;
        std::string named;
    };
    const Case cases[] = {
        {"animation/skeleton.json", atlas, "animation/skeleton.json"},
        {skeleton, "animation/skeleton.atlas", "animation/skeleton.atlas"},
        {badJson, atlas, "bad.json"},
        {skeleton, folder.file("no-page.atlas"), "skeleton.png"},  // page image not beside it
        {skeleton, noRegion, "\"arm\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(SkeletonNode::createWithFile(c.skeleton, c.atlas, 0.5f), nullptr);
        EXPECT_NE(SkeletonNode::lastLoadError().find(c.named), std::string::npos) << SkeletonNode::lastLoadError();
        // The load error must also reach the shared error log, with the same text.
        EXPECT_EQ(AssetErrors::getInstance()->last(), SkeletonNode::lastLoadError());
    }
}

} // namespace
