#pragma once

#include "engine/ui/Layout.h"

#include <functional>

namespace engine {

// The layout a scroll view moves under its box. It tells its scroll view when one of its
// children changes size or margin, or is about to leave (also when the child removes itself),
// so that lists keep their items in step.
class ScrollInnerContainer : public Layout {
public:
    static ScrollInnerContainer* create();

    void setChildChangedCallback(std::function<void(Widget*)> callback) { _childChanged = std::move(callback); }
    void setChildRemovedCallback(std::function<void(Node*)> callback) { _childRemoved = std::move(callback); }

    void removeChild(Node* child, bool cleanup = true) override;

protected:
    void onChildLayoutChanged(Widget* child) override;

private:
    std::function<void(Widget*)> _childChanged;
    std::function<void(Node*)> _childRemoved;
};

} // namespace engine
