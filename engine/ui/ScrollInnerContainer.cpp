/*
 * Passes child changes and removals on to the callbacks its owner sets; a removal is reported
 * before the child is detached, a change after the base class has handled it.
 */
#include "engine/ui/ScrollInnerContainer.h"

namespace engine {

ScrollInnerContainer* ScrollInnerContainer::create() { return createWithInit<ScrollInnerContainer>(); }

void ScrollInnerContainer::removeChild(Node* child, bool cleanup)
{
    if (child != nullptr && child->getParent() == this && _childRemoved) {
        _childRemoved(child);
    }
    Layout::removeChild(child, cleanup);
}

void ScrollInnerContainer::onChildLayoutChanged(Widget* child)
{
    Layout::onChildLayoutChanged(child);
    if (_childChanged) {
        _childChanged(child);
    }
}

} // namespace engine
