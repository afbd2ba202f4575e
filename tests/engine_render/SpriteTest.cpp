// Sprites, frames and the caches, headless (sizes, transforms, draw order, colours) and
// through the software renderer (where the pixels land).
#include "RenderTestSupport.h"

#include "tests/support/TempFolder.h"

#include "engine/base/RefPtr.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

// Draws the tree into a recording headless renderer of 480 x 320 and returns the draws.
std::vector<Renderer::DrawRecord> drawsOf(Node* root)
{
    // The design resolution equals the renderer's own size, so the recorded bounds can be compared
    // directly with scene coordinates. Recording has to be on before the tree is visited. The
    // records are returned by value, so the caller's list outlives this local renderer.
    HeadlessRenderer renderer(480, 320);
    renderer.setDesignResolution(480, 320);
    renderer.setRecording(true);
    renderer.beginFrame(RenderColor{0, 0, 0, 255});
    root->visit(&renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    return renderer.records();
}

// Compares each side within a thousandth, because rotation and skew go through trigonometry and
// rarely give exact floats. A failure is reported at a line in this helper, so callers that loop
// over cases add a trace naming the case.
void expectBounds(const Renderer::DrawRecord& draw, float x, float y, float w, float h)
{
    EXPECT_NEAR(draw.bounds.x, x, 1e-3);
    EXPECT_NEAR(draw.bounds.y, y, 1e-3);
    EXPECT_NEAR(draw.bounds.width, w, 1e-3);
    EXPECT_NEAR(draw.bounds.height, h, 1e-3);
}

} // namespace

using SpriteTest = RenderTest;

