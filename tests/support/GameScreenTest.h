#pragma once

// A headless engine set up the way the game starts (the build's stand-in assets found through
// the start-up search paths, 480 x 320 design, content scale 1), with the sounds recorded and
// a running scene to add nodes to. `saveScreen` draws the scene through the software renderer
// into a PNG under the build tree's "screens" folder.
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _harness = std::make_unique<engine::HeadlessHarness>();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->reset();
        files->setAssetRoot(VELLUM_ASSET_DIR);
        files->setSearchPaths({"ipad", "fonts/ipad", "Scripts", "audio", "audio/grunts", "audio/sayings", "particles"});
        clearCaches();
        _audio = engine::SoundSystem::getInstance()->useHeadless();
        _scene = makeScene();
        _harness->runScene(_scene);
    }

    void TearDown() override
    {
        _harness.reset();
        engine::AutoreleasePool::getInstance()->drain();
        clearCaches();
        engine::SoundSystem::getInstance()->useHeadless();
        engine::FileUtils::getInstance()->reset();
        engine::AssetErrors::getInstance()->clear();
    }

    // The scene the test runs; tests of bodies and contacts run one with a physics world.
    virtual engine::Scene* makeScene() { return engine::Scene::create(); }

    static void clearCaches()
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BitmapFont::purgeAll();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    engine::HeadlessHarness& harness() { return *_harness; }
    engine::Scene* scene() const { return _scene; }
    engine::HeadlessAudioBackend& audio() { return *_audio; }

    // The effects played since the last clearCalls(), oldest first.
    std::vector<engine::AudioCall> playedEffects() const
    {
        return _audio->calls(engine::AudioPlayerKind::Effects, engine::AudioOp::Play);
    }
    std::vector<std::string> playedEffectFiles() const
    {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : playedEffects())
            files.push_back(call.file);
        return files;
    }

    static std::filesystem::path screensFolder()
    {
        return std::filesystem::path(VELLUM_ASSET_DIR).parent_path() / "screens";
    }

    // Draws the running scene at the desktop's 960 x 640 over a grey background, writes it to
    // screens/<name>.png and returns how many pixels differ from the background.
    // A test whose scene painted render textures passes the renderer that painted them.
    // `root`, when given, is drawn instead of the test's scene (a scene pushed over it).
    int saveScreen(const std::string& name, engine::SdlRenderer* painter = nullptr, engine::Node* root = nullptr)
    {
        std::string error;
        std::unique_ptr<engine::SdlRenderer> own;
        if (painter == nullptr) {
            own = engine::SdlRenderer::createOffscreen(960, 640, &error);
            if (!own) {
                ADD_FAILURE() << error;
                return 0;
            }
            own->setDesignResolution(480, 320);
        }
        engine::SdlRenderer* renderer = painter != nullptr ? painter : own.get();
        const engine::RenderColor background{90, 110, 90, 255};
        renderer->beginFrame(background);
        (root != nullptr ? root : _scene)->visit(renderer, engine::AffineTransform::identity(), 0);
        engine::PixelBuffer image;
        renderer->readPixels(image.rgba, image.width, image.height);
        renderer->endFrame();
        std::filesystem::create_directories(screensFolder());
        const std::string path = (screensFolder() / (name + ".png")).string();
        EXPECT_TRUE(engine::ImageCodec::savePng(image, path, &error)) << error;
        int changed = 0;
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            if (image.rgba[i] != background.r || image.rgba[i + 1] != background.g || image.rgba[i + 2] != background.b)
                ++changed;
        }
        return changed;
    }

private:
    std::unique_ptr<engine::HeadlessHarness> _harness;
    engine::HeadlessAudioBackend* _audio = nullptr;
    engine::Scene* _scene = nullptr;
};
