/*
 * Builds the frame and the moving parts that the demonstrations put together in their own init.
 * initFrame() comes first and sets up the layer, then sprites are added, given finite actions and,
 * where wanted, a voice line. The helpers that add a sprite return null for a missing image, so a
 * demonstration goes on without that part.
 */
#include "game/popups/HowToPlayAnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/popups/PopupFrame.h"

#include <algorithm>

using namespace engine;

bool HowToPlayAnimationLayer::initFrame()
{
    if (!ColorLayer::initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    if (Sprite* tv = Sprite::create("tv.png")) {
        tv->setPosition(LayerWidth / 2, RowY);
        const Size size = tv->getContentSize();
        if (size.width > 0 && size.height > 0)
            tv->setScale(500.0f / size.width, 250.0f / size.height);
        addChild(tv, -1);
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(LayerWidth, LayerHeight));
    return true;
}

Sprite* HowToPlayAnimationLayer::addSprite(const std::string& file, const Vec2& position, float scale)
{
    Sprite* sprite = Sprite::create(file);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scale);
    addChild(sprite);
    return sprite;
}

Sprite* HowToPlayAnimationLayer::addFittedSprite(const std::string& file, const Vec2& position, float side)
{
    Sprite* sprite = addSprite(file, position, 1.0f);
    if (sprite == nullptr)
        return nullptr;
    const Size size = sprite->getContentSize();
    // The smaller ratio keeps the proportions: a 300 by 200 image with side 150 gets min(0.5,
    // 0.75) = 0.5. An empty size keeps scale 1 and avoids a division by zero.
    if (size.width > 0 && size.height > 0)
        sprite->setScale(std::min(side / size.width, side / size.height));
    return sprite;
}

ScaleBy* HowToPlayAnimationLayer::pressDown() { return ScaleBy::create(0.3f, 0.8f); }

ActionInterval* HowToPlayAnimationLayer::press()
{
    ScaleBy* down = pressDown();
    return Sequence::create(down, down->reverse());
}

void HowToPlayAnimationLayer::playVoiceAfter(const std::string& file, float delay)
{
    if (delay <= 0.0f) {
        PopupFrame::playEffect(file);
        return;
    }
    // The file name is captured by copy, because the caller's string may be gone when the call
    // runs.
    runAction(Sequence::create(Delay::create(delay), Call::create([file] { PopupFrame::playEffect(file); })));
}

void HowToPlayAnimationLayer::addDraggedCar(Sprite*& car, Sprite*& hand, float carRotation)
{
    const Vec2 carAt(0, RowY);
    const Vec2 dropAt(200, RowY);
    car = addSprite("cars/free/car1.png", carAt, 1.5f);
    hand = addSprite("touch-drag-action.png", dropAt, 1.5f);
    if (car != nullptr) {
        car->setRotation(carRotation);
        // The car waits 1.58 s, while the hand arrives at 1.0 s and has pressed by 1.3 s. Place
        // puts the car back at the start for the second round.
        car->runAction(Repeat::create(
            Sequence::create(Place::create(carAt), Delay::create(1.58f), MoveTo::create(0.7f, dropAt)), 2));
    }
    if (hand != nullptr) {
        ScaleBy* down = pressDown();
        hand->runAction(Repeat::create(Sequence::create(Delay::create(0.3f), MoveTo::create(0.7f, carAt), down,
                                                        MoveTo::create(0.7f, dropAt), down->reverse()),
                                       2));
    }
}
