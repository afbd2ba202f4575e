// One frame of a busy screen, about 300 sprites and 30 labels at 960 x 640 pixels (the
// desktop window), drawn through SDL's software renderer and through the headless backend;
// and one frame of a race as the game draws it (background, tyre marks, cars and people,
// HUD text, a tinting colour layer), through the software renderer's copy and fill calls and,
// for comparison, as triangles only; a car's smoke and a crack over a popup's board, drawn by
// the software renderer itself and, for comparison, by SDL.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/PointLighting.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace engine;

namespace {

// The cached texture under the key, or a new one of the size whose pixels `paint` sets.
Texture* cachedTexture(const std::string& key, int width, int height,
                       const std::function<void(int x, int y, std::uint8_t* rgba)>& paint)
{
    if (Texture* cached = TextureCache::getInstance()->getTextureForKey(key))
        return cached;
    PixelBuffer pixels;
    pixels.allocate(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            paint(x, y, pixels.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4);
    Image image;
    image.initWithPixels(std::move(pixels));
    return TextureCache::getInstance()->addImage(&image, key);
}

// A 4 x 4 sheet of 80 x 80 pixel frames (40 x 40 points at content scale 2).
Texture* sheetTexture()
{
    return cachedTexture("bench-sheet", 320, 320, [](int x, int y, std::uint8_t* p) {
        const int cell = (y / 80) * 4 + x / 80;
        const int dx = x % 80 - 40, dy = y % 80 - 40;
        p[0] = static_cast<std::uint8_t>(cell * 15);
        p[1] = static_cast<std::uint8_t>(255 - cell * 15);
        p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
        p[3] = dx * dx + dy * dy < 38 * 38 ? 255 : 0;
    });
}

Texture* flatNormals()
{
    Texture* texture = cachedTexture("bench-normals", 320, 320, [](int, int, std::uint8_t* p) {
        p[0] = 128;
        p[1] = 128;
        p[2] = 255;
        p[3] = 255;
    });
    texture->setKeepPixels(true);
    return texture;
}

// A full-screen picture of 960 x 640 pixels, opaque, with some structure to blit.
Texture* backgroundTexture()
{
    return cachedTexture("bench-background", 960, 640, [](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(60 + (x / 32 % 2) * 20);
        p[1] = static_cast<std::uint8_t>(70 + (y / 32 % 2) * 20);
        p[2] = static_cast<std::uint8_t>((x + y) & 0x3F);
        p[3] = 255;
    });
}

Scene* busyScene(int litSprites)
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    Scene* scene = Scene::create();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 480.0f), y(0.0f, 320.0f), turn(0.0f, 360.0f);
    Texture* sheet = sheetTexture();
    ShaderState* light = nullptr;
    if (litSprites > 0) {
        ShaderProgram* program = ShaderProgram::create(ShaderProgram::VertexStage::PositionTextureColorNoMvp, "light");
        light = ShaderState::create(program);
        light->setUniformTexture(PointLighting::Normals, flatNormals());
        light->setUniformVec3(PointLighting::LightPosition, Vec3(20, 20, 100));
        light->setUniformFloat(PointLighting::Brightness, 1.0f);
        light->setUniformFloat(PointLighting::CutoffRadius, 1000.0f);
    }
    for (int i = 0; i < 300; ++i) {
        const float fx = static_cast<float>((i % 16) % 4) * 40.0f;
        const float fy = static_cast<float>((i % 16) / 4) * 40.0f;
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(fx, fy, 40, 40)));
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        if (i % 10 == 0)
            sprite->setOpacity(180);
        if (i < litSprites)
            sprite->setShaderState(light);
        scene->addChild(sprite, i % 5);
    }
    for (int i = 0; i < 30; ++i) {
        Label* label = Label::createWithTTF("Score " + std::to_string(1000 + i * 37) + " coins",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
        if (label == nullptr)
            continue;
        label->setTextColor(Color4B(78, 32, 15, 255));
        label->setPosition(x(random), y(random));
        scene->addChild(label, 6);
    }
    return scene;
}

void drawFrames(benchmark::State& state, Renderer& renderer, int litSprites)
{
    renderer.setDesignResolution(480, 320);
    FrameDrawer* drawer = FrameDrawer::getInstance();
    drawer->install(&renderer);
    RefPtr<Scene> scene = busyScene(litSprites);
    drawer->drawFrame(scene.get()); // labels rasterised, textures uploaded
    renderer.resetStats();
    for (auto _ : state)
        drawer->drawFrame(scene.get());
    state.counters["batches/frame"] = static_cast<double>(renderer.stats().batches) / renderer.stats().frames;
    state.counters["triangles/frame"] = static_cast<double>(renderer.stats().triangles) / renderer.stats().frames;
    scene.reset();
    AutoreleasePool::getInstance()->drain();
    drawer->uninstall();
    TextureCache::getInstance()->removeAllTextures();
}

