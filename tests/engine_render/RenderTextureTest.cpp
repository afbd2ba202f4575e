// Render textures, screen capture and the drawing of the two transitions, through the
// software renderer (and the headless one where no pixels exist).
#include "RenderTestSupport.h"

#include "tests/support/TempFolder.h"

#include "engine/base/RefPtr.h"
#include "engine/director/FrameDrawer.h"
#include "engine/director/ScreenCapture.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/View.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <filesystem>

using namespace engine;

namespace {

Rgba pixelOf(const PixelBuffer& image, int x, int y)
{
    const std::uint8_t* p = image.at(x, y);
    return Rgba{p[0], p[1], p[2], p[3]};
}

} // namespace

// Gives each test a 96 x 64 software renderer showing a 48 x 32 design, so one point is 2 x 2
// pixels, and installs it in the FrameDrawer so that Director::stepFrame draws into memory.
// TearDown uninstalls it first and destroys it last.
class RenderTextureTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        FileUtils::getInstance()->setWritableFolder(_folder.path());
        std::string error;
        _renderer = SdlRenderer::createOffscreen(96, 64, &error);
        ASSERT_TRUE(_renderer) << error;
        _renderer->setDesignResolution(48, 32);
        FrameDrawer::getInstance()->install(_renderer.get());
        View* view = View::create(Size(96, 64), "test");
        view->setDesignResolutionSize(48, 32, ResolutionPolicy::ShowAll);
        Director::getInstance()->setView(view);
    }
    void TearDown() override
    {
        // The flag lives in a singleton, so one left on would make captures fail in later tests of
        // the same process.
        FrameDrawer::getInstance()->setForceCaptureFailure(false);
        FrameDrawer::getInstance()->uninstall();
        Director::getInstance()->setView(nullptr);
        RenderTest::TearDown();
        // Last, because FrameDrawer was given a raw pointer to it, and the base teardown releases
        // pooled objects and cached textures that may have been made with it.
        _renderer.reset();
    }

    PixelBuffer screen()
    {
        PixelBuffer frame;
        _renderer->readPixels(frame.rgba, frame.width, frame.height);
        return frame;
    }

    TempFolder _folder;
    std::unique_ptr<SdlRenderer> _renderer;
};

TEST_F(RenderTextureTest, SizeIsTruncatedToWholePointsAndPixelsFollowTheContentScale)
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    RenderTexture* texture = RenderTexture::create(10.7f, 5.2f);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(10, 5));
    // 10.7 points become 10 before scaling, hence 20 pixels; scaling first would give 21.4 and so
    // 21. The height cannot tell the two orders apart, as 5.2 gives 10 either way.
    EXPECT_EQ(texture->getPixelsWide(), 20);
    EXPECT_EQ(texture->getPixelsHigh(), 10);
    EXPECT_EQ(texture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Half a point truncates to 0, and a texture without width is refused with null instead of
    // being made empty.
    EXPECT_EQ(RenderTexture::create(0.5f, 10), nullptr);
}

TEST_F(RenderTextureTest, PaintedNodesKeepTheirPlaceAndSurviveAPngRoundTrip)
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    RefPtr<RenderTexture> texture = RenderTexture::create(10, 5);
    ASSERT_TRUE(texture);
    RefPtr<ColorLayer> brush = ColorLayer::create(Color4B(255, 128, 0, 255), 3, 2);
    brush->setPosition(1, 1); // points inside the texture, origin bottom-left
    texture->beginWithClear(0, 0, 0, 0);
    brush->visit();
    texture->end();

    Image* image = texture->newImage();
    ASSERT_NE(image, nullptr);
    // newImage hands over a reference that the test releases itself, so the pixels are copied out
    // before the release.
    const PixelBuffer pixels = image->getPixels();
    image->release();
    ASSERT_EQ(pixels.width, 20);
    ASSERT_EQ(pixels.height, 10);
    // Points (1..4, 1..3) are pixels x 2..8 and, counted from the top, rows 4..8.
    EXPECT_EQ(pixelOf(pixels, 3, 6).r, 255);
    EXPECT_EQ(pixelOf(pixels, 3, 6).g, 128);
    EXPECT_EQ(pixelOf(pixels, 3, 6).a, 255);
    // Column 9 is just beyond the right edge and row 2 is above the top one. Measured from the top
    // instead, the layer would fill rows 2 to 5, and the checks at rows 6 and 2 would fail.
    EXPECT_EQ(pixelOf(pixels, 9, 6).a, 0);
    EXPECT_EQ(pixelOf(pixels, 3, 2).a, 0);

    // The content persists until cleared; a second brush adds to it.
    brush->setPosition(6, 1);
    texture->begin();
    brush->visit();
    texture->end();

    std::string savedPath;
    int calls = 0;
    ASSERT_TRUE(texture->saveToFile("profileImage.png", true, [&](RenderTexture* sender, const std::string& path) {
        EXPECT_EQ(sender, texture.get());
        savedPath = path;
        ++calls;
    }));
    EXPECT_EQ(calls, 0); // on the main thread, later
    // The callback was only queued; it holds references to locals of this test, so it is run here
    // while they exist.
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(savedPath, _folder.path() + "/profileImage.png");

    PixelBuffer back;
    std::string error;
    ASSERT_TRUE(ImageCodec::decodeFile(savedPath, back, &error)) << error;
    Image* again = texture->newImage();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(back.rgba, again->getPixels().rgba);
    again->release();
    // The second brush covers points 6..9, which are pixels 12..18, so column 13 is coloured only
    // if that pass was added.
    EXPECT_EQ(pixelOf(back, 13, 6).r, 255);
    EXPECT_EQ(pixelOf(back, 13, 6).a, 255);

    texture->clear(0, 0, 0, 0);
    Image* cleared = texture->newImage();
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(pixelOf(cleared->getPixels(), 3, 6).a, 0);
    cleared->release();
}

