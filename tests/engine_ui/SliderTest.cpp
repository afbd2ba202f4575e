// Sliders: values while dragging (plain, scaled and turned by -90 degrees), value-changed
// events, values set by code, control events, and missing images.
#include "UiTestSupport.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

using namespace engine;

// The images have different sizes on purpose: the progress image is 20 points shorter than the
// track and the thumb is 10 points taller. A mix-up between them would show in the expected
// numbers.
class SliderTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        writeImage("sliderTrack.png", 200, 20);
        writeImage("sliderProgress.png", 180, 12);
        writeImage("sliderThumb.png", 20, 30);
    }

    // Centred at (240, 160): the track spans x 140 to 340, y 150 to 170.
    Slider* makeSlider()
    {
        Slider* slider = Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
        slider->setPosition(240, 160);
        // Only real changes of the value reach _values, so its length counts the reports and its
        // order shows how the value moved.
        slider->addControlEventListener(
            [this](Widget* sender, Control::EventType) { _values.push_back(static_cast<Slider*>(sender)->getValue()); },
            Control::EventType::ValueChanged);
        scene()->addChild(slider);
        return slider;
    }

    std::vector<float> _values;
};

TEST_F(SliderTest, ValueFollowsTheFingerAndReportsEveryChange)
{
    Slider* slider = makeSlider();
    EXPECT_EQ(slider->getContentSize(), Size(200, 20));
    // Putting the finger down already sets the value: (190 - 140) / 200 = 0.25, without any move.
    harness().touchBegan(Vec2(190, 160));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    for (float x : {215.0f, 240.0f, 265.0f, 290.0f}) {
        harness().touchMoved(Vec2(x, 165));
    }
    harness().touchEnded(Vec2(290, 165));
    // One value comes from the touch down and four from the moves. Lifting at the last position
    // adds no sixth.
    EXPECT_EQ(_values, (std::vector<float>{0.25f, 0.375f, 0.5f, 0.625f, 0.75f}));

    _values.clear();
    harness().drag(Vec2(300, 160), Vec2(600, 300), 3);
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f) << "clamped past the end, also off the track";
    EXPECT_EQ(_values.back(), 1.0f);
    const std::size_t reports = _values.size();
    // The track's right end is x 340, so this drag asks for 1.0 and more while the value is
    // already 1.0.
    harness().drag(Vec2(340, 160), Vec2(400, 160), 3);
    EXPECT_EQ(_values.size(), reports) << "no change, no report";
}

TEST_F(SliderTest, ProgressAndThumbShowTheValue)
{
    Slider* slider = makeSlider();
    slider->setValue(0.5f);
    ASSERT_NE(slider->getThumb(), nullptr);
    ASSERT_NE(slider->getProgress(), nullptr);
    // The thumb's centre runs along the whole track: 0.5 of 200 is 100, at half the track's
    // height.
    EXPECT_EQ(slider->getThumb()->getPosition(), Vec2(100, 10));
    // The progress image is cut to the value's share of its own width, 0.5 of 180. It begins at x
    // 10 because the 20 points it is shorter than the track are split between both ends.
    EXPECT_EQ(slider->getProgress()->getContentSize(), Size(90, 12));
    EXPECT_EQ(slider->getProgress()->getPosition(), Vec2(10, 10));
    slider->setValue(0.0f);
    EXPECT_EQ(slider->getThumb()->getPosition(), Vec2(0, 10));
    EXPECT_EQ(slider->getProgress()->getContentSize().width, 0.0f);
}

TEST_F(SliderTest, TouchesCountOnTheThumbStickingOutOfTheTrack)
{
    Slider* slider = makeSlider();
    // At value 0 the thumb is centred on (140, 160) and covers x 130 to 150 and y 145 to 175. The
    // tap works out to (132 - 140) / 200, below zero, which clamps to the value already held.
    harness().tap(Vec2(132, 174)); // left of the track, on the thumb at value 0
    EXPECT_TRUE(_values.empty()) << "still 0";
    // The thumb still stands at the left end, so this point lies on neither the track nor the
    // thumb. It counts all the same: the touch area reaches beyond the track at both ends.
    harness().tap(Vec2(345, 174));
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);
    // y 180 is above the 175 that the thumb reaches. A hit here would have set 0.5.
    harness().tap(Vec2(240, 180)); // above the thumb
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);
}

