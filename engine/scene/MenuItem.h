#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

// Something a menu can activate. Selection is what a touch that began on it shows while it
// stays inside; activation runs the callback with the item as sender.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = Callback());

    bool init() override;
    virtual bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { _callback = callback; }

    // Runs the callback (when enabled), the item kept alive while it runs.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // The item's box in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem();

    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace engine
