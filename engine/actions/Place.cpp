/*
 * Sets a stored absolute position on the node. The previous position is not recorded, so the
 * reverse places the node at the same spot rather than moving it back.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

#include <new>

namespace engine {

Place* Place::create(const Vec2& position)
{
    Place* action = new (std::nothrow) Place();
    if (action == nullptr) {
        return nullptr;
    }
    action->_position = position;
    action->autorelease();
    return action;
}

void Place::update(float)
{
    if (_target != nullptr) {
        _target->setPosition(_position);
    }
}

Place* Place::clone() const { return create(_position); }

Place* Place::reverse() const { return clone(); }

} // namespace engine
