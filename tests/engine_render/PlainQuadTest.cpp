// Plain quads drawn through SDL's copy and fill calls: which quads qualify, and that a scene
// drawn that way looks like the same scene drawn as triangles, pixel by pixel.
#include "RenderTestSupport.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/PlainQuad.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

RenderVertex corner(float x, float y, float u, float v, RenderColor c = RenderColor{255, 255, 255, 255})
{
    return vertex(x, y, c, u, v);
}

struct QuadCase {
    const char* what;
    RenderVertex a, b, c, d;
    int textureSize; // square texture; 0 untextured
    PlainQuad::Kind kind;
    double angle;
    bool flipX;
};

} // namespace

TEST(PlainQuadTest, TellsCopiesAndFillsFromQuadsThatMustStayTriangles)
{
    const RenderColor red{255, 0, 0, 128};
    // Corners as Renderer::drawQuad gets them after the screen's y flip: bottom-left first.
    const QuadCase cases[] = {
        {"upright copy", corner(10, 30, 0, 1), corner(30, 30, 1, 1), corner(30, 10, 1, 0), corner(10, 10, 0, 0), 8,
         PlainQuad::Kind::Copy, 0.0, false},
        // The picture's top edge down the right side: turned a quarter clockwise.
        {"quarter turn clockwise", corner(10, 10, 0, 1), corner(10, 30, 1, 1), corner(30, 30, 1, 0),
         corner(30, 10, 0, 0), 8, PlainQuad::Kind::Copy, 90.0, false},
        {"mirrored", corner(30, 30, 0, 1), corner(10, 30, 1, 1), corner(10, 10, 1, 0), corner(30, 10, 0, 0), 8,
         PlainQuad::Kind::Copy, 0.0, true},
        // Mirrored top to bottom: a left-right mirror turned half round.
        {"upside down", corner(10, 10, 0, 1), corner(30, 10, 1, 1), corner(30, 30, 1, 0), corner(10, 30, 0, 0), 8,
         PlainQuad::Kind::Copy, 180.0, true},
        // The same quarter turn met from another corner, as a frame stored turned gives it.
        {"stored turned", corner(10, 30, 1, 1), corner(30, 30, 1, 0), corner(30, 10, 0, 0), corner(10, 10, 0, 1), 8,
         PlainQuad::Kind::Copy, 90.0, false},
        // The upright copy turned an eighth clockwise about its centre (20, 20).
        {"turned 45 degrees", corner(5.857864f, 20, 0, 1), corner(20, 34.142136f, 1, 1), corner(34.142136f, 20, 1, 0),
         corner(20, 5.857864f, 0, 0), 8, PlainQuad::Kind::Copy, 45.0, false},
        {"upright fill", corner(0, 20, 0, 0, red), corner(40, 20, 0, 0, red), corner(40, 0, 0, 0, red),
         corner(0, 0, 0, 0, red), 0, PlainQuad::Kind::Fill, 0.0, false},
        {"turned fill", corner(20, 0, 0, 0, red), corner(40, 20, 0, 0, red), corner(20, 40, 0, 0, red),
         corner(0, 20, 0, 0, red), 0, PlainQuad::Kind::None, 0.0, false},
        {"skewed", corner(10, 30, 0, 1), corner(30, 30, 1, 1), corner(35, 10, 1, 0), corner(15, 10, 0, 0), 8,
         PlainQuad::Kind::None, 0.0, false},
        {"a colour per corner", corner(10, 30, 0, 1, red), corner(30, 30, 1, 1), corner(30, 10, 1, 0),
         corner(10, 10, 0, 0), 8, PlainQuad::Kind::None, 0.0, false},
        {"between texels", corner(10, 30, 0.05f, 1), corner(30, 30, 1, 1), corner(30, 10, 1, 0),
         corner(10, 10, 0.05f, 0), 8, PlainQuad::Kind::None, 0.0, false},
        {"texture sheared", corner(10, 30, 0, 1), corner(30, 30, 1, 0.5f), corner(30, 10, 1, 0),
         corner(10, 10, 0, 0.5f), 8, PlainQuad::Kind::None, 0.0, false},
        {"not a number", corner(NAN, 30, 0, 1), corner(30, 30, 1, 1), corner(30, 10, 1, 0), corner(10, 10, 0, 0), 8,
         PlainQuad::Kind::None, 0.0, false},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PlainQuad quad = PlainQuad::classify(c.a, c.b, c.c, c.d, c.textureSize, c.textureSize);
        ASSERT_EQ(quad.kind, c.kind);
        if (c.kind != PlainQuad::Kind::Copy)
            continue;
        EXPECT_NEAR(quad.angle, c.angle, 1e-4);
        EXPECT_EQ(quad.flipX, c.flipX);
        EXPECT_EQ(quad.sourceWidth, 8);
        EXPECT_EQ(quad.sourceHeight, 8);
    }
    const PlainQuad fill = PlainQuad::classify(cases[6].a, cases[6].b, cases[6].c, cases[6].d, 0, 0);
    EXPECT_EQ(fill.x, 0);
    EXPECT_EQ(fill.y, 0);
    EXPECT_EQ(fill.width, 40);
    EXPECT_EQ(fill.height, 20);
    EXPECT_EQ(fill.color.a, 128);
}

