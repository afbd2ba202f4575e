/*
 * Runs a looping hand and a spinning car side by side, kept in step only by equal timings: 1 s of
 * waiting, then three rounds of 2 s.
 */
#include "game/popups/PlayDonutAnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

PlayDonutAnimationLayer* PlayDonutAnimationLayer::create()
{
    return createProtected<PlayDonutAnimationLayer>([](PlayDonutAnimationLayer& layer) { return layer.init(); });
}

bool PlayDonutAnimationLayer::init()
{
    if (!initFrame())
        return false;
    const Vec2 wheelAt(200, 140);
    const Vec2 handAt(wheelAt.x - 20, wheelAt.y - 60);
    _car = addSprite("cars/free/car1.png", Vec2(0, RowY), 1.5f);
    _steeringWheel = addFittedSprite("steering-wheel.png", wheelAt, 150.0f);
    _hand = addSprite("touch-drag-action.png", handAt, 1.0f);

    if (_hand != nullptr) {
        // The path starts and ends at handAt, (180, 80), so each repeat continues without a jump.
        // Changing its 2 s means changing the car's rotation time too.
        const std::vector<Vec2> circle{handAt, Vec2(260, 80), Vec2(260, 140), Vec2(180, 140), handAt};
        _hand->runAction(Sequence::create(Delay::create(1.0f), Repeat::create(CatmullRomTo::create(2.0f, circle), 3)));
    }
    if (_car != nullptr)
        _car->runAction(Sequence::create(Delay::create(1.0f), Repeat::create(RotateBy::create(2.0f, -360.0f), 3)));

    playVoiceAfter("to_do_a_donut.mp3", VoiceDelay);
    return true;
}
