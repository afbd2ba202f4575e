/*
 * Gives widget tests a headless engine with a running scene, a private folder of generated images
 * and a way to record touches. SetUp() builds that world and TearDown() takes it down again,
 * because the director, file utilities, caches and error log are singletons that would carry state
 * into the next test. In between, a test writes its images, adds widgets to scene() and drives
 * them through harness(). A TouchRecorder hands its listener to a widget and collects what that
 * widget reports.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/testing/HeadlessHarness.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// A running scene in a headless director, with PNG images of chosen sizes written into a
// temporary asset root (content scale 1, so pixels are points).
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _harness = std::make_unique<engine::HeadlessHarness>();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
        _assets = std::filesystem::temp_directory_path() /
                  ("vellum-ui-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that broke off may have left a folder of this name
        // behind.
        std::filesystem::remove_all(_assets);
        std::filesystem::create_directories(_assets);
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setAssetRoot(_assets.string());
        clearCaches();
        engine::AssetErrors::getInstance()->clear();
        _scene = engine::Scene::create();
        _harness->runScene(_scene);
    }

    void TearDown() override
    {
        // The harness goes first, then the pool lets go of its objects, and the caches are emptied
        // last, when the scene's widgets no longer need their textures.
        _harness.reset();
        engine::AutoreleasePool::getInstance()->drain();
        clearCaches();
        engine::FileUtils::getInstance()->reset();
        // Undoes expectAssetErrors(), which would otherwise silence the errors of later tests too.
        engine::AssetErrors::getInstance()->setQuiet(false);
        engine::AssetErrors::getInstance()->clear();
        std::filesystem::remove_all(_assets);
    }

    static void clearCaches()
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Writes an opaque image of that size under the asset root; the name may hold folders.
    void writeImage(const std::string& name, int width, int height)
    {
        engine::PixelBuffer image;
        image.allocate(width, height);
        // Four bytes make a pixel. Only red and alpha are written here, the latter at 255 to make
        // the pixel opaque.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 200;
            image.rgba[i + 3] = 255;
        }
        const std::filesystem::path path = _assets / name;
        std::filesystem::create_directories(path.parent_path());
        // A failed ASSERT leaves only this helper, not the calling test, which goes on without the
        // image.
        ASSERT_TRUE(engine::ImageCodec::savePng(image, path.string())) << name;
    }

    // A real TrueType font from the system (fonts-dejavu-core).
    static std::string fontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

    // Tests that provoke missing files keep stderr quiet.
    static void expectAssetErrors() { engine::AssetErrors::getInstance()->setQuiet(true); }

    engine::HeadlessHarness& harness() { return *_harness; }
    engine::Scene* scene() const { return _scene; }

    std::unique_ptr<engine::HeadlessHarness> _harness;
    std::filesystem::path _assets;
    // Borrowed: the fixture neither retains nor deletes the scene, and the pointer must not be
    // used after TearDown().
    engine::Scene* _scene = nullptr;
};

// Records the touch events a widget reports, with their sender.
struct TouchRecorder {
    std::vector<std::pair<engine::Widget*, engine::Widget::TouchEventType>> events;

    // The listener captures this recorder's address, so the recorder must stay in place and alive
    // while the widget can still report touches.
    engine::Widget::TouchEventListener listener()
    {
        return [this](engine::Widget* sender, engine::Widget::TouchEventType type) { events.emplace_back(sender, type); };
    }

    std::vector<engine::Widget::TouchEventType> types() const
    {
        std::vector<engine::Widget::TouchEventType> out;
        for (const auto& e : events) {
            out.push_back(e.second);
        }
        return out;
    }
};

using TouchType = engine::Widget::TouchEventType;