// Failure is reported by a null result, whether the name is unknown, the file cannot be decoded,
// the name is empty or the texture itself is null. The final count shows that failed loads leave
// no entry behind in the cache, which also means the test depends on the cache being empty when it
// starts.
TEST_F(SpriteTest, MissingOrUndecodableImagesGiveNullAndNothingAborts)
{
    EXPECT_EQ(Sprite::create("no-such-image.png"), nullptr);
    EXPECT_EQ(Sprite::create("not-an-image.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nobody.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage("not-an-image.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

// The image is 8 x 4 pixels, so a scale of 1 gives 8 x 4 points and a scale of 2 gives 4 x 2.
TEST_F(SpriteTest, ContentSizeIsPixelsOverTheContentScale)
{
    Sprite* atOne = Sprite::create("red-blue.png");
    ASSERT_NE(atOne, nullptr);
    EXPECT_EQ(atOne->getContentSize(), Size(8, 4));
    EXPECT_EQ(atOne->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // The cache would hand the first texture back for the same name. Emptying it makes the second
    // sprite load its texture under the new scale factor.
    TextureCache::getInstance()->removeAllTextures();
    Director::getInstance()->setContentScaleFactor(2.0f);
    Sprite* atTwo = Sprite::create("red-blue.png");
    ASSERT_NE(atTwo, nullptr);
    EXPECT_EQ(atTwo->getContentSize(), Size(4, 2));
    // The scale changes the size in points, while the texture still counts real pixels.
    EXPECT_EQ(atTwo->getTexture()->getPixelsWide(), 8);
}

TEST_F(SpriteTest, TransformsPlaceTheQuadByPositionAnchorScaleRotationAndSkew)
{
    // Each row gives the inputs for one sprite at (100, 50) and the box it must cover. The lower
    // left corner is the position minus anchor times size: centred, 100 - 0.5 * 8 = 96 and 50 -
    // 0.5 * 4 = 48.
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX, scaleY, rotation, skewX;
        float x, y, w, h; // expected bounds in the scene
    };
    // An anchor of (-0.25, 1) lies outside the sprite and gives 100 + 2 = 102 and 50 - 4 = 46.
    // Scaling by 2 and 3 makes the box 16 x 12 and still centred, hence 92 and 44. A quarter turn
    // swaps width and height. A skew of 45 degrees pushes the top edge right by the height, 4 *
    // tan 45 = 4, so the box widens from 8 to 12 while the bottom edge stays at the anchor.
    const Case cases[] = {
        {"centred", Vec2(0.5f, 0.5f), 1, 1, 0, 0, 96, 48, 8, 4},
        {"anchor bottom-left", Vec2(0, 0), 1, 1, 0, 0, 100, 50, 8, 4},
        {"anchor outside", Vec2(-0.25f, 1), 1, 1, 0, 0, 102, 46, 8, 4},
        {"scaled per axis", Vec2(0.5f, 0.5f), 2, 3, 0, 0, 92, 44, 16, 12},
        {"rotated 90", Vec2(0.5f, 0.5f), 1, 1, 90, 0, 98, 46, 4, 8},
        {"skewed x 45", Vec2(0, 0), 1, 1, 0, 45, 100, 50, 12, 4},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the list of draws down to the one sprite under test.
        RefPtr<Scene> scene = Scene::create();
        Sprite* sprite = Sprite::create("red-blue.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(100, 50);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        sprite->setSkewX(c.skewX);
        scene->addChild(sprite);
        const auto draws = drawsOf(scene.get());
        // This assertion carries the case name itself, since the trace that names the case is set
        // up only after it.
        ASSERT_EQ(draws.size(), 1u) << c.what;
        SCOPED_TRACE(c.what);
        expectBounds(draws[0], c.x, c.y, c.w, c.h);
    }
}

// The anchor sits in the middle of the left edge, so before turning the sprite covers x 100 to 108
// and y 98 to 102. Clockwise with y pointing up sends its length downwards, to y 92 to 100, and
// spreads its 4 points of height over x 98 to 102. An anticlockwise turn would reach up to 108
// instead.
TEST_F(SpriteTest, RotationIsClockwiseAboutTheAnchor)
{
    RefPtr<Scene> scene = Scene::create();
    Sprite* sprite = Sprite::create("red-blue.png");
    sprite->setAnchorPoint(Vec2(0, 0.5f));
    sprite->setPosition(100, 100);
    sprite->setRotation(90);
    scene->addChild(sprite);
    // The far end of the sprite (x = 8 along its length) swings down, below the anchor.
    const Rect box = sprite->getBoundingBox();
    EXPECT_NEAR(box.getMinY(), 92.0f, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 100.0f, 1e-3);
    EXPECT_NEAR(box.getMinX(), 98.0f, 1e-3);
    // The box worked out by the node and the bounds seen by the renderer must agree, here without
    // any parent transform between them.
    const auto draws = drawsOf(scene.get());
    ASSERT_EQ(draws.size(), 1u);
    expectBounds(draws[0], 98, 92, 4, 8);
}

// Children with a negative z are drawn before their parent and the others after it, and equal z
// values keep the order in which they were added.
TEST_F(SpriteTest, DrawOrderIsZThenArrivalAndFollowsLaterZChanges)
{
    RefPtr<Scene> scene = Scene::create();
    // With the parent's position and anchor both at zero, a child's recorded x equals its own
    // position, so 0 stands for the parent and 100 to 400 for the children.
    Sprite* parent = Sprite::create("red-blue.png");
    parent->setPosition(0, 0);
    parent->setAnchorPoint(Vec2(0, 0));
    scene->addChild(parent);
    // Children told apart by their x position.
    Sprite* children[4];
    const int z[4] = {1, -1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        children[i] = Sprite::create("red-blue.png");
        children[i]->setAnchorPoint(Vec2(0, 0));
        children[i]->setPosition(100.0f * (i + 1), 0);
        parent->addChild(children[i], z[i]);
    }
    // Draws the whole tree again on each call, so a z or visibility change made between two calls
    // has to show in the next result.
    auto order = [&]() {
        std::vector<int> xs;
        for (const auto& draw : drawsOf(scene.get()))
            xs.push_back(static_cast<int>(draw.bounds.x));
        return xs;
    };
    // z -1 before the parent, then the parent, then z 0 in order of addition, then z 1.
    EXPECT_EQ(order(), (std::vector<int>{200, 0, 300, 400, 100}));
    // The child at x 300 goes from z 0 to z 5 and so passes the one at x 100, whose z is 1. The
    // child at x 400 keeps its place right after the parent.
    children[2]->setLocalZOrder(5);
    EXPECT_EQ(order(), (std::vector<int>{200, 0, 400, 100, 300}));
    // A hidden node drops out of the list and the order of the others stays as it was.
    children[0]->setVisible(false);
    EXPECT_EQ(order(), (std::vector<int>{200, 0, 400, 300}));
}

// Two branches are compared: one parent passes its opacity and colour on, the other has neither
// switch set and must leave its child alone.
TEST_F(SpriteTest, OpacityAndColourCascadeOnlyWhereSwitchedOn)
{
    RefPtr<Scene> scene = Scene::create();
    Node* hud = Node::create();
    hud->setCascadeOpacityEnabled(true);
    hud->setCascadeColorEnabled(true);
    scene->addChild(hud);
    Sprite* badge = Sprite::create("red-blue.png");
    badge->setColor(Color3B(255, 128, 0));
    hud->addChild(badge);
    Node* plain = Node::create();
    scene->addChild(plain);
    Sprite* other = Sprite::create("red-blue.png");
    plain->addChild(other);

    // The values are set after the children were added, so they must reach nodes already in the
    // tree. Colours multiply per channel over 255: red 255 * 128 / 255 = 128, green 128 * 255 /
    // 255 = 128, blue 0.
    hud->setOpacity(120);
    hud->setColor(Color3B(128, 255, 255));
    plain->setOpacity(10);
    const auto draws = drawsOf(scene.get());
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].firstColor.a, 120);
    EXPECT_EQ(draws[0].firstColor.r, 128);
    EXPECT_EQ(draws[0].firstColor.g, 128);
    EXPECT_EQ(draws[0].firstColor.b, 0);
    // The parent's opacity of 10 does not reach this sprite, which stays fully opaque.
    EXPECT_EQ(draws[1].firstColor.a, 255);
}

// The second sprite keeps the default blend and is drawn right after the additive one, which shows
// that the mode belongs to the sprite and does not carry over to the next draw.
TEST_F(SpriteTest, OneOneBlendDrawsAdditively)
{
    Sprite* glow = Sprite::create("red-blue.png");
    glow->setBlendFunc(BlendFunc::ONE_ONE);
    Sprite* plain = Sprite::create("red-blue.png");
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(glow);
    scene->addChild(plain);
    const auto draws = drawsOf(scene.get());
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].blend, BlendMode::Additive);
    EXPECT_EQ(draws[1].blend, BlendMode::Alpha);
}

