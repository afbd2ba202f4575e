// One frame of a busy screen, about 300 sprites and 30 labels at 960 x 640 pixels (the
// desktop window), drawn through SDL's software renderer and through the headless backend.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/PointLighting.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

using namespace engine;

namespace {

// A 4 x 4 sheet of 80 x 80 pixel frames (40 x 40 points at content scale 2).
Texture* sheetTexture()
{
    if (Texture* cached = TextureCache::getInstance()->getTextureForKey("bench-sheet"))
        return cached;
    PixelBuffer pixels;
    pixels.allocate(320, 320);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = pixels.rgba.data() + (y * 320 + x) * 4;
            const int cell = (y / 80) * 4 + x / 80;
            const int dx = x % 80 - 40, dy = y % 80 - 40;
            const bool inside = dx * dx + dy * dy < 38 * 38;
            p[0] = static_cast<std::uint8_t>(cell * 15);
            p[1] = static_cast<std::uint8_t>(255 - cell * 15);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            p[3] = inside ? 255 : 0;
        }
    }
    Image image;
    image.initWithPixels(std::move(pixels));
    return TextureCache::getInstance()->addImage(&image, "bench-sheet");
}

Texture* flatNormals()
{
    if (Texture* cached = TextureCache::getInstance()->getTextureForKey("bench-normals"))
        return cached;
    PixelBuffer pixels;
    pixels.allocate(320, 320);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        pixels.rgba[i] = 128;
        pixels.rgba[i + 1] = 128;
        pixels.rgba[i + 2] = 255;
        pixels.rgba[i + 3] = 255;
    }
    Image image;
    image.initWithPixels(std::move(pixels));
    Texture* texture = TextureCache::getInstance()->addImage(&image, "bench-normals");
    texture->setKeepPixels(true);
    return texture;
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
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);
