// One frame of a busy headless scene: about 500 nodes, 300 running actions and 100 touch
// listeners, with a touch moving across the screen each frame.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Gives the scene nodes with real per-frame work: update only adds up dt, so the cost is mostly
// that of the scheduler's call.
struct Ticker : Node {
    float total = 0.0f;
    void update(float dt) override { total += dt; }
};

// Actions and listeners go to the lowest-numbered nodes, so with 500, 300 and 100 the first 100
// nodes carry both and the last 200 neither. Node 0 opens the first layer, so layer is set before
// any addChild on it.
Scene* buildBusyScene(int nodes, int actions, int listeners)
{
    Scene* scene = Scene::create();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Layers of 25 nodes, like a level's background with its people, cars and markers.
    Layer* layer = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % 25 == 0) {
            layer = Layer::create();
            scene->addChild(layer, i / 25);
        }
        // Ticker has no create() of its own, so it is made with new and handed to the autorelease
        // pool by hand below.
        Node* node = i % 10 == 0 ? new Ticker() : Node::create();
        if (i % 10 == 0) {
            node->autorelease();
            node->scheduleUpdate();
        }
        node->setContentSize(Size(20, 20));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Steps of 37 and 53 share no factor with 480 and 320, so nodes scatter without random
        // numbers and each run gets the same scene. Node 13 lands at (1, 49).
        node->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 320));
        node->setTag(i);
        layer->addChild(node, i % 5);
        if (i < actions) {
            switch (i % 3) {
            case 0:
                node->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
                break;
            case 1: {
                auto* pulse = ScaleBy::create(0.5f, 1.2f);
                // The reverse undoes the scaling, so endless repeats don't make the node grow.
                node->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse())));
                break;
            }
            default:
                node->runAction(RepeatForever::create(
                    Sequence::create(MoveBy::create(0.3f, Vec2(5, 0)), Delay::create(0.1f), MoveBy::create(0.3f, Vec2(-5, 0)))));
                break;
            }
        }
        if (i < listeners) {
            auto* listener = TouchOneByOneListener::create();
            listener->onTouchBegan = [node](Touch* touch, Event*) {
                // The bounding box is in the parent's space, so the touch is converted there and
                // not into the node's own space.
                return node->getBoundingBox().containsPoint(node->getParent()->convertTouchToNodeSpace(touch));
            };
            listener->onTouchMoved = [](Touch*, Event*) {};
            listener->onTouchEnded = [](Touch*, Event*) {};
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        }
        if (i % 50 == 0) {
            node->schedule([](float) {}, 0.1f, "timer");
        }
    }
    return scene;
}

void BM_BusySceneFrame(benchmark::State& state)
{
    HeadlessHarness harness;
    harness.runScene(buildBusyScene(500, 300, 100));
    // One frame runs untimed, keeping first-frame work out of the figures.
    harness.step();
    float x = 0.0f;
    int frame = 0;
    for (auto _ : state) {
        // A finger down, moving, and lifted again every 30 frames.
        if (frame % 30 == 0) {
            harness.touchBegan(Vec2(x, 160));
        } else if (frame % 30 == 29) {
            harness.touchEnded(Vec2(x, 160));
        } else {
            harness.touchMoved(Vec2(x, 160));
        }
        // x runs from 0 to 480 in 161 frames, which is no multiple of 30, so successive sweeps put
        // the finger down at different places.
        x = x >= 480.0f ? 0.0f : x + 3.0f;
        ++frame;
        harness.step();
    }
    // The loop can stop between a began and its ended, so the touch is closed here.
    harness.touchCancelled(Vec2(x, 160));
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

// The same frame while a node is added and removed every frame, so that the dispatcher's
// draw-order cache is rebuilt on every touch.
void BM_BusySceneFrameWithGraphChanges(benchmark::State& state)
{
    HeadlessHarness harness;
    Scene* scene = buildBusyScene(500, 300, 100);
    harness.runScene(scene);
    harness.step();
    for (auto _ : state) {
        Node* popup = Node::create();
        scene->addChild(popup, 99999);
        harness.touchBegan(Vec2(240, 160));
        harness.touchEnded(Vec2(240, 160));
        // Removed before the step, so the stepped scene stays the same size every iteration.
        popup->removeFromParent();
        harness.step();
    }
}
BENCHMARK(BM_BusySceneFrameWithGraphChanges)->Unit(benchmark::kMicrosecond);

} // namespace
