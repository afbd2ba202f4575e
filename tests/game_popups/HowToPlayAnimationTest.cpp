// The how-to-play demonstrations: each voice line after its delay, the finish-line car's
// turn, the burnout hands pressing together, and a picture of each.
#include "tests/support/PopupTestSupport.h"

#include "engine/scene/Sprite.h"
#include "game/popups/PlayBurnOutAnimationLayer.h"
#include "game/popups/PlayDonutAnimationLayer.h"
#include "game/popups/PlayDragCarAnimationLayer.h"
#include "game/popups/PlayDragCarOverFinishLineAnimationLayer.h"
#include "game/popups/PlayTouchSteeringWheelAnimationLayer.h"

#include <functional>

using namespace engine;

namespace {

// Plays the how-to-play layers on the harness clock and checks what is heard and seen at chosen
// moments. A table of factories, delays and sound names drives one parameterised test: it adds the
// layer, listens just before and just after the delay, then waits for the actions to end and saves
// a picture. Three further tests look at one layer each: a voice line without delay, the car's
// rotation, and the scale of the two hands through their presses. The recorded effects are cleared
// before a sound check so that only new ones count.
struct VoiceCase {
    std::string name;
    std::function<Node*()> create;
    float delay;
    std::string voice; // empty: none
};

// Googletest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type. Without it a failure would print the parameter as raw bytes.
void PrintTo(const VoiceCase& c, std::ostream* out) { *out << c.name; }

// The steering wheel layer appears twice because its arguments choose both the delay and the line
// spoken. The finish-line layer is silent, and its 3 s only set how long the silence is checked.
std::vector<VoiceCase> voiceCases()
{
    return {
        {"burnout", [] { return PlayBurnOutAnimationLayer::create(); }, 3.0f,
         "touch_both_break_and_steering_wheel.mp3"},
        {"donut", [] { return PlayDonutAnimationLayer::create(); }, 3.0f, "to_do_a_donut.mp3"},
        {"drag_car", [] { return PlayDragCarAnimationLayer::create(); }, 3.0f, "use_only_finger_to_drag_car.mp3"},
        {"wheel_touch_car", [] { return PlayTouchSteeringWheelAnimationLayer::create(3.0f, true); }, 3.0f,
         "touch_car_or_steering_wheel.mp3"},
        {"wheel_only", [] { return PlayTouchSteeringWheelAnimationLayer::create(4.0f, false); }, 4.0f,
         "only_touch_steering_wheel.mp3"},
        {"finish_line", [] { return PlayDragCarOverFinishLineAnimationLayer::create(CarFacingDirection::Left); },
         3.0f, ""},
    };
}

} // namespace

class HowToPlayVoiceTest : public PopupTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(HowToPlayVoiceTest, TheVoiceLineComesAfterItsDelayAndTheLayerDrawsInItsFrame)
{
    const VoiceCase& c = GetParam();
    Node* layer = c.create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), Size(200, 300));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    layer->setPosition(240, 160);
    scene()->addChild(layer);
    clearEffects();
    // The two steps enclose the delay. For 3 s, nothing may have played at 2.9 s and the line must
    // have played by 3.1 s.
    harness().stepSeconds(c.delay - 0.1f);
    EXPECT_TRUE(playedEffects().empty()) << c.name;
    harness().stepSeconds(0.2f);
    if (c.voice.empty())
        EXPECT_TRUE(playedEffects().empty());
    else
        EXPECT_EQ(playedEffects(), std::vector<std::string>{c.voice});
    // Long enough for the layer's own actions to finish; one that repeated forever would still be
    // counted here.
    harness().stepSeconds(8.0f);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "the demonstration ends";
    EXPECT_GT(saveScreen("how-to-play-" + c.name), 200 * 100 * 4);
}

INSTANTIATE_TEST_SUITE_P(Layers, HowToPlayVoiceTest, ::testing::ValuesIn(voiceCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PopupTest, TheWheelDemonstrationWithNoDelaySpeaksAtOnce)
{
    // Cleared before create, since with a delay of zero the line is played during creation, before
    // the layer is on a scene.
    clearEffects();
    PlayTouchSteeringWheelAnimationLayer* layer = PlayTouchSteeringWheelAnimationLayer::create(0.0f, false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"only_touch_steering_wheel.mp3"});
    EXPECT_FLOAT_EQ(layer->getVoiceDelay(), 0.0f);
}

TEST_F(PopupTest, TheFinishLineCarIsTurnedByTheDirection)
{
    // The values 0 to 3 each have their own angle. 7 lies outside them and leaves the car
    // unturned, as 2 does.
    const std::vector<std::pair<int, float>> turns{{0, -90.0f}, {1, 90.0f}, {2, 0.0f}, {3, 180.0f}, {7, 0.0f}};
    for (const auto& [direction, degrees] : turns) {
        auto* layer = PlayDragCarOverFinishLineAnimationLayer::create(static_cast<CarFacingDirection>(direction));
        ASSERT_NE(layer, nullptr);
        const Sprite* car = nullptr;
        // The car is recognised by its texture, its z-order of 0 and its place at (0, 120). Moving
        // it in the layer means changing this search as well.
        for (Node* child : layer->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getTexture() &&
                                                             child->getLocalZOrder() == 0 &&
                                                             sprite->getPosition() == Vec2(0, 120))
                car = sprite;
        ASSERT_NE(car, nullptr);
        EXPECT_FLOAT_EQ(car->getRotation(), degrees) << "direction " << direction;
    }
}

TEST_F(PopupTest, TheBurnoutHandsPressTogetherFourTimes)
{
    PlayBurnOutAnimationLayer* layer = PlayBurnOutAnimationLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->setPosition(240, 160);
    scene()->addChild(layer);
    std::vector<Node*> hands;
    // The hands are known by where they start, at x 260 and -60, on either side of the 200-wide
    // frame. They must be collected before time is stepped, because they then move.
    for (Node* child : layer->getChildren())
        if (child->getPositionX() == 260.0f || child->getPositionX() == -60.0f)
            hands.push_back(child);
    ASSERT_EQ(hands.size(), 2u);
    // Each round: 0.3 s wait, 0.7 s reach, 0.3 s press down, 0.3 s release; sampled at the
    // bottom of each press, 1.6 s apart.
    harness().stepSeconds(1.3f);
    for (int press = 0; press < 4; ++press) {
        EXPECT_NEAR(hands[0]->getScale(), 1.5f * 0.8f, 0.02f) << "press " << press;
        EXPECT_NEAR(hands[1]->getScale(), 1.5f * 0.8f, 0.02f) << "press " << press;
        harness().stepSeconds(0.3f);
        EXPECT_NEAR(hands[0]->getScale(), 1.5f, 0.02f);
        EXPECT_NEAR(hands[1]->getScale(), 1.5f, 0.02f);
        // With the 0.3 s of release this makes 1.6 s, which lands on the bottom of the next press.
        harness().stepSeconds(1.3f);
    }
    // The clock stands at 1.3 + 4 * 1.6 = 7.7 s, where a fifth press would be at its lowest and
    // the scale would read 1.2.
    EXPECT_NEAR(hands[0]->getScale(), 1.5f, 0.02f) << "no fifth press";
}
