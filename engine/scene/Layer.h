#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Event;
class Touch;

// A full-screen container that ignores its anchor for positioning. The touch operations are
// there for subclasses to override and bind to their own listeners; the layer registers none.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

protected:
};

} // namespace engine