TEST_F(RenderTextureTest, ASpriteOfARewrittenFileShowsTheNewPicture)
{
    RefPtr<RenderTexture> texture = RenderTexture::create(4, 4);
    ASSERT_TRUE(texture);
    const std::string path = _folder.path() + "/profileImage.png";
    auto paintAndLoad = [&](const Color4B& color) {
        RefPtr<ColorLayer> fill = ColorLayer::create(color, 4, 4);
        texture->beginWithClear(0, 0, 0, 0);
        fill->visit();
        texture->end();
        // The sprite is made straight afterwards with no drain of the queue, so the file must be
        // complete when saveToFile returns.
        EXPECT_TRUE(texture->saveToFile("profileImage.png"));
        Sprite* sprite = Sprite::create(path);
        EXPECT_NE(sprite, nullptr);
        const PixelBuffer* pixels = sprite != nullptr ? sprite->getTexture()->getPixels() : nullptr;
        // A missing sprite or missing pixels yield an all-zero pixel, which fails the checks for
        // 255 below.
        return pixels != nullptr ? pixelOf(*pixels, 1, 1) : Rgba{};
    };
    EXPECT_EQ(paintAndLoad(Color4B(255, 0, 0, 255)).r, 255);
    // Same path, and no clearCaches in between: if the texture cached for the red file were
    // reused, r would still be 255.
    const Rgba second = paintAndLoad(Color4B(0, 0, 255, 255));
    EXPECT_EQ(second.r, 0);
    EXPECT_EQ(second.b, 255);
}

TEST_F(RenderTextureTest, SaveIntoAnUnwritablePlaceFailsWithoutACallback)
{
    RefPtr<RenderTexture> texture = RenderTexture::create(4, 4);
    ASSERT_TRUE(texture);
    int calls = 0;
    EXPECT_FALSE(texture->saveToFile("/proc/no-such-folder/x.png", true, [&](RenderTexture*, const std::string&) {
        ++calls;
    }));
    // Without this drain a wrongly queued callback would go unnoticed, as it would still be
    // waiting.
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(RenderTextureTest, IsDrawnAsANodeCentredOnItsPosition)
{
    RefPtr<Scene> scene = Scene::create();
    RenderTexture* texture = RenderTexture::create(8, 8);
    ASSERT_NE(texture, nullptr);
    RefPtr<ColorLayer> brush = ColorLayer::create(Color4B(0, 0, 255, 255), 8, 8);
    texture->begin();
    brush->visit();
    texture->end();
    texture->setPosition(24, 16);
    scene->addChild(texture);
    Director::getInstance()->runWithScene(scene.get());
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    const PixelBuffer frame = screen();
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 24, 16).b, 255);
    // Anchored at its middle, the 8 x 8 texture spans points 20..28 by 12..20. This point lies
    // near its lower-left corner and would be missed if the position meant that corner; x 18 lies
    // outside.
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 21, 13).b, 255);
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 18, 16).b, 0);
}

TEST_F(RenderTextureTest, ScreenCaptureWritesTheFrameAndCompletesOnALaterFrame)
{
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 200, 0, 255), 24, 32));
    Director::getInstance()->runWithScene(scene.get());
    Director::getInstance()->stepFrame(1.0f / 60.0f);

    int calls = 0;
    bool succeeded = false;
    std::string path;
    ScreenCapture::captureScreen(
        [&](bool ok, const std::string& file) {
            ++calls;
            succeeded = ok;
            path = file;
        },
        "GameResult.png");
    // The capture takes two frames: this one writes the file and leaves the callback waiting, and
    // the next one delivers it. The file and the untouched counter are both checked between them.
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(std::filesystem::exists(_folder.path() + "/GameResult.png"));
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(path, _folder.path() + "/GameResult.png");

    PixelBuffer image;
    ASSERT_TRUE(ImageCodec::decodeFile(path, image));
    EXPECT_EQ(image.width, 96);
    EXPECT_EQ(image.height, 64);
    EXPECT_EQ(pixelOf(image, 10, 30).g, 200); // left half green
    // The layer is 24 points wide, so it ends at pixel 48. Column 80 shows the cleared background,
    // which is opaque here, while the headless capture reads back alpha 0.
    EXPECT_EQ(pixelOf(image, 80, 30).g, 0);
    EXPECT_EQ(pixelOf(image, 80, 30).a, 255);

    FrameDrawer::getInstance()->setForceCaptureFailure(true);
    // succeeded is still true from the first capture, so the false expected below can come only
    // from this callback, which must arrive even on failure.
    ScreenCapture::captureScreen([&](bool ok, const std::string&) { succeeded = ok; ++calls; }, "GameStats.png");
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(succeeded);
}

