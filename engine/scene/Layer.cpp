/*
 * Sets up a node as large as the window, with a centred anchor that positioning ignores, and gives
 * the touch handlers defaults that do nothing.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer::Layer()
{
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init()
{
    // The window size is read once, at initialisation.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// False leaves the touch unclaimed until a subclass overrides this.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}

} // namespace engine
