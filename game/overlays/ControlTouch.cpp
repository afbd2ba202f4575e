/*
 * Gives a control layer its picture, its size and its touch input. The picture sets the layer's
 * content size, and the hit test goes by the bounding box that follows from that size, so a layer
 * whose picture failed to load keeps the size it had. The listener only forwards: the layer's own
 * handlers decide whether a touch is taken.
 */
#include "game/overlays/ControlTouch.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace ControlTouch {

Sprite* addPicture(Layer* layer, const std::string& file)
{
    Sprite* picture = Sprite::create(file);
    if (picture == nullptr)
        return nullptr;
    const Size size = picture->getContentSize();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Half the picture's size is the layer's centre because the layer takes the same size below: a
    // 100 x 80 picture sits at (50, 40).
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    layer->addChild(picture);
    layer->setContentSize(size);
    return picture;
}

void listen(Layer* layer, bool withMoves)
{
    TouchOneByOneListener* listener = TouchOneByOneListener::create();
    listener->setSwallowTouches(false);
    // The callbacks hold the layer as a raw pointer, so they must not run after it is destroyed.
    listener->onTouchBegan = [layer](Touch* touch, Event* event) { return layer->onTouchBegan(touch, event); };
    if (withMoves)
        listener->onTouchMoved = [layer](Touch* touch, Event* event) { layer->onTouchMoved(touch, event); };
    listener->onTouchEnded = [layer](Touch* touch, Event* event) { layer->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [layer](Touch* touch, Event* event) { layer->onTouchCancelled(touch, event); };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

bool contains(const Layer* layer, const Touch* touch)
{
    // The bounding box is in the parent's space.
    const Node* parent = layer->getParent();
    const Vec2 location = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return layer->getBoundingBox().containsPoint(location);
}

} // namespace ControlTouch
