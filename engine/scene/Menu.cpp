/*
 * Lets a touch press one of the child items and activates that item if the touch ends over it.
 * initWithArray() adds the items and registers one swallowing listener that forwards to the
 * handlers here. A touch that begins picks the front-most item, moving switches its selected
 * state, and ending or cancelling lets it go. _trackedItem links these steps, and while it is set
 * a second touch is refused.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item)
{
    return createWithArray(std::vector<MenuItem*>{item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    return createProtected<Menu>([&](Menu& menu) { return menu.initWithArray(items); });
}

Menu::~Menu()
{
    // A menu destroyed in mid-touch still holds the reference taken in onTouchBegan().
    if (_trackedItem != nullptr)
        _trackedItem->release();
}

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    setPosition(0.0f, 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null entry is skipped but uses up its index, so the order values may have gaps.
        if (items[i] != nullptr)
            addChild(items[i], static_cast<int>(i));
    }
    TouchOneByOneListener* listener = TouchOneByOneListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool Menu::touchInside(const MenuItem* item, const Touch* touch) const
{
    if (item == nullptr || touch == nullptr)
        return false;
    // Item rectangles are tested in the menu's own space, so the touch is converted through the
    // menu and not through the item.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    return item->rect().containsPoint(local);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    // Children are in draw order: the last drawn is the front-most.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() && touchInside(item, touch))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    if (!_enabled || !isVisibleInTree() || _trackedItem != nullptr)
        return false;
    MenuItem* item = itemForTouch(touch);
    if (item == nullptr)
        return false;
    // Keeps the item alive until the touch ends or is cancelled, even if it is removed from the
    // menu meanwhile.
    item->retain();
    _trackedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (_trackedItem == nullptr)
        return;
    const bool inside = touchInside(_trackedItem, touch);
    // The state checks make each call happen only when the touch crosses the item's edge.
    if (inside && !_trackedItem->isSelected())
        _trackedItem->selected();
    else if (!inside && _trackedItem->isSelected())
        _trackedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch, Event*)
{
    if (_trackedItem == nullptr)
        return;
    // Whatever activate() sets off may drop the last outside reference to the menu; this one lasts
    // until the method returns.
    RefPtr<Menu> keepMenu(this);
    MenuItem* item = _trackedItem;
    // Cleared before activate(), so code run from there finds the menu ready for a new touch.
    _trackedItem = nullptr;
    const bool inside = touchInside(item, touch);
    item->unselected();
    // Checked again because the item may have been disabled since the touch began.
    if (inside && item->isEnabled())
        item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    if (_trackedItem == nullptr)
        return;
    MenuItem* item = _trackedItem;
    _trackedItem = nullptr;
    item->unselected();
    item->release();
}

void Menu::alignItemsVertically(float padding)
{
    // Starting at -padding cancels the gap added after the last child. Heights 20 and 30 with
    // padding 10 total 60, so the centres land at 20 and -15.
    float height = -padding;
    for (Node* child : _children)
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : _children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding)
{
    // Same sum from left to right: widths 20 and 30 with padding 10 give centres at -20 and 15.
    float width = -padding;
    for (Node* child : _children)
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.0f;
    for (Node* child : _children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

} // namespace engine
