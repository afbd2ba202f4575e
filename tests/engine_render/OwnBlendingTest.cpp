// Small pictures copied tinted, faded or scaled (smoke and other particles), turned pictures
// (a crack over a board) and see-through fills (the shade behind a popup) are drawn by the
// software renderer itself: the picture must be the one SDL's own copies and fills give.
#include "RenderTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/PointLighting.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A small picture whose texels differ in colour and alpha, from clear to opaque.
Texture* patternTexture()
{
    PixelBuffer pixels;
    pixels.allocate(20, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * 20 + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 13);
            p[1] = static_cast<std::uint8_t>(255 - y * 21);
            p[2] = static_cast<std::uint8_t>((x * y * 7) % 256);
            p[3] = static_cast<std::uint8_t>(x == 0 ? 0 : x == 19 ? 255 : (x * 37 + y * 11) % 256);
        }
    }
    Image image;
    image.initWithPixels(std::move(pixels));
    return TextureCache::getInstance()->addImage(&image, "test-pattern");
}

class OwnBlendingTest : public RenderTest {
public:
    // A scene at the window's content scale, on a patterned ground of six coloured stripes.
    static Scene* stripedScene()
    {
        Director::getInstance()->setContentScaleFactor(2.0f);
        Scene* scene = Scene::create();
        for (int i = 0; i < 6; ++i) {
            ColorLayer* stripe = ColorLayer::create(Color4B(static_cast<std::uint8_t>(40 * i), 90,
                                                            static_cast<std::uint8_t>(200 - 30 * i), 255),
                                                    80.0f, 320.0f);
            stripe->setPosition(80.0f * i, 0.0f);
            scene->addChild(stripe);
        }
        return scene;
    }