// The sprite starts as a 16 x 16 cut-out of a sheet. Keeping that rectangle would reach past the 8
// x 4 replacement, so changing the texture must reset both the rectangle and the content size.
TEST_F(SpriteTest, SetTextureTakesTheWholeNewTextureAndItsSize)
{
    Sprite* sprite = Sprite::create("tiny-sheet.png", Rect(0, 0, 16, 16));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    Texture* other = TextureCache::getInstance()->addImage("red-blue.png");
    ASSERT_NE(other, nullptr);
    sprite->setTexture(other);
    EXPECT_EQ(sprite->getTexture(), other);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 4));
    // A file that cannot be loaded leaves the sprite with the texture it already had.
    sprite->setTexture(std::string("no-such.png"));
    EXPECT_EQ(sprite->getTexture(), other);
}

// A trimmed frame stores just the part of the picture that was kept, yet the sprite reports the
// size before trimming, so layouts do not shift when a picture is trimmed.
TEST_F(SpriteTest, SheetFramesByNameWithTrimmedSizesAndNullForMissingNames)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("tiny-sheet.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("tiny-sheet.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("tiny-sheet.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("nobody.png"), nullptr);

    SpriteFrame* trimmed = frames->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(48, 0, 16, 16));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(24, 20));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(24, 20));
    // Centred in the original, moved by the offset (2, -1).
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(6, 1));
    EXPECT_TRUE(sprite->isFrameDisplayed(trimmed));

    // This frame is not trimmed, so the offset left by the previous frame must go back to zero
    // along with the size change.
    sprite->setSpriteFrame("red.png");
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(0, 0));
}

TEST_F(SpriteTest, MalformedOrMissingSheetsFailWithTheFileNamed)
{
    AssetErrors::getInstance()->setQuiet(true);
    // The last error is read straight after each failing call, because the next failure replaces
    // it. One name has the wrong kind of content for a sheet and the other does not exist.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tiny-font.fnt"));
    EXPECT_NE(AssetErrors::getInstance()->last().find("tiny-font.fnt"), std::string::npos);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("missing-sheet.plist"));
    EXPECT_NE(AssetErrors::getInstance()->last().find("missing-sheet.plist"), std::string::npos);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("missing-sheet.plist"));
}

// A texture file can be found by its short name or its full path, both leading to the same object,
// while a picture decoded in memory is found by whatever key the caller chose.
TEST_F(SpriteTest, TextureCacheKeysRemovalAndUnusedTextures)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture* texture = cache->addImage("red-blue.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->addImage("red-blue.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("red-blue.png"), texture);
    EXPECT_EQ(cache->getTextureForKey(fixturePath("red-blue.png")), texture);

    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const std::uint8_t*>(fixtureText("red-blue.png").data()),
                                        fixtureText("red-blue.png").size()));
    // The key is plain text here: the pixels come from the decoded image, and nothing is fetched.
    Texture* downloaded = cache->addImage(&image, "https://example.invalid/picture");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->getPixelsWide(), 8);
    EXPECT_EQ(cache->getTextureForKey("https://example.invalid/picture"), downloaded);
    cache->removeTextureForKey("https://example.invalid/picture");
    EXPECT_EQ(cache->getTextureForKey("https://example.invalid/picture"), nullptr);

    // The sprite is held for the rest of the test and keeps its sheet texture in use. Nothing
    // outside the cache holds the red and blue texture, so the clean-up drops it, and the raw
    // pointer to it must not be followed after that.
    RefPtr<Sprite> user = Sprite::create("tiny-sheet.png");
    ASSERT_TRUE(user);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("red-blue.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("tiny-sheet.png"), nullptr);
}

