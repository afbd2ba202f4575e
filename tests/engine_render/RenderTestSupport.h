#pragma once

#include "FixturePaths.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Assets from the fixtures folder, content scale 1, empty caches before and after.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures");
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        clearCaches();
    }

    void TearDown() override
    {
        engine::AutoreleasePool::getInstance()->drain();
        clearCaches();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        engine::MainThreadQueue::getInstance()->clear();
        engine::FileUtils::getInstance()->reset();
        engine::AssetErrors::getInstance()->setQuiet(false);
        engine::AssetErrors::getInstance()->clear();
    }

    static void clearCaches()
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
};

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Reads the pixel at a design point (origin bottom-left) of a frame read back from the
// renderer's output.
inline Rgba pixelAtPoint(engine::Renderer& renderer, const std::vector<std::uint8_t>& rgba, int width, float x, float y)
{
    const engine::RenderRect area = renderer.viewport();
    const float scale = renderer.screenScale();
    const int px = static_cast<int>(area.x + x * scale);
    const int py = static_cast<int>(area.y + (renderer.designHeight() - y) * scale);
    const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 4;
    return Rgba{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// A vertex in points with its colour and texture coordinate.
inline engine::RenderVertex vertex(float x, float y, engine::RenderColor c, float u = 0.0f, float v = 0.0f)
{
    engine::RenderVertex result;
    result.x = x;
    result.y = y;
    result.r = c.r;
    result.g = c.g;
    result.b = c.b;
    result.a = c.a;
    result.u = u;
    result.v = v;
    return result;
}

// The scene drawn once by a fresh software renderer of the desktop window's size (960 x 640,
// design 480 x 320) over the clear colour, read back. `prepare` sets the renderer up, and may
// draw into render textures, before the frame begins.
inline engine::PixelBuffer drawOffscreenFrame(engine::Scene* scene, engine::RenderColor clear,
                                              const std::function<void(engine::SdlRenderer&)>& prepare)
{
    std::string error;
    auto renderer = engine::SdlRenderer::createOffscreen(960, 640, &error);
    EXPECT_NE(renderer, nullptr) << error;
    engine::PixelBuffer image;
    if (!renderer)
        return image;
    renderer->setDesignResolution(480, 320);
    engine::Director::getInstance()->setRenderer(renderer.get());
    prepare(*renderer);
    renderer->beginFrame(clear);
    scene->visit(renderer.get(), engine::AffineTransform::identity(), 0);
    renderer->readPixels(image.rgba, image.width, image.height);
    renderer->endFrame();
    engine::Director::getInstance()->setRenderer(nullptr);
    return image;
}

// Saves a picture as build-test/screens/<name>.png, for a look.
inline void saveScreen(const engine::PixelBuffer& image, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(VELLUM_ASSET_DIR).parent_path() / "screens";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(engine::ImageCodec::savePng(image, (folder / (name + ".png")).string(), &error)) << error;
}
