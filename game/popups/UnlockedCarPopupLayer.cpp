/*
 * Builds the car announcement inside the shared popup frame and feeds it from a queue that is read
 * at its back. Creation only prepares a blank title and a hidden picture; the text and texture
 * arrive when the base class calls for the first car from showPopup, or for a later one after
 * "Ok". Showing a car leaves the queue as it is, because the base class shortens it through
 * dropShownItem.
 */
#include "game/popups/UnlockedCarPopupLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Layout.h"
#include "game/overlays/TitleLayer.h"

using namespace engine;

UnlockedCarPopupLayer* UnlockedCarPopupLayer::create(const Size& boardSize, const std::vector<CarInfo>& cars,
                                                     const Color4B& background, ClosedCallback callback)
{
    return createProtected<UnlockedCarPopupLayer>([&](UnlockedCarPopupLayer& popup) {
        return popup.init(boardSize, cars, background, std::move(callback));
    });
}

bool UnlockedCarPopupLayer::init(const Size& boardSize, const std::vector<CarInfo>& cars, const Color4B& background,
                                 ClosedCallback callback)
{
    if (!initFrame(boardSize, background, std::move(callback)))
        return false;
    // The popup works on its own copy. As the back goes first, a list {A, B} is announced as B,
    // then A.
    _queue = cars;
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    const float visibleHeight = getContentSize().height;

    Layout* frame = Layout::create();
    frame->setBackgroundImageNineSliceEnabled(true);
    frame->setBackgroundImage("icons/board-frame.png");
    frame->setContentSize(Size(100, 130));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setPosition(bw / 2, bh / 2 - 20);
    _contentLayout->addChild(frame);

    // The trophy gives the sprite something to be made from and is hidden until setImage has the
    // car's own texture.
    _carPicture = Sprite::create("trophy.png");
    if (_carPicture != nullptr) {
        _carPicture->setPosition(bw / 2, bh / 2 - 20);
        _carPicture->setVisible(false);
        _contentLayout->addChild(_carPicture);
    }
    addTitle(bw - 20, 0.8f, Vec2(bw / 2, bh - 20));
    if (Sprite* character = Sprite::create("character/grubble-standing-one-thumb-smiling.png")) {
        character->setPosition(0, visibleHeight / 2 - 40);
        character->setScale(0.7f);
        _contentLayout->addChild(character, 10);
    }
    addCloseIcon(Vec2(bw - 10, bh), 11);
    return true;
}

void UnlockedCarPopupLayer::showNextUnlockedCar(bool first)
{
    // With nothing queued the title and picture stay as they are, and back() is not called on an
    // empty vector.
    if (_queue.empty())
        return;
    setLabelsOnScreen(_queue.back());
    if (!first)
        slideContentIn(nullptr);
}

void UnlockedCarPopupLayer::setLabelsOnScreen(const CarInfo& car)
{
    setTitleLabel(car);
    setImage(car);
}

void UnlockedCarPopupLayer::setTitleLabel(const CarInfo& car)
{
    if (_title != nullptr)
        _title->setString("Unlocked Achievement\n" + car.Make());
}

void UnlockedCarPopupLayer::setImage(const CarInfo& car)
{
    // The sprite is null when trophy.png could not be made; the popup then goes on with the title
    // alone.
    if (_carPicture == nullptr)
        return;
    // A picture that cannot be loaded leaves the placeholder hidden.
    Texture* texture = TextureCache::getInstance()->addImage(car.ImageUrl());
    if (texture == nullptr)
        return;
    _carPicture->setTexture(texture);
    _carPicture->setVisible(true);
}