    // A car's smoke over a patterned ground, some puffs past the window's edges, with
    // additive sparks and tinted, faded, scaled and unscaled copies of a patterned picture,
    // under a popup's shade, a faint additive glow and a shade hanging off the window.
    Scene* smokeScene()
    {
        Scene* scene = stripedScene();
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        Texture* disc = ParticleSystem::getDefaultTexture();
        for (int i = 0; i < 160; ++i) {
            Sprite* puff = Sprite::createWithTexture(disc);
            puff->setScale((20.0f + 40.0f * unit(random)) / 16.0f);
            puff->setPosition(-20.0f + 520.0f * unit(random), -20.0f + 360.0f * unit(random));
            const auto grey = static_cast<std::uint8_t>(190 + 20 * unit(random));
            puff->setColor(Color3B(grey, grey, static_cast<std::uint8_t>(grey - 10)));
            puff->setOpacity(static_cast<std::uint8_t>(20 + 235 * unit(random)));
            if (i % 10 == 3)
                puff->setBlendFunc(BlendFunc::ADDITIVE);
            scene->addChild(puff);
        }
        Texture* pattern = patternTexture();
        for (int i = 0; i < 12; ++i) {
            Sprite* sprite = Sprite::createWithTexture(pattern);
            sprite->setScale(i % 3 == 0 ? 0.5f : 0.5f + 0.4f * i);
            sprite->setPosition(30.0f + 36.0f * i, 40.0f + 20.0f * (i % 4));
            sprite->setColor(Color3B(255, static_cast<std::uint8_t>(100 + 12 * i), 200));
            sprite->setOpacity(static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 120));
            if (i % 5 == 4)
                sprite->setBlendFunc(BlendFunc::ADDITIVE);
            scene->addChild(sprite);
        }
        // A board stretched from a small piece, as menus draw them.
        Sprite* board = Sprite::createWithTexture(pattern);
        board->setScaleX(17.0f);
        board->setScaleY(21.0f);
        board->setPosition(250.0f, 170.0f);
        scene->addChild(board);
        scene->addChild(ColorLayer::create(Color4B(10, 20, 30, 160)));
        ColorLayer* glow = ColorLayer::create(Color4B(200, 120, 40, 70), 200.0f, 100.0f);
        glow->setPosition(100.5f, 150.25f);
        glow->setBlendFunc(BlendFunc::ADDITIVE);
        scene->addChild(glow);
        ColorLayer* hanging = ColorLayer::create(Color4B(255, 255, 255, 33), 300.0f, 120.0f);
        hanging->setPosition(330.0f, -40.0f);
        scene->addChild(hanging);
        return scene;
    }

    // Large patterned pictures turned at many angles, scaled, flipped, tinted, faded and
    // added, some past the window's edges, over stripes.
    Scene* turnedScene()
    {
        Scene* scene = stripedScene();
        Texture* pattern = patternTexture();
        const float angles[] = {37.0f, -123.0f, 90.0f, 180.0f, 271.0f, 12.5f, -45.0f, 333.0f, 200.0f};
        for (int i = 0; i < 9; ++i) {
            Sprite* sprite = Sprite::createWithTexture(pattern);
            sprite->setScale(i % 3 == 0 ? 1.0f : 2.0f + 1.5f * i);
            sprite->setRotation(angles[i]);
            sprite->setFlippedX(i % 4 == 1);
            sprite->setPosition(-10.0f + 60.0f * i, 30.0f + 45.0f * (i % 5));
            sprite->setColor(Color3B(255, static_cast<std::uint8_t>(120 + 15 * i), 220));
            sprite->setOpacity(static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 110));
            if (i % 4 == 3)
                sprite->setBlendFunc(BlendFunc::ADDITIVE);
            scene->addChild(sprite);
        }
        // Corners 10 pixels inside each edge, and one wholly outside.
        const float edges[][2] = {{495.0f, 100.0f}, {200.0f, 338.0f}, {-15.0f, 250.0f}, {300.0f, -18.0f}, {530.0f, 40.0f}};
        for (const auto& at : edges) {
            Sprite* sprite = Sprite::createWithTexture(pattern);
            sprite->setScale(4.0f);
            sprite->setRotation(61.0f);
            sprite->setPosition(at[0], at[1]);
            scene->addChild(sprite);
        }
        return scene;
    }

    // Pictures SDL draws as triangles: pictures lit corner by corner (a car under a lamp),
    // turned, scaled, faded and added, some past the window's edges, and boards stretched
    // from slices that end between texels.
    Scene* triangleScene()
    {
        Scene* scene = stripedScene();
        Texture* pattern = patternTexture();
        Texture* normals = patternTexture(); // any colours make some normal or other
        normals->setKeepPixels(true);
        ShaderProgram* program = ShaderProgram::create(ShaderProgram::VertexStage::PositionTextureColorNoMvp, "light");
        const float angles[] = {0.0f, 33.0f, -71.0f, 90.0f, 160.0f, 251.0f, 12.0f};
        for (int i = 0; i < 7; ++i) {
            RefPtr<ShaderState> light = ShaderState::create(program);
            light->setUniformTexture(PointLighting::Normals, normals);
            light->setUniformVec3(PointLighting::LightPosition, Vec3(5.0f + 3.0f * i, 8, 20));
            light->setUniformVec3(PointLighting::LightColor, Vec3(1, 0.9f, 0.6f));
            light->setUniformVec3(PointLighting::AmbientColor, Vec3(0.3f, 0.3f, 0.4f));
            light->setUniformFloat(PointLighting::Brightness, 1.5f);
            light->setUniformFloat(PointLighting::CutoffRadius, 30);
            light->setUniformFloat(PointLighting::HalfRadius, 0.4f);
            Sprite* sprite = Sprite::createWithTexture(pattern);
            sprite->setShaderState(light.get());
            sprite->setScale(1.5f + 1.3f * i);
            sprite->setRotation(angles[i]);
            sprite->setFlippedX(i % 3 == 2);
            sprite->setPosition(20.0f + 70.0f * i, 60.0f + 50.0f * (i % 4));
            sprite->setOpacity(static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 150));
            if (i == 5)
                sprite->setBlendFunc(BlendFunc::ADDITIVE);
            scene->addChild(sprite);
        }
        for (int i = 0; i < 3; ++i) {
            NineSliceSprite* board =
                NineSliceSprite::createWithSpriteFrame(SpriteFrame::createWithTexture(pattern, Rect(0, 0, 10, 6)));
            board->setContentSize(Size(13.0f + 31.0f * i, 7.0f + 9.0f * i));
            board->setPosition(100.0f + 130.0f * i, 290.0f);
            board->setRotation(i == 2 ? 17.0f : 0.0f);
            scene->addChild(board);
        }
        return scene;
    }

    // Every pixel of `own` against `sdl`: how many differ, and the most any channel does. Both
    // pictures and their difference are saved under the name, for a look.
    static std::pair<int, int> compare(const PixelBuffer& own, const PixelBuffer& sdl, const std::string& name)
    {
        EXPECT_EQ(sdl.width, 960);
        if (own.width != sdl.width || own.height != sdl.height || own.rgba.size() != sdl.rgba.size()) {
            ADD_FAILURE() << name << ": the pictures differ in size";
            return {own.width * own.height, 255};
        }
        saveScreen(sdl, name + "-by-sdl");
        saveScreen(own, name + "-own");
        int unlike = 0, worst = 0;
        PixelBuffer difference;
        difference.allocate(own.width, own.height);
        for (std::size_t i = 0; i < own.rgba.size(); i += 4) {
            int pixel = 0;
            for (int k = 0; k < 4; ++k)
                pixel = std::max(pixel, std::abs(int{own.rgba[i + k]} - int{sdl.rgba[i + k]}));
            unlike += pixel > 0;
            worst = std::max(worst, pixel);
            difference.rgba[i] = difference.rgba[i + 1] = difference.rgba[i + 2] =
                static_cast<std::uint8_t>(std::min(255, pixel * 16));
            difference.rgba[i + 3] = 255;
        }
        saveScreen(difference, name + "-difference");
        return {unlike, worst};
    }

    // Layers of marks the size of the window and more, painted in a few places (tyre marks),
    // copied one to one over stripes, one scaled and one filled in a colour.
    Scene* targetScene()
    {
        Scene* scene = stripedScene();
        Texture* pattern = patternTexture();
        const float sizes[][2] = {{480, 320}, {700, 500}, {200, 150}};
        for (int i = 0; i < 3; ++i) {
            RenderTexture* marks = RenderTexture::create(sizes[i][0], sizes[i][1]);
            marks->setPosition(i == 1 ? 200.0f : 240.0f, i == 1 ? 100.0f : 160.0f);
            marks->setScale(i == 2 ? 1.7f : 1.0f);
            scene->addChild(marks);
            _paint.push_back([marks, pattern, i] {
                if (i == 2)
                    marks->clear(0.2f, 0.8f, 0.4f, 0.5f);
                for (int k = 0; k < 4; ++k) {
                    RefPtr<Sprite> mark = Sprite::createWithTexture(pattern);
                    mark->setPosition(40.0f + 90.0f * k + 30.0f * i, 30.0f + 50.0f * k);
                    mark->setRotation(25.0f * k);
                    mark->setScale(2.0f + k);
                    marks->begin();
                    mark->visit(Director::getInstance()->getRenderer(), AffineTransform::identity(), 0);
                    marks->end();
                }
            });
        }
        return scene;
    }

    // A picture as large as an arena's, opaque but for a see-through hole and soft edges,
    // copied one to one over stripes, past the window's edges too.
    Scene* largePictureScene()
    {
        Scene* scene = stripedScene();
        PixelBuffer pixels;
        pixels.allocate(700, 420);
        for (int y = 0; y < 420; ++y) {
            for (int x = 0; x < 700; ++x) {
                std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * 700 + x) * 4;
                p[0] = static_cast<std::uint8_t>(x * 7 + y);
                p[1] = static_cast<std::uint8_t>(y * 3);
                p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
                const bool hole = x > 300 && x < 520 && y > 100 && y < 330;
                const int edge = std::min({x, y, 699 - x, 419 - y});
                p[3] = hole ? 0 : edge < 40 ? static_cast<std::uint8_t>(edge * 6) : x > 640 ? 170 : 255;
            }
        }
        Image image;
        image.initWithPixels(std::move(pixels));
        Texture* picture = TextureCache::getInstance()->addImage(&image, "large-picture");
        for (const Vec2 at : {Vec2(175, 105), Vec2(390, 250)}) {
            Sprite* sprite = Sprite::createWithTexture(picture);
            sprite->setAnchorPoint(Vec2(0, 0));
            sprite->setPosition(at);
            scene->addChild(sprite);
        }
        return scene;
    }

    PixelBuffer draw(Scene* scene, bool own)
    {
        return drawOffscreenFrame(scene, RenderColor{30, 30, 30, 255}, [this, own](SdlRenderer& renderer) {
            renderer.setOwnBlending(own);
            for (const auto& paint : _paint)
                paint();
        });
    }

    // The second frame, the turns of the first seen once already.
    static PixelBuffer drawSecondFrame(Scene* scene, bool own)
    {
        return drawOffscreenFrame(scene, RenderColor{30, 30, 30, 255}, [own, scene](SdlRenderer& renderer) {
            renderer.setOwnBlending(own);
            renderer.beginFrame(RenderColor{30, 30, 30, 255});
            scene->visit(&renderer, AffineTransform::identity(), 0);
            renderer.endFrame();
        });
    }

    // What the scene paints into its render textures, for each renderer anew.
    std::vector<std::function<void()>> _paint;
};

