// Pixel tests of the renderer itself through SDL's software renderer (no window needed).
#include "RenderTestSupport.h"

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Pixel {
    int r, g, b, a;
};

// Rows count from the top, and x and y are not checked against the buffer. With width 96, pixel
// (26, 50) starts at (50 * 96 + 26) * 4 = 19304. The cast comes first so that the product is not
// computed in int.
Pixel pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return Pixel{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void square(Renderer& renderer, float x, float y, float size, RenderColor c, BlendMode blend = BlendMode::Alpha,
            TextureHandle texture = 0)
{
    // Corners run counter-clockwise from the bottom-left. v is 1 at the bottom and 0 at the top,
    // because design y grows upward while image rows run downward; swapping them would draw
    // textures upside down.
    const RenderVertex corners[4] = {vertex(x, y, c, 0, 1), vertex(x + size, y, c, 1, 1),
                                     vertex(x + size, y + size, c, 1, 0), vertex(x, y + size, c, 0, 0)};
    renderer.drawQuad(texture, blend, corners);
}

// Design 48 x 32 points shown on 96 x 64 pixels: the desktop's 2x, in miniature.
std::unique_ptr<SdlRenderer> miniature()
{
    std::string error;
    auto renderer = SdlRenderer::createOffscreen(96, 64, &error);
    // ASSERT_NE needs a void function, so a failure is only recorded here and the null goes back
    // to the tests, which each assert on it.
    EXPECT_NE(renderer, nullptr) << error;
    if (renderer)
        renderer->setDesignResolution(48, 32);
    return renderer;
}

} // namespace

TEST(RendererPixels, QuadLandsAtItsPointsWithTheOriginBottomLeft)
{
    auto renderer = miniature();
    ASSERT_TRUE(renderer);
    renderer->beginFrame(RenderColor{0, 0, 0, 255});
    square(*renderer, 10, 4, 6, RenderColor{255, 0, 0, 255}); // points 10..16 x 4..10
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    ASSERT_EQ(width, 96);
    ASSERT_EQ(height, 64);
    // Pixels 20..32 across, and from the bottom 8..20, i.e. rows 44..56 from the top.
    EXPECT_EQ(pixelAt(pixels, width, 26, 50).r, 255);
    EXPECT_EQ(pixelAt(pixels, width, 21, 45).r, 255);
    EXPECT_EQ(pixelAt(pixels, width, 31, 55).r, 255);
    // The square covers columns 20 to 31 and rows 44 to 55. The outside samples leave at least one
    // pixel free next to it, so an edge rounded outwards by one pixel is tolerated.
    EXPECT_EQ(pixelAt(pixels, width, 18, 50).r, 0);
    EXPECT_EQ(pixelAt(pixels, width, 34, 50).r, 0);
    EXPECT_EQ(pixelAt(pixels, width, 26, 42).r, 0);
    EXPECT_EQ(pixelAt(pixels, width, 26, 58).r, 0);
    renderer->endFrame();
}

TEST(RendererPixels, AdditiveBlendingAddsAndAlphaBlendingMixes)
{
    auto renderer = miniature();
    ASSERT_TRUE(renderer);
    renderer->beginFrame(RenderColor{100, 40, 0, 255});
    square(*renderer, 0, 0, 10, RenderColor{50, 60, 70, 255}, BlendMode::Additive);
    square(*renderer, 20, 0, 10, RenderColor{200, 200, 200, 128}, BlendMode::Alpha);
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    const Pixel added = pixelAt(pixels, width, 10, 54);
    // Additive sums each channel: 100 + 50, 40 + 60 and 0 + 70. Pixel (10, 54) is point (5, 5),
    // the middle of the first square.
    EXPECT_NEAR(added.r, 150, 2);
    EXPECT_NEAR(added.g, 100, 2);
    EXPECT_NEAR(added.b, 70, 2);
    const Pixel mixed = pixelAt(pixels, width, 50, 54);
    // Alpha 128 is about 0.5, so red is 200 * 0.502 + 100 * 0.498, near 150, while green lands
    // near 120 and blue near 100. The margin allows for rounding in the blend.
    EXPECT_NEAR(mixed.r, 150, 3);
    EXPECT_NEAR(mixed.g, 120, 3);
    EXPECT_NEAR(mixed.b, 100, 3);
    const Pixel untouched = pixelAt(pixels, width, 80, 10);
    EXPECT_EQ(untouched.r, 100);
    EXPECT_EQ(untouched.g, 40);
}