TEST_F(SpriteTest, TexturesKeepTheirPixelsOnceTheCacheIsToldTo)
{
    // A picture put into a renderer lets go of its pixels and decodes its file again when
    // they are asked for; kept, they outlive the file.
    TempFolder folder;
    // Each copy has its own path, which gives three separate cache entries, and the copies can be
    // deleted without touching the shared fixture.
    const auto copy = [&](const std::string& name) {
        const std::string path = folder.file(name);
        std::filesystem::copy_file(fixturePath("red-blue.png"), path);
        return path;
    };
    TextureCache* cache = TextureCache::getInstance();
    HeadlessRenderer renderer(64, 64);
    Texture* dropped = cache->addImage(copy("dropped.png"));
    Texture* cached = cache->addImage(copy("cached.png"));
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(cached, nullptr);
    // Asking for the handle puts the picture into the renderer. This has to happen before the
    // setting is switched on, so that this texture is the one that gives up its pixels.
    ASSERT_NE(dropped->handleFor(&renderer), 0u);
    // What counts is the setting at the time of upload: one texture was loaded before the switch
    // and one after it, and both are uploaded while it is on.
    cache->setKeepPixels(true);
    Texture* later = cache->addImage(copy("later.png"));
    ASSERT_NE(later, nullptr);
    for (Texture* texture : {cached, later})
        ASSERT_NE(texture->handleFor(&renderer), 0u);
    // Switching it off again does not take back pixels already kept, and it restores the shared
    // cache for other tests.
    cache->setKeepPixels(false);
    for (const char* name : {"dropped.png", "cached.png", "later.png"})
        std::filesystem::remove(folder.file(name));
    // With its file gone this texture has nothing to decode again, so the answer is null.
    EXPECT_EQ(dropped->getPixels(), nullptr);
    EXPECT_NE(cached->getPixels(), nullptr);
    EXPECT_NE(later->getPixels(), nullptr);
}

// --- pixels ------------------------------------------------------------------------------

namespace {

// Holds one picture read back from the renderer. The width travels with the bytes because
// pixelAtPoint needs it to find a row.
struct Frame {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

Frame drawPixels(SdlRenderer& renderer, Node* root, RenderColor clear = RenderColor{0, 0, 0, 255})
{
    Frame frame;
    renderer.beginFrame(clear);
    root->visit(&renderer, AffineTransform::identity(), 0);
    // Read back while the frame is still open, since SDL does not define what the back buffer
    // holds once it has been presented.
    renderer.readPixels(frame.rgba, frame.width, frame.height);
    renderer.endFrame();
    return frame;
}

} // namespace

TEST_F(SpriteTest, PixelsLandWherePositionAnchorAndRotationSay)
{
    std::string error;
    auto renderer = SdlRenderer::createOffscreen(96, 64, &error);
    ASSERT_TRUE(renderer) << error;
    // The output is 96 x 64 pixels for 48 x 32 points, two pixels to a point, so a mix-up between
    // pixels and points would move the picture away from the sampled places.
    renderer->setDesignResolution(48, 32);
    Director::getInstance()->setContentScaleFactor(0.5f); // the 8 x 4 image is 16 x 8 points

    RefPtr<Scene> scene = Scene::create();
    Sprite* sprite = Sprite::create("red-blue.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->getContentSize(), Size(16, 8));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(20, 10);
    scene->addChild(sprite);

    Frame frame = drawPixels(*renderer, scene.get());
    // Red on the left half (x 20..28), blue on the right (28..36), y 10..18.
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 22, 14).r, 255);
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 34, 14).b, 255);
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 18, 14).r, 0);
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 22, 20).r, 0);

    // Rotated 90 degrees clockwise about its centre (28, 14): red on top, blue below.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Moving the anchor to the centre would shift the picture, so the position becomes the old
    // corner plus half the size: 20 + 8 and 10 + 4.
    sprite->setPosition(28, 14);
    sprite->setRotation(90);
    frame = drawPixels(*renderer, scene.get());
    // Turned, the sprite covers x 24 to 32 and y 6 to 22, with the colours meeting at y 14. The
    // samples at 20 and 8 lie well inside the two halves, away from blended edges.
    const Rgba top = pixelAtPoint(*renderer, frame.rgba, frame.width, 28, 20);
    const Rgba bottom = pixelAtPoint(*renderer, frame.rgba, frame.width, 28, 8);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.b, 0);
    EXPECT_EQ(bottom.b, 255);
    EXPECT_EQ(bottom.r, 0);
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 22, 14).r, 0); // nothing left of it now

    // Flipped on x: blue on top.
    sprite->setFlippedX(true);
    // The flip runs along the sprite's own x axis, which now points down the screen, so it swaps
    // top and bottom.
    frame = drawPixels(*renderer, scene.get());
    EXPECT_EQ(pixelAtPoint(*renderer, frame.rgba, frame.width, 28, 20).b, 255);
}