TEST_F(SliderTest, TurnedSliderIsDraggedUpAndDown)
{
    Slider* slider = makeSlider();
    // Turned by -90 degrees the track runs upwards from y 60 to 260, so y 130 gives 70 / 200 =
    // 0.35 and y 250 gives 0.95. The finger's x no longer matters to the value.
    slider->setRotation(-90.0f);
    harness().touchBegan(Vec2(240, 130));
    EXPECT_NEAR(slider->getValue(), 0.35f, 1e-5f);
    harness().touchMoved(Vec2(250, 250));
    EXPECT_NEAR(slider->getValue(), 0.95f, 1e-5f);
    harness().touchEnded(Vec2(250, 250));

    slider->setRotation(0.0f);
    slider->setScale(2.0f);
    // At double scale the track spans x 40 to 440, so the tap gives 100 / 400 = 0.25.
    harness().tap(Vec2(140, 160));
    EXPECT_NEAR(slider->getValue(), 0.25f, 1e-5f);
}

TEST_F(SliderTest, ValueSetByCodeIsClampedAndReportedWhenItChanges)
{
    Slider* slider = makeSlider();
    // Minimum, then maximum, then value, as the settings screen sets a stored volume of 100.
    slider->setMinimumValue(0.0f);
    slider->setMaximumValue(1.0f);
    slider->setValue(100.0f);
    EXPECT_EQ(slider->getValue(), 1.0f);
    // Setting the limits changed no value and so reported nothing. The single entry is the clamped
    // 1.0, not the 100 that was asked for.
    EXPECT_EQ(_values, std::vector<float>{1.0f});
    slider->setValue(1.0f);
    EXPECT_EQ(_values.size(), 1u);
    slider->setValue(-3.0f);
    EXPECT_EQ(slider->getValue(), 0.0f);

    slider->setMinimumValue(0.5f);
    EXPECT_EQ(slider->getValue(), 0.5f) << "a new minimum pulls the value up";
    // The new maximum lies below the minimum of 0.5. It takes the minimum down with it, and the
    // value is reported once as 0.2.
    slider->setMaximumValue(0.2f);
    EXPECT_EQ(slider->getMinimumValue(), 0.2f);
    EXPECT_EQ(slider->getValue(), 0.2f);
    EXPECT_EQ(_values, (std::vector<float>{1.0f, 0.0f, 0.5f, 0.2f}));
    harness().tap(Vec2(300, 160));
    EXPECT_EQ(slider->getValue(), 0.2f) << "an empty range holds one value";
}

TEST_F(SliderTest, ControlEventsFollowTheTouch)
{
    Slider* slider = makeSlider();
    // The listener refers to this local list, so no touch may reach the slider through it once the
    // test body has ended.
    std::vector<Control::EventType> events;
    slider->addControlEventListener([&events](Widget*, Control::EventType e) { events.push_back(e); },
                                    Control::EventType::TouchDown | Control::EventType::DragInside |
                                        Control::EventType::DragExit | Control::EventType::DragOutside |
                                        Control::EventType::TouchUpInside | Control::EventType::TouchUpOutside);
    harness().touchBegan(Vec2(200, 160));
    harness().touchMoved(Vec2(210, 160));
    // This one move leaves the slider and yields two events, DragExit and then DragOutside.
    harness().touchMoved(Vec2(210, 250));
    harness().touchEnded(Vec2(210, 250));
    using E = Control::EventType;
    EXPECT_EQ(events, (std::vector<E>{E::TouchDown, E::DragInside, E::DragExit, E::DragOutside, E::TouchUpOutside}));
    slider->removeControlEventListeners(E::TouchDown | E::DragInside | E::DragExit | E::DragOutside |
                                        E::TouchUpInside | E::TouchUpOutside);
    events.clear();
    harness().tap(Vec2(200, 160));
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, MissingImagesLeaveAWorkingSliderThatNamesThem)
{
    expectAssetErrors();
    Slider* slider = Slider::create("no-track.png", "no-progress.png", "no-thumb.png");
    scene()->addChild(slider);
    EXPECT_EQ(slider->getMissingImages(), (std::vector<std::string>{"no-track.png", "no-progress.png", "no-thumb.png"}));
    // The last error names the thumb, the last of the three images in the list above.
    EXPECT_NE(AssetErrors::getInstance()->last().find("no-thumb.png"), std::string::npos);
    slider->setValue(0.4f);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.4f);
    // The slider was given no position, so the tap goes to its origin. Without a track there is no
    // length to measure the finger against, and the value must stay.
    harness().tap(Vec2(0, 0));
    harness().step();
    EXPECT_FLOAT_EQ(slider->getValue(), 0.4f);
}