TEST(RendererPixels, ClipKeepsDrawsInsideItsRectangle)
{
    auto renderer = miniature();
    ASSERT_TRUE(renderer);
    renderer->beginFrame(RenderColor{0, 0, 0, 255});
    renderer->pushClip(RenderRect{0, 0, 24, 32});
    square(*renderer, 16, 8, 16, RenderColor{0, 255, 0, 255});
    renderer->popClip();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    EXPECT_EQ(pixelAt(pixels, width, 40, 40).g, 255);
    // The square spans pixels 32..64 but the clip ends at point 24, pixel 48. Column 52 is
    // therefore inside the square and outside the clip, and would be green if the clip were
    // ignored.
    EXPECT_EQ(pixelAt(pixels, width, 52, 40).g, 0);
}

TEST(RendererPixels, TargetTexturePixelsSurviveAPngRoundTrip)
{
    auto renderer = miniature();
    ASSERT_TRUE(renderer);
    const TextureHandle target = renderer->createTargetTexture(20, 10);
    ASSERT_NE(target, 0u);
    renderer->beginTarget(target, 20, 10, 2.0f); // 10 x 5 points
    renderer->clear(RenderColor{0, 0, 0, 0});
    square(*renderer, 0, 0, 5, RenderColor{255, 128, 0, 255});
    square(*renderer, 5, 0, 5, RenderColor{0, 0, 255, 255});
    PixelBuffer drawn;
    // Read before endTarget, while the target is bound, so the result is its 20 x 10 pixels and
    // not the 96 x 64 screen.
    ASSERT_TRUE(renderer->readPixels(drawn.rgba, drawn.width, drawn.height));
    renderer->endTarget();
    ASSERT_EQ(drawn.width, 20);
    ASSERT_EQ(drawn.height, 10);

    const std::string path = (std::filesystem::temp_directory_path() / "vellum-render-roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(ImageCodec::savePng(drawn, path, &error)) << error;
    PixelBuffer back;
    ASSERT_TRUE(ImageCodec::decodeFile(path, back, &error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, 20);
    EXPECT_EQ(back.height, 10);
    EXPECT_EQ(back.rgba, drawn.rgba);
    // The orange square fills the bottom-left 10 x 10 pixels, the rest of the top row is empty.
    EXPECT_EQ(pixelAt(drawn.rgba, 20, 2, 5).r, 255);
    EXPECT_EQ(pixelAt(drawn.rgba, 20, 2, 5).a, 255);
    // The second square starts at point 5, pixel 10 at scale 2, so column 15 is blue.
    EXPECT_EQ(pixelAt(drawn.rgba, 20, 15, 5).b, 255);
}

TEST(RendererPixels, TexturedQuadSamplesTheImageUpright)
{
    auto renderer = miniature();
    ASSERT_TRUE(renderer);
    // 16 x 16 image in quarters: top red, green; bottom blue, white. (SDL's software
    // rasteriser samples tiny textures imprecisely, so the image is not made smaller.)
    std::vector<std::uint8_t> image(16 * 16 * 4);
    const std::uint8_t quarters[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int k = 0; k < 4; ++k)
                image[(y * 16 + x) * 4 + k] = quarters[(y >= 8) * 2 + (x >= 8)][k];
    const TextureHandle texture = renderer->createTexture(16, 16, image.data(), 64);
    ASSERT_NE(texture, 0u);
    renderer->beginFrame(RenderColor{0, 0, 0, 255});
    // White leaves the texture's colours as they are. 32 points are 64 pixels, so each texel
    // covers 4 x 4 and the samples at 8 and 56 fall near texels 2 and 14, well inside their
    // quarters.
    square(*renderer, 0, 0, 32, RenderColor{255, 255, 255, 255}, BlendMode::Alpha, texture);
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    // The square covers pixels 0..64 x 0..64; its top-left quarter is red.
    const Pixel topLeft = pixelAt(pixels, width, 8, 8);
    const Pixel bottomRight = pixelAt(pixels, width, 56, 56);
    EXPECT_GT(topLeft.r, 200);
    EXPECT_LT(topLeft.g, 60);
    // Only the white quarter is high in both green and blue, so these two checks together rule out
    // a flipped or mirrored image.
    EXPECT_GT(bottomRight.g, 200);
    EXPECT_GT(bottomRight.b, 200);
    renderer->destroyTexture(texture);
}

TEST(RendererLetterbox, ShowAllFitsTheDesignAndMapsOutputPixelsBack)
{
    HeadlessRenderer renderer(1000, 640);
    renderer.setDesignResolution(480, 320);
    // 1000 / 480 is about 2.08 and 640 / 320 is 2; the smaller factor is used so that the whole
    // design fits. It takes 960 pixels across, and the remaining 40 are split into 20 on each
    // side.
    EXPECT_FLOAT_EQ(renderer.screenScale(), 2.0f);
    const RenderRect area = renderer.viewport();
    EXPECT_FLOAT_EQ(area.x, 20.0f);
    EXPECT_FLOAT_EQ(area.width, 960.0f);
    float x = 0, y = 0;
    // Output y runs down from the top and design y up from the bottom, so the bottom edge 640
    // becomes 0. In the second call x 500 becomes (500 - 20) / 2 = 240 and the top edge 0 becomes
    // 320.
    renderer.outputToDesign(20.0f, 640.0f, x, y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    renderer.outputToDesign(500.0f, 0.0f, x, y);
    EXPECT_FLOAT_EQ(x, 240.0f);
    EXPECT_FLOAT_EQ(y, 320.0f);
}

TEST(HeadlessRendererTest, CountsAndBatchesWithoutPixelsAndReadsBackTransparency)
{
    HeadlessRenderer renderer(96, 64);
    renderer.setDesignResolution(48, 32);
    const TextureHandle a = renderer.createTexture(4, 4, nullptr, 0);
    const TextureHandle b = renderer.createTexture(4, 4, nullptr, 0);
    renderer.setRecording(true);
    renderer.beginFrame(RenderColor{0, 0, 0, 255});
    square(renderer, 0, 0, 4, RenderColor{255, 255, 255, 255}, BlendMode::Alpha, a);
    square(renderer, 4, 0, 4, RenderColor{255, 255, 255, 255}, BlendMode::Alpha, a);
    square(renderer, 8, 0, 4, RenderColor{255, 255, 255, 255}, BlendMode::Alpha, b);
    square(renderer, 12, 0, 4, RenderColor{255, 255, 255, 255}, BlendMode::Additive, b);
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer.readPixels(pixels, width, height));
    renderer.endFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 4u);
    EXPECT_EQ(renderer.stats().batches, 3u); // a, a | b | b additive
    EXPECT_EQ(renderer.stats().triangles, 8u);
    ASSERT_EQ(renderer.records().size(), 4u);
    // Records are kept per draw, not per batch, so index 1 is the second square, at x 4, although
    // it shares a batch with the first.
    EXPECT_FLOAT_EQ(renderer.records()[1].bounds.x, 4.0f);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 64);
    EXPECT_EQ(pixels.size(), 96u * 64u * 4u);
    // Alpha is 0 although beginFrame was given 255, as this renderer keeps no picture; the
    // headless screen capture test expects the same.
    EXPECT_EQ(pixels[3], 0);
}