// Background, a full-screen render texture holding a few tyre marks, 100 small turned sprites,
// six HUD labels and a night tint, in the order the race scene stacks them.
Scene* raceScene()
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(backgroundTexture());
    background->setPosition(240.0f, 160.0f);
    scene->addChild(background, 0);

    RenderTexture* marks = RenderTexture::create(480.0f, 320.0f);
    marks->setPosition(240.0f, 160.0f);
    marks->begin();
    for (int i = 0; i < 12; ++i) {
        Sprite* mark = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheetTexture(), Rect(0, 0, 40, 40)));
        mark->setColor(Color3B(20, 20, 20));
        mark->setPosition(40.0f + i * 35.0f, 100.0f + (i % 3) * 40.0f);
        mark->visit();
    }
    marks->end();
    scene->addChild(marks, 1);

    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0.0f, 480.0f), y(0.0f, 320.0f), turn(0.0f, 360.0f);
    for (int i = 0; i < 100; ++i) {
        const float fx = static_cast<float>((i % 16) % 4) * 40.0f;
        const float fy = static_cast<float>((i % 16) / 4) * 40.0f;
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheetTexture(), Rect(fx, fy, 40, 40)));
        sprite->setScale(0.6f);
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        scene->addChild(sprite, 2);
    }
    const char* hud[] = {"00:42.17", "Score 12400", "Lap 2/3", "x3", "Best 01:12.55", "Coins 350"};
    for (int i = 0; i < 6; ++i) {
        Label* label = Label::createWithTTF(hud[i], "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30);
        if (label == nullptr)
            continue;
        label->setTextColor(Color4B(78, 32, 15, 255));
        label->setPosition(80.0f + (i % 3) * 160.0f, i < 3 ? 300.0f : 20.0f);
        scene->addChild(label, 3);
    }
    scene->addChild(ColorLayer::create(Color4B(0, 0, 40, 90)), 4);
    return scene;
}

// The scene's frames drawn by the renderer (design 480 x 320), the first one untimed: labels
// rasterised, textures uploaded.
void drawSceneFrames(benchmark::State& state, SdlRenderer& renderer, Scene* built)
{
    renderer.setDesignResolution(480, 320);
    FrameDrawer* drawer = FrameDrawer::getInstance();
    drawer->install(&renderer);
    RefPtr<Scene> scene = built;
    drawer->drawFrame(scene.get());
    for (auto _ : state)
        drawer->drawFrame(scene.get());
    scene.reset();
    AutoreleasePool::getInstance()->drain();
    drawer->uninstall();
    TextureCache::getInstance()->removeAllTextures();
}

void BM_SoftwareRendererRaceFrame(benchmark::State& state)
{
    auto renderer = SdlRenderer::createOffscreen(960, 640);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer->setPlainQuadCopies(state.range(0) != 0);
    drawSceneFrames(state, *renderer, raceScene());
}

// A car's smoke at its thickest: 195 soft discs 70 to 110 pixels across, grey and faint,
// crowded round one spot, over a plain ground.
Scene* smokeScene()
{
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(60, 90, 60, 255)));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Texture* disc = ParticleSystem::getDefaultTexture();
    for (int i = 0; i < 195; ++i) {
        Sprite* puff = Sprite::createWithTexture(disc);
        // The disc is 32 texels, 16 points at content scale 2.
        puff->setScale((35.0f + 20.0f * unit(random)) / 16.0f);
        puff->setPosition(200.0f + 80.0f * unit(random), 120.0f + 80.0f * unit(random));
        const auto grey = static_cast<std::uint8_t>(199 + 10 * unit(random));
        puff->setColor(Color3B(grey, grey, grey));
        puff->setOpacity(static_cast<std::uint8_t>(25 + 77 * unit(random)));
        scene->addChild(puff);
    }
    return scene;
}

// The scene's frames at content scale 2, argument 1 with the copies and fills the software
// renderer draws itself, 0 with them left to SDL.
void drawOwnOrSdlFrames(benchmark::State& state, Scene* (*build)())
{
    auto renderer = SdlRenderer::createOffscreen(960, 640);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer->setOwnBlending(state.range(0) != 0);
    Director::getInstance()->setContentScaleFactor(2.0f);
    drawSceneFrames(state, *renderer, build());
    Director::getInstance()->setContentScaleFactor(1.0f);
}

// Argument: 1 draws the tinted, scaled copies ourselves, 0 leaves them to SDL.
void BM_SoftwareRendererSmokeFrame(benchmark::State& state) { drawOwnOrSdlFrames(state, smokeScene); }

// A crack over the game-over board: a 520-texel picture, thin lines on see-through, scaled
// to 780 pixels, turned and faded, over the shaded race.
Scene* crackScene()
{
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(backgroundTexture());
    background->setPosition(240.0f, 160.0f);
    scene->addChild(background);
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 120)));
    Texture* crack = cachedTexture("bench-crack", 520, 520, [](int x, int y, std::uint8_t* p) {
        const int dx = x - 260, dy = y - 260;
        const bool line = std::abs(dx - dy) < 4 || std::abs(dx + 2 * dy) < 5 || (dx * dx + dy * dy) % 9000 < 300;
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(40 + (x + y) % 60);
        p[3] = line ? 230 : 0;
    });
    Sprite* sprite = Sprite::createWithTexture(crack);
    sprite->setScale(1.5f);
    sprite->setRotation(143.0f);
    sprite->setOpacity(200);
    sprite->setPosition(240.0f, 160.0f);
    scene->addChild(sprite);
    return scene;
}

// Argument: 1 draws the turned copy ourselves, 0 leaves it to SDL.
void BM_SoftwareRendererCrackFrame(benchmark::State& state) { drawOwnOrSdlFrames(state, crackScene); }

void BM_SoftwareRendererFrame(benchmark::State& state)
{
    auto renderer = SdlRenderer::createOffscreen(960, 640);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    drawFrames(state, *renderer, static_cast<int>(state.range(0)));
}

void BM_HeadlessFrame(benchmark::State& state)
{
    HeadlessRenderer renderer(960, 640);
    drawFrames(state, renderer, static_cast<int>(state.range(0)));
}

} // namespace

// Argument: how many of the 300 sprites are lit by the point light.
BENCHMARK(BM_SoftwareRendererFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);
// Argument: 1 draws plain quads through SDL's copy and fill calls, 0 as triangles only.
BENCHMARK(BM_SoftwareRendererRaceFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRendererSmokeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRendererCrackFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);