// What each kind of own drawing may differ in, at most one pixel in `pixelsPerDifference`.
struct OwnDrawing {
    const char* name;
    Scene* (OwnBlendingTest::*scene)();
    bool secondFrame;
    int pixelsPerDifference;
};

const OwnDrawing OwnDrawings[] = {
    // Same arithmetic, same texels, so the same pixels; a few may differ where SDL would round
    // a clipped copy's texels otherwise. A wrong tint, blend, rounding or position changes
    // whole areas.
    {"own-blending", &OwnBlendingTest::smokeScene, false, 2000},
    // The texels SDL's turn picks, blended with its arithmetic: a texel off by one along an
    // edge or a rounding apart at most. A turn the wrong way, a missed flip or a shifted
    // picture changes whole areas. Turns seen for the first time are made for the one copy,
    // those seen again are kept.
    {"own-turned", &OwnBlendingTest::turnedScene, false, 2000},
    {"own-turned-again", &OwnBlendingTest::turnedScene, true, 2000},
    // The same pixels inside, the same texel and colour for each, so the same picture: an edge
    // pixel given to the wrong triangle shows, a triangle off by a pixel, a colour
    // interpolated otherwise or a wrong blend changes whole areas.
    {"own-triangles", &OwnBlendingTest::triangleScene, false, 20000},
    // Only the part of a render target anything was drawn into is copied: exactly the same
    // picture, as the rest is see-through.
    {"own-target-parts", &OwnBlendingTest::targetScene, false, 100000},
    // Opaque tiles copied unblended, see-through ones skipped: exactly the same picture.
    {"own-opacity-tiles", &OwnBlendingTest::largePictureScene, false, 100000},
};

} // namespace

TEST_F(OwnBlendingTest, OwnDrawingDrawsTheSamePictureAsSdl)
{
    for (const OwnDrawing& drawing : OwnDrawings) {
        _paint.clear();
        Scene* scene = (this->*drawing.scene)();
        const PixelBuffer sdl = drawing.secondFrame ? drawSecondFrame(scene, false) : draw(scene, false);
        const PixelBuffer own = drawing.secondFrame ? drawSecondFrame(scene, true) : draw(scene, true);
        const auto [unlike, worst] = compare(own, sdl, drawing.name);
        EXPECT_LT(unlike, own.width * own.height / drawing.pixelsPerDifference)
            << drawing.name << ": worst difference " << worst;
    }
}