TEST(ImageCodecTest, JpegAndPngDecodeFromBytesAndGarbageDoesNot)
{
    PixelBuffer image;
    image.allocate(16, 8);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 200;
        image.rgba[i + 1] = 100;
        image.rgba[i + 2] = 50;
        image.rgba[i + 3] = 255;
    }
    const auto folder = std::filesystem::temp_directory_path();
    const std::string jpeg = (folder / "vellum-codec.jpg").string();
    std::string error;
    ASSERT_TRUE(ImageCodec::saveJpeg(image, jpeg, 95, &error)) << error;
    PixelBuffer back;
    ASSERT_TRUE(ImageCodec::decodeFile(jpeg, back, &error)) << error;
    EXPECT_EQ(back.width, 16);
    EXPECT_EQ(back.height, 8);
    // JPEG is lossy, so even a flat colour may come back a few levels off; hence the margin, where
    // the PNG round trip compares exactly.
    EXPECT_NEAR(back.rgba[0], 200, 6);
    EXPECT_NEAR(back.rgba[2], 50, 6);
    std::filesystem::remove(jpeg);

    const std::uint8_t garbage[] = {'<', 'h', 't', 'm', 'l', '>', 0, 1, 2, 3};
    PixelBuffer none;
    EXPECT_FALSE(ImageCodec::decodeBytes(garbage, sizeof garbage, none, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageCodec::decodeBytes(nullptr, 0, none, &error));
    EXPECT_FALSE(ImageCodec::decodeFile("/no/such/image.png", none, &error));
    // The message has to contain the path, so that it tells which picture could not be loaded.
    EXPECT_NE(error.find("/no/such/image.png"), std::string::npos);
}

// The desktop loop waits out each frame itself unless showing it waits for the display; a
// drawing into memory never does, so claiming it would run the loop flat out.
TEST(RendererPixels, ASurfaceOfOurOwnNeverClaimsToWaitForTheDisplay)
{
    auto renderer = SdlRenderer::createOffscreen(64, 32);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->presentsWithVsync());
    // SDL's own name for its software renderer, which needs neither a window nor a graphics card.
    EXPECT_EQ(renderer->driverName(), "software");
}
