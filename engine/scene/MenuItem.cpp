/*
 * Keeps the state behind a menu entry: a callback plus an enabled and a selected flag, where the
 * setters just record and activate() reads the enabled flag, not the selected one, before it runs
 * the callback.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback)
{
    return createProtected<MenuItem>([&](MenuItem& item) { return item.initWithCallback(callback); });
}

MenuItem::MenuItem()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

bool MenuItem::init()
{
    return initWithCallback(Callback());
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback)
        return;
    // The callback may drop the last other reference to this item, so this one holds it until the
    // call returns.
    RefPtr<MenuItem> keep(this);
    const Callback callback = _callback; // the callback may replace itself
    callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

} // namespace engine
