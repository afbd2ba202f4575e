/*
 * Tests the headless harness itself: looking up nodes, stepping frames, injecting touches,
 * seeding, resetting the engine and capturing the screen. Each test builds its harness before any
 * node, because the harness prepares the shared director that the nodes rely on. Some tests let
 * one harness go out of scope and open another, to show that state does not carry over. The
 * director's frame count serves as the clock where timing matters.
 */
#include "tests/support/TempFolder.h"

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/ScreenCapture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

using namespace engine;

TEST(HeadlessHarness, FindsNodesByTagAndNameInDrawOrder)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    Layer* background = Layer::create();
    scene->addChild(background, 0);
    Node* car = Node::create();
    // The second argument is the z order and the third the tag, so the car is drawn over the
    // person at z 2.
    background->addChild(car, 3, 1);
    Node* person = Node::create();
    person->setName("0");
    person->setTag(2);
    background->addChild(person, 2);
    Node* other = Node::create();
    other->setTag(2);
    scene->addChild(other, 5);
    harness.runScene(scene);

    EXPECT_EQ(harness.findByTag(1), car);
    EXPECT_EQ(harness.findByName("0"), person);
    // Two nodes carry tag 2. The person sits under the background at z 0 and other at z 5, so the
    // person is drawn first and found first.
    EXPECT_EQ(harness.findByTag(2), person);
    EXPECT_EQ(harness.findAllByTag(2), (std::vector<Node*>{person, other}));
    // The search starts at other, and the car is not below it.
    EXPECT_EQ(harness.findByTag(1, other), nullptr);
    EXPECT_EQ(harness.findByName("missing"), nullptr);
}

TEST(HeadlessHarness, StepsFramesWithAFixedDtAndInjectsDrags)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    float elapsed = 0.0f;
    // An interval of 0 means once per frame, so the sum of the dt values is the time that passed.
    scene->schedule([&](float dt) { elapsed += dt; }, 0.0f, "clock");
    harness.stepSeconds(0.5f);
    EXPECT_NEAR(elapsed, 0.5f, 1e-4);
    // Half a second at 60 frames a second is 30 steps. The exact count also shows that runScene
    // does not step a frame.
    EXPECT_EQ(Director::getInstance()->getFrameCount(), 30u);

    std::vector<Vec2> moves;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) { moves.push_back(t->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    harness.drag(Vec2(0, 0), Vec2(40, 20), 2);
    // The path is cut into two equal parts, (20, 10) each. The starting point is the began touch
    // and is not reported as a move.
    EXPECT_EQ(moves, (std::vector<Vec2>{Vec2(20, 10), Vec2(40, 20)}));
}

TEST(HeadlessHarness, TapIsDownForAFrameUnlessAskedForInOne)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    std::vector<std::uint64_t> frames;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        // Both handlers note the frame they run in, so the difference tells how long the finger
        // stayed down.
        frames.push_back(Director::getInstance()->getFrameCount());
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { frames.push_back(Director::getInstance()->getFrameCount()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    harness.tap(Vec2(10, 10));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);

    frames.clear();
    harness.tapInOneFrame(Vec2(10, 10));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0]);
}

TEST(HeadlessHarness, EachHarnessStartsFromACleanDirector)
{
    {
        // Destroyed while the director is paused, rescaled and running a scene, which is the state
        // the second harness must not inherit.
        HeadlessHarness first;
        first.runScene(Scene::create());
        Director::getInstance()->pause();
        Director::getInstance()->setContentScaleFactor(2.0f);
    }
    HeadlessHarness second;
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_EQ(Director::getInstance()->getContentScaleFactor(), 1.0f);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST(HeadlessHarness, SeedingRepeatsTheSharedGeneratorAndTheShakesOne)
{
    // Draws from the engine's generator and from the C library's together, so equality needs both
    // to have restarted.
    auto draw = [] { return std::make_pair(randomInt(0, 1000000), lrand48()); };
    std::pair<int, long> fromStart;
    {
        HeadlessHarness first;
        fromStart = draw();
    }
    HeadlessHarness harness;
    // No seed was given to either harness, so a new one must start both generators from the same
    // point.
    EXPECT_EQ(draw(), fromStart);
    harness.seedRandom(7);
    const auto seeded = draw();
    // The draw above moved both generators on; seeding again has to bring them back.
    harness.seedRandom(7);
    EXPECT_EQ(draw(), seeded);
}

#ifndef NDEBUG
// The check that stops the program is left out when NDEBUG is defined, so the test exists only in
// debug builds.
TEST(EngineMisuseDeathTest, AddingANodeThatAlreadyHasAParentStopsADebugBuild)
{
    // This style runs the test again in a fresh child process, where the failing call ends only
    // the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HeadlessHarness harness;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    EXPECT_DEATH(b->addChild(child), "already has a parent");
}
#endif

namespace {

// Asks for a capture of the running scene and steps until its completion comes (or gives up).
std::optional<bool> captureInto(HeadlessHarness& harness, const std::string& name, std::string& path)
{
    // Empty means that no answer has come yet, which callers must be able to tell from an answer
    // of false.
    std::optional<bool> result;
    ScreenCapture::captureScreen(
        [&](bool succeeded, const std::string& fullPath) {
            result = succeeded;
            path = fullPath;
        },
        name);
    // Stops at the first answer. The limit of five frames turns a completion that never comes into
    // a failed test instead of a hang.
    for (int i = 0; i < 5 && !result; ++i) {
        harness.step();
    }
    return result;
}

} // namespace

TEST(HeadlessHarness, ScreenCapturesWriteTheirFileUnlessRenderingIsSwitchedOff)
{
    TempFolder folder;
    // A process-wide setting, undone by the reset at the end, so later tests do not write into a
    // folder that is gone.
    FileUtils::getInstance()->setWritableFolder(folder.path());
    std::string path;
    {
        HeadlessHarness harness;
        ASSERT_NE(harness.renderer(), nullptr);
        harness.runScene(Scene::create());
        const std::optional<bool> captured = captureInto(harness, "GameResult.png", path);
        ASSERT_TRUE(captured.has_value());
        EXPECT_TRUE(*captured);
        EXPECT_EQ(path, folder.file("GameResult.png"));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    {
        HeadlessHarness harness(Size(960, 640), HeadlessHarness::Rendering::None);
        EXPECT_EQ(harness.renderer(), nullptr);
        harness.runScene(Scene::create());
        const std::optional<bool> captured = captureInto(harness, "GameStats.png", path);
        // Without a renderer the completion still comes, but reports failure, so a caller waiting
        // for it is not left hanging.
        ASSERT_TRUE(captured.has_value());
        EXPECT_FALSE(*captured);
        EXPECT_FALSE(std::filesystem::exists(folder.file("GameStats.png")));
    }
    FileUtils::getInstance()->reset();
}