TEST_F(SpriteTest, AdditiveSpriteAddsOntoWhatIsBelow)
{
    std::string error;
    auto renderer = SdlRenderer::createOffscreen(96, 64, &error);
    ASSERT_TRUE(renderer) << error;
    renderer->setDesignResolution(48, 32);
    Director::getInstance()->setContentScaleFactor(0.25f); // 32 x 16 points

    RefPtr<Scene> scene = Scene::create();
    Sprite* glow = Sprite::create("red-blue.png");
    ASSERT_NE(glow, nullptr);
    glow->setAnchorPoint(Vec2(0, 0));
    glow->setPosition(0, 0);
    glow->setBlendFunc(BlendFunc::ONE_ONE);
    glow->setColor(Color3B(100, 100, 100)); // red half adds (100, 0, 0), blue half (0, 0, 100)
    scene->addChild(glow);
    // The clear colour is not black so that adding can be told from covering: the left half must
    // reach 50 + 100 = 150 in red, while an ordinary opaque draw would leave 100. Green and blue
    // there keep the background's 60 and 70.
    const Frame frame = drawPixels(*renderer, scene.get(), RenderColor{50, 60, 70, 255});
    const Rgba left = pixelAtPoint(*renderer, frame.rgba, frame.width, 8, 8);
    const Rgba right = pixelAtPoint(*renderer, frame.rgba, frame.width, 24, 8);
    // A tolerance of 2 allows for rounding when the renderer multiplies and adds colours.
    EXPECT_NEAR(left.r, 150, 2);
    EXPECT_NEAR(left.g, 60, 2);
    EXPECT_NEAR(left.b, 70, 2);
    EXPECT_NEAR(right.r, 50, 2);
    EXPECT_NEAR(right.b, 170, 2);
}

TEST_F(SpriteTest, RotatedSheetFramesDrawUpright)
{
    // A 16 x 8 frame stored turned clockwise as 8 x 16: left half red, right half blue when shown.
    PixelBuffer sheet;
    sheet.allocate(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Four bytes to a pixel and 16 pixels to a row, although only the left 8 columns are
            // painted, because the stored frame is 8 wide and 16 high.
            std::uint8_t* p = sheet.rgba.data() + (y * 16 + x) * 4;
            // Turned clockwise, the shown left half lies along the stored top half.
            p[0] = y < 8 ? 255 : 0;
            p[2] = y < 8 ? 0 : 255;
            p[3] = 255;
        }
    }
    Image image;
    ASSERT_TRUE(image.initWithPixels(sheet));
    Texture* texture = TextureCache::getInstance()->addImage(&image, "rotated-sheet");
    ASSERT_NE(texture, nullptr);
    // The rectangle gives the size as shown, 16 x 8, and the flag says the sheet holds it turned.
    // If the flag were ignored, the top 16 x 8 strip would be drawn, where no blue was painted; a
    // turn the wrong way would swap the two colours.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 16, 8), true, Vec2(), Size(16, 8));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));

    std::string error;
    auto renderer = SdlRenderer::createOffscreen(96, 64, &error);
    ASSERT_TRUE(renderer) << error;
    renderer->setDesignResolution(48, 32);
    RefPtr<Scene> scene = Scene::create();
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    const Frame pixels = drawPixels(*renderer, scene.get());
    // Shown at (10, 10), the frame spans x 10 to 26 and changes colour at 18, so 13 falls in the
    // red half and 23 in the blue.
    EXPECT_EQ(pixelAtPoint(*renderer, pixels.rgba, pixels.width, 13, 14).r, 255);
    EXPECT_EQ(pixelAtPoint(*renderer, pixels.rgba, pixels.width, 23, 14).b, 255);
}
