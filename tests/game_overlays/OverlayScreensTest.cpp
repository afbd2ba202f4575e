// Each overlay drawn through the software renderer into screens/overlay_<name>.png, and the
// whole race set together.
#include "tests/support/GameScreenTest.h"

#include "game/look/LanguageManager.h"
#include "game/overlays/BreakLayer.h"
#include "game/overlays/CarHornLayer.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/overlays/HealthLayer.h"
#include "game/overlays/HUDLayer.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/overlays/SteeringWheelLayer.h"
#include "game/overlays/TimeLayer.h"
#include "game/overlays/TitleLayer.h"
#include "game/overlays/TrafficLightLayer.h"

#include <functional>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

namespace {

// Builds overlays from a shared table and draws them to pictures, one at a time and then as a race
// set. A table entry pairs a factory with a position, and both suites follow the same path: call
// the factory, place the node, add it to the scene, step one frame and save the screen. The nodes
// are made inside the running test, so the two suites never share one.
struct Overlay {
    std::string name;
    std::function<Node*()> create;
    Vec2 position;
};

// Makes the position mean the middle of the top edge. Placed at (240, 320) on a 480 by 320 screen,
// the node then hangs down from the top.
Node* anchoredAtTop(Node* node)
{
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 1.0f));
    return node;
}

// Fills the HUD with values and takes one life, so the picture shows a missing can too. The health
// layer is a child of the HUD and its position is relative to it.
Node* hudWithHealth()
{
    HUDLayer* hud = HUDLayer::create(GameType::TimeTrial);
    hud->updateScore(12500);
    hud->updateDonuts(3);
    hud->updateLapInfo(1, 3);
    HealthLayer* health = HealthLayer::create(GameType::TimeTrial);
    health->takeLife();
    health->setPosition(70, -60);
    hud->addChild(health);
    return anchoredAtTop(hud);
}

const std::vector<Overlay>& overlays()
{
    // Built on the first call and then reused. It stores functions, not nodes, so a caller gets a
    // fresh node each time.
    static const std::vector<Overlay> list{
        {"clock", [] { return TimeLayer::create(20.0f, GameType::BurnOut, nullptr); }, Vec2(380, 260)},
        {"hud", hudWithHealth, Vec2(240, 320)},
        {"wheel", [] { return SteeringWheelLayer::create(nullptr, nullptr, nullptr); }, Vec2(10, 10)},
        {"brake", [] { return BreakLayer::create(1.0f, nullptr); }, Vec2(380, 10)},
        {"horn", [] { return CarHornLayer::create(nullptr); }, Vec2(300, 10)},
        {"traffic_light",
         [] {
             TrafficLightLayer* light = TrafficLightLayer::create(nullptr);
             light->setPosition(240, 160);
             return light;
         },
         Vec2(240, 160)},
        {"check_point",
         [] { return CheckPointLayer::create(LanguageManager::CheckPointText(), 1, 4, 2.0f); }, Vec2(200, 60)},
        {"title", [] { return TitleLayer::create("Mission: reach the finish line", 250.0f); }, Vec2(240, 200)},
        {"scene_title", [] { return SceneTitleLayer::create("Choose a level"); }, Vec2(240, 160)},
    };
    return list;
}

} // namespace

class OverlayScreensTest : public GameScreenTest, public ::testing::WithParamInterface<Overlay> {};

TEST_P(OverlayScreensTest, DrawsSomething)
{
    const Overlay& overlay = GetParam();
    Node* node = overlay.create();
    ASSERT_NE(node, nullptr);
    node->setPosition(overlay.position);
    scene()->addChild(node);
    harness().step();
    EXPECT_GT(saveScreen("overlay_" + overlay.name), 500);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachOverlay, OverlayScreensTest, ::testing::ValuesIn(overlays()),
                         [](const ::testing::TestParamInfo<Overlay>& info) { return info.param.name; });

class RaceOverlaysScreenTest : public GameScreenTest {};

TEST_F(RaceOverlaysScreenTest, TheWholeSetAroundARace)
{
    for (const Overlay& overlay : overlays()) {
        // The two title boards do not belong to the race set and are left out.
        if (overlay.name == "title" || overlay.name == "scene_title")
            continue;
        Node* node = overlay.create();
        ASSERT_NE(node, nullptr) << overlay.name;
        node->setPosition(overlay.position);
        scene()->addChild(node);
    }
    // One frame is run after everything has been added, so the whole set lands in a single
    // picture.
    harness().step();
    EXPECT_GT(saveScreen("race_overlays"), 5000);
}