TEST_F(RenderTextureTest, HeadlessCaptureIsATransparentImageOfTheFrameSize)
{
    FrameDrawer::getInstance()->uninstall();
    HeadlessRenderer headless(960, 640);
    headless.setDesignResolution(480, 320);
    FrameDrawer::getInstance()->install(&headless);
    RefPtr<Scene> scene = Scene::create();
    Director::getInstance()->runWithScene(scene.get());
    bool succeeded = false;
    ScreenCapture::captureScreen([&](bool ok, const std::string&) { succeeded = ok; }, "GameStats.png");
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_TRUE(succeeded);
    PixelBuffer image;
    ASSERT_TRUE(ImageCodec::decodeFile(_folder.path() + "/GameStats.png", image));
    // The view still has the fixture's 96 x 64, so this size shows that the capture follows the
    // installed renderer.
    EXPECT_EQ(image.width, 960);
    EXPECT_EQ(image.height, 640);
    EXPECT_EQ(pixelOf(image, 100, 100).a, 0);
    // headless is a local and dies before TearDown runs, so the Director and FrameDrawer let go of
    // it here.
    Director::getInstance()->reset();
    FrameDrawer::getInstance()->uninstall();
}

TEST_F(RenderTextureTest, CaptureWithNothingDrawingFramesFailsOnTheNextFrame)
{
    FrameDrawer::getInstance()->uninstall();
    int calls = 0;
    bool succeeded = true;
    ScreenCapture::captureScreen(
        [&](bool ok, const std::string&) {
            ++calls;
            succeeded = ok;
        },
        "GameResult.png");
    EXPECT_EQ(calls, 0);
    // No frame is stepped, so the failure has to arrive through the main thread queue alone.
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(std::filesystem::exists(_folder.path() + "/GameResult.png"));
}

namespace {

Scene* colouredScene(const Color4B& color)
{
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(color, 48, 32));
    return scene;
}

} // namespace

TEST_F(RenderTextureTest, RadialTransitionRevealsTheIncomingSceneCounterClockwiseFromTwelve)
{
    Director* director = Director::getInstance();
    director->runWithScene(colouredScene(Color4B(255, 0, 0, 255)));
    director->stepFrame(0.25f);
    auto* transition = RadialProgressTransition::create(1.0f, colouredScene(Color4B(0, 0, 255, 255)));
    ASSERT_NE(transition, nullptr);
    director->pushScene(transition);
    director->stepFrame(0.25f); // starts; drawn at progress 0
    director->stepFrame(0.25f); // a quarter: the top-left quarter
    ASSERT_FLOAT_EQ(transition->getProgress(), 0.25f);
    PixelBuffer frame = screen();
    // The centre is (24, 16), so this point is offset by (-10, 12), about 40 degrees
    // counter-clockwise from twelve and inside the 90 swept so far. The lower-left point is at
    // about 140 degrees and the upper-right one at about 320; a clockwise sweep would have shown
    // blue there first.
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 14, 28).b, 255); // upper left
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 34, 28).r, 255); // upper right
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 14, 4).r, 255);  // lower left

    director->stepFrame(0.25f); // half: the left half
    frame = screen();
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 14, 4).b, 255);
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 34, 4).r, 255);
    director->stepFrame(0.25f);
    director->stepFrame(0.25f); // over: the incoming scene alone
    EXPECT_FALSE(director->isInTransition());
    frame = screen();
    // At about 320 degrees this is the last sampled sector to turn; three quarters, or 270
    // degrees, would still leave it red.
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 34, 28).b, 255);
}

TEST_F(RenderTextureTest, MoveInFromBottomSlidesTheIncomingSceneUp)
{
    Director* director = Director::getInstance();
    director->runWithScene(colouredScene(Color4B(255, 0, 0, 255)));
    director->stepFrame(0.1f);
    director->pushScene(MoveInFromBottomTransition::create(0.2f, colouredScene(Color4B(0, 0, 255, 255))));
    director->stepFrame(0.1f);
    director->stepFrame(0.1f); // half way: the incoming scene covers the lower half
    const PixelBuffer frame = screen();
    // Half of 32 points puts the incoming scene at y -16, covering 0..16. The samples at 8 and 24
    // sit mid-half, well away from the moving edge.
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 24, 8).b, 255);
    EXPECT_EQ(pixelAtPoint(*_renderer, frame.rgba, frame.width, 24, 24).r, 255);
}