namespace {

// A picture whose every quarter differs (one of them see-through), with a transparent rim and
// a smooth ramp across, so a copy turned, flipped, tinted or shifted the wrong way shows.
Texture* markedTexture(const std::string& key, int width, int height)
{
    PixelBuffer pixels;
    pixels.allocate(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            const bool right = x >= width / 2, low = y >= height / 2;
            const int wave = (x * 3 + y * 2) % 510;
            p[0] = static_cast<std::uint8_t>(right ? 230 : 40);
            p[1] = static_cast<std::uint8_t>(low ? 200 : 30);
            p[2] = static_cast<std::uint8_t>(wave > 255 ? 510 - wave : wave);
            const bool rim = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            p[3] = rim ? 0 : (low && !right ? 170 : 255);
        }
    }
    Image image;
    image.initWithPixels(std::move(pixels));
    return TextureCache::getInstance()->addImage(&image, key);
}

class PlainQuadPictureTest : public RenderTest {
protected:
    // Every kind of quad the game draws, stacked: a background, a render texture of marks,
    // sprites turned by quarters and by odd angles, flipped, frames stored turned, tinted,
    // faded, additive, scaled, text, and colour layers.
    Scene* busyScene()
    {
        Director::getInstance()->setContentScaleFactor(2.0f);
        Scene* scene = Scene::create();
        Sprite* background = Sprite::createWithTexture(markedTexture("test-background", 960, 640));
        background->setPosition(240.0f, 160.0f);
        scene->addChild(background);

        Texture* sheet = markedTexture("test-sheet", 128, 128);
        _marks = RenderTexture::create(480.0f, 320.0f);
        _marks->setPosition(240.0f, 160.0f);
        _sheet = sheet;
        scene->addChild(_marks);

        const float turns[] = {0.0f, 90.0f, 180.0f, 270.0f, 33.0f, -71.5f, 12.25f, 145.0f};
        for (int i = 0; i < 24; ++i) {
            const bool storedTurned = i % 6 == 5;
            Sprite* sprite = Sprite::createWithTexture(sheet, Rect(static_cast<float>(i % 4) * 10.0f, static_cast<float>(i % 3) * 6.0f, 24, 16),
                                                       storedTurned);
            sprite->setPosition(30.0f + (i % 8) * 58.0f + 0.3f * i, 60.0f + (i / 8) * 90.0f + 0.45f * i);
            sprite->setRotation(turns[i % 8]);
            sprite->setFlippedX(i % 5 == 1);
            sprite->setFlippedY(i % 7 == 2);
            if (i % 3 == 1)
                sprite->setColor(Color3B(255, 120, 60));
            if (i % 4 == 3)
                sprite->setOpacity(150);
            if (i % 9 == 4)
                sprite->setBlendFunc(BlendFunc::ADDITIVE);
            sprite->setScale(i % 2 == 0 ? 1.5f : 0.75f);
            scene->addChild(sprite);
        }
        if (Label* label = Label::createWithTTF("00:42.17  Lap 2/3", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24)) {
            label->setTextColor(Color4B(78, 32, 15, 255));
            label->setPosition(240.0f, 300.0f);
            scene->addChild(label);
        }
        ColorLayer* panel = ColorLayer::create(Color4B(250, 250, 250, 255), 120.0f, 40.0f);
        panel->setPosition(20.5f, 250.25f);
        scene->addChild(panel);
        scene->addChild(ColorLayer::create(Color4B(0, 0, 40, 90)));
        return scene;
    }

