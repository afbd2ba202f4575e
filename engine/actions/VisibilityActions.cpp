// Show, Hide, ToggleVisibility and RemoveSelf: the one-line instant actions on a node's presence.
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Show.h"
#include "engine/actions/ToggleVisibility.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <new>

namespace engine {

namespace {
// Shared by the create() methods below. It returns null when allocation fails; otherwise the
// action is autoreleased, and a caller must retain it to keep it.
template <class T>
T* make()
{
    T* action = new (std::nothrow) T();
    if (action != nullptr) {
        action->autorelease();
    }
    return action;
}
} // namespace

Show* Show::create() { return make<Show>(); }

void Show::update(float)
{
    if (_target != nullptr) {
        _target->setVisible(true);
    }
}

Show* Show::clone() const { return create(); }

// The opposite is a different class, so the return type is the common base ActionInstant.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }

void Hide::update(float)
{
    if (_target != nullptr) {
        _target->setVisible(false);
    }
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }

void ToggleVisibility::update(float)
{
    if (_target != nullptr) {
        // The current state is read when the action runs, so the result depends on what other code
        // did to the node before that.
        _target->setVisible(!_target->isVisible());
    }
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// Flipping twice restores the first state, so the action is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    RemoveSelf* action = make<RemoveSelf>();
    // make() can return null, so the flag is set only on a real object.
    if (action != nullptr) {
        action->_cleanup = cleanup;
    }
    return action;
}

void RemoveSelf::update(float)
{
    if (_target != nullptr) {
        // Removal may drop the last other reference to the node; this one keeps it alive until the
        // call has returned.
        RefPtr<Node> keep(_target);
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

// Removal is not undone: the reverse removes the node as well. Returning an action and not null
// lets a Sequence or Spawn that contains it still be reversed.
RemoveSelf* RemoveSelf::reverse() const { return clone(); }

} // namespace engine
