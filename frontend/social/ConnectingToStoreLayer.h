#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"

#include <string>

namespace engine {
class Event;
class SkeletonNode;
class Touch;
} // namespace engine

// A modal busy board: a title and a looping animation, no buttons and no close icon. It
// swallows every touch on the screen (the close icon of a popup below included) until its
// owner removes it.
class ConnectingToStoreLayer : public engine::ColorLayer {
public:
    static ConnectingToStoreLayer* create(const engine::Size& boardSize, const std::string& title,
                                          const engine::Color4B& background);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::string& title, const engine::Color4B& background);

    void showPopup();

    // Null when the animation's files could not be loaded.
    engine::SkeletonNode* getAnimation() const { return _animation; }

protected:
    ConnectingToStoreLayer() = default;

    bool onTouch(engine::Touch* touch, engine::Event* event);

private:
    engine::SkeletonNode* _animation = nullptr; // child
};