    // Tyre marks painted into the render texture, as the race does it, on this renderer.
    void paintMarks()
    {
        _marks->beginWithClear(0, 0, 0, 0);
        for (int i = 0; i < 6; ++i) {
            Sprite* mark = Sprite::createWithTexture(_sheet, Rect(0, 0, 32, 32));
            mark->setColor(Color3B(20, 20, 20));
            mark->setPosition(40.0f + i * 70.0f, 60.0f + i * 20.0f);
            mark->setRotation(i * 15.0f);
            mark->visit();
        }
        _marks->end();
    }

    PixelBuffer draw(Scene* scene, bool copies)
    {
        return drawOffscreenFrame(scene, RenderColor{90, 110, 90, 255}, [&](SdlRenderer& renderer) {
            renderer.setPlainQuadCopies(copies);
            if (_marks != nullptr)
                paintMarks();
        });
    }

    RenderTexture* _marks = nullptr;
    Texture* _sheet = nullptr;
};

} // namespace

TEST_F(PlainQuadPictureTest, CopiesDrawTheSamePictureAsTriangles)
{
    Scene* scene = busyScene();
    const PixelBuffer triangles = draw(scene, false);
    const PixelBuffer copies = draw(scene, true);
    ASSERT_EQ(triangles.width, 960);
    ASSERT_EQ(copies.width, triangles.width);
    ASSERT_EQ(copies.height, triangles.height);
    saveScreen(triangles, "plain-quads-as-triangles");
    saveScreen(copies, "plain-quads-as-copies");

    // Each pixel alike within a small tolerance, allowing for the copy's texels and edges
    // landing up to a pixel away from the triangles' (they round sub-pixel positions and
    // sample differently): a pixel matches when one of its neighbours in the other picture
    // holds its colour. A wrong turn, flip, tint or blend fails whole areas.
    const int width = copies.width, height = copies.height;
    auto channel = [](const PixelBuffer& image, int x, int y, int k) {
        return static_cast<int>(image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + k]);
    };
    auto closest = [&](int x, int y) {
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                int worst = 0;
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(channel(copies, x, y, k) - channel(triangles, nx, ny, k)));
                best = std::min(best, worst);
            }
        }
        return best;
    };
    PixelBuffer difference;
    difference.allocate(width, height);
    int unlike = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int worst = closest(x, y);
            unlike += worst > 6;
            std::uint8_t* p = difference.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::min(255, worst * 4));
            p[3] = 255;
        }
    }
    saveScreen(difference, "plain-quads-difference");
    EXPECT_LT(unlike, width * height / 1000);
}

namespace {

// An opaque picture of the desktop window's size whose texels all differ from their
// neighbours by a step or two, shown by a sprite covering the whole window.
Scene* fullScreenPicture(PixelBuffer& expected)
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    PixelBuffer pixels;
    pixels.allocate(960, 640);
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 960; ++x) {
            std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * 960 + x) * 4;
            p[0] = static_cast<std::uint8_t>(x / 4);
            p[1] = static_cast<std::uint8_t>(y / 3);
            p[2] = static_cast<std::uint8_t>((x + y) / 7);
            p[3] = 255;
        }
    }
    expected = pixels;
    Image image;
    image.initWithPixels(std::move(pixels));
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(TextureCache::getInstance()->addImage(&image, "full-screen"));
    background->setPosition(240.0f, 160.0f);
    scene->addChild(background);
    return scene;
}

// Pixels whose colour is more than `tolerance` from the expected picture's.
int pixelsOff(const PixelBuffer& drawn, const PixelBuffer& expected, int tolerance)
{
    if (drawn.rgba.size() != expected.rgba.size())
        return static_cast<int>(expected.rgba.size() / 4);
    int off = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 3; ++k)
            worst = std::max(worst, std::abs(drawn.rgba[i + k] - expected.rgba[i + k]));
        off += worst > tolerance;
    }
    return off;
}

} // namespace

// SDL's software triangles overflow on a picture as large as the desktop window and draw one
// half of it from the wrong texels. The copy lays it down texel for texel; triangles (a quad
// that is not plain, or copies turned off) are split until they draw right.
TEST_F(PlainQuadPictureTest, AFullScreenPictureIsDrawnFromTheRightTexels)
{
    PixelBuffer expected;
    Scene* scene = fullScreenPicture(expected);
    EXPECT_EQ(pixelsOff(draw(scene, true), expected, 0), 0);
    // Nearest texels picked by the triangles may sit one step off the exact ones.
    EXPECT_EQ(pixelsOff(draw(scene, false), expected, 2), 0);
}
