/*
 * Builds a board with a title and a looping skeleton animation on a coloured layer that takes all
 * touches. init assembles everything, and showPopup then presents the finished layer.
 */
#include "frontend/social/ConnectingToStoreLayer.h"

#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Layout.h"
#include "game/popups/PopupFrame.h"

using namespace engine;

ConnectingToStoreLayer* ConnectingToStoreLayer::create(const Size& boardSize, const std::string& title,
                                                       const Color4B& background)
{
    return createProtected<ConnectingToStoreLayer>(
        [&](ConnectingToStoreLayer& layer) { return layer.init(boardSize, title, background); });
}

bool ConnectingToStoreLayer::init(const Size& boardSize, const std::string& title, const Color4B& background)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    Layout* board = PopupFrame::addBoard(this, boardSize);
    PopupFrame::addTitle(board, title, boardSize.width, Vec2(boardSize.width / 2, boardSize.height - 10), 10);

    _animation = SkeletonNode::createWithFile("animation/skeleton.json", "animation/skeleton.atlas", 0.5f);
    // The animation is optional: if it cannot be created, the board still appears and blocks
    // touches with its title alone.
    if (_animation != nullptr) {
        // The last argument makes the animation loop, as nothing here says how long the wait will
        // be.
        _animation->setAnimation(0, "animation", true);
        // In the layer's own coordinates, not the board's.
        _animation->setPosition(boardSize.width / 2, boardSize.height / 2 - 80);
        _animation->setAnchorPoint(Vec2(1.0f, 0.5f));
        addChild(_animation);
    }
    return true;
}

void ConnectingToStoreLayer::showPopup() { PopupFrame::show(this, false); }

// Returning true claims the touch whatever its position, so one outside the board is taken as
// well.
bool ConnectingToStoreLayer::onTouch(Touch*, Event*) { return true; }
