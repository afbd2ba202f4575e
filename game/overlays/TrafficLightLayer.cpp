/*
 * Shows a start light by reordering three overlapping lamps. `init` puts the lamps at one spot
 * with red in front, and `play` runs a timed sequence that calls `stack` to bring orange and then
 * green forward before it reports through the finished callback. Nothing is hidden or faded; the z
 * order alone decides which lamp is seen.
 */
#include "game/overlays/TrafficLightLayer.h"

#include "game/look/SoundManager.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Sprite.h"

using namespace engine;

TrafficLightLayer* TrafficLightLayer::create(FinishedCallback onFinished)
{
    return createWith<TrafficLightLayer>([&](TrafficLightLayer& layer) { return layer.init(std::move(onFinished)); });
}

bool TrafficLightLayer::init(FinishedCallback onFinished)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    _onFinished = std::move(onFinished);

    TouchOneByOneListener* listener = TouchOneByOneListener::create();
    // Swallowing applies to touches that `onTouch` claims. It returns false, so touches carry on
    // to whatever lies below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouch(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Read before the content size shrinks to that of the lamp at the end of `init`. For a layer
    // of 480 x 320 the centre goes to (240, -320), below the parent's origin, so the owner has to
    // move it into view.
    const Size visible = getContentSize();
    setIgnoreAnchorPointForPosition(false);
    setPosition(visible.width / 2.0f, -visible.height);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    auto addLamp = [this](const char* file, int z) {
        Sprite* lamp = Sprite::create(file);
        if (lamp != nullptr) {
            lamp->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Half the lamp's own size puts its lower left corner on the layer's origin, so lamps
            // of equal size cover each other exactly.
            lamp->setPosition(lamp->getContentSize().width / 2.0f, lamp->getContentSize().height / 2.0f);
            addChild(lamp, z);
        }
        return lamp;
    };
    _green = addLamp("green-light.png", 1);
    _orange = addLamp("orange-light.png", 2);
    _red = addLamp("red-light.png", 3);
    if (_green != nullptr)
        setContentSize(_green->getContentSize());
    return true;
}

// The highest number is the lamp seen. A lamp whose picture did not load is skipped.
void TrafficLightLayer::stack(int red, int orange, int green)
{
    if (_red != nullptr)
        _red->setLocalZOrder(red);
    if (_orange != nullptr)
        _orange->setLocalZOrder(orange);
    if (_green != nullptr)
        _green->setLocalZOrder(green);
}

void TrafficLightLayer::reset() { stack(3, 2, 1); }

void TrafficLightLayer::play()
{
    reset();
    // Ends a run still in progress; otherwise two sequences would switch the lamps and the
    // callback would come twice.
    stopAllActions();
    runAction(Sequence::create(Delay::create(StepSeconds), Call::create([this] {
                                   stack(2, 3, 1);
                                   SoundManager::PlayTrafficLightCountDownTimerEffect();
                               }),
                               Delay::create(StepSeconds), Call::create([this] {
                                   stack(1, 2, 3);
                                   SoundManager::PlayTrafficLightCountDownTimerEffect();
                               }),
                               Delay::create(StepSeconds), Call::create([this] {
                                   // The third step comes at 3 x 0.4 = 1.2 s. The callback runs
                                   // first, and the sound after it uses no member of the layer.
                                   onAnimationCompleted();
                                   SoundManager::PlayEffect("traffic_light_end.mp3");
                               })));
}

void TrafficLightLayer::onAnimationCompleted()
{
    if (_onFinished)
        _onFinished();
}

bool TrafficLightLayer::onTouch(Touch* touch, Event* event)
{
    (void)touch;
    (void)event;
    return false;
}

Sprite* TrafficLightLayer::getLightOnShow() const
{
    Sprite* top = nullptr;
    // Z values are compared strictly, so on a tie the lamp earlier in this list wins. After
    // `reset` the values are green 1, orange 2 and red 3, which gives red.
    for (Sprite* lamp : {_green, _orange, _red})
        if (lamp != nullptr && (top == nullptr || lamp->getLocalZOrder() > top->getLocalZOrder()))
            top = lamp;
    return top;
}
