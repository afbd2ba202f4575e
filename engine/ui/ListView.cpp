/*
 * Keeps a list of widgets in step with the children of the scroll view's inner container and
 * stacks them in a column or a row. Adding records the widget in _items first and parents it
 * second; removing goes through removeChild, and the container's callback then takes the widget
 * out of _items. Both paths, like a change to an item, lead to doLayout, which measures the items,
 * sizes the container and places them from its top or left edge.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/ScrollInnerContainer.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() { return createWithInit<ListView>(); }

bool ListView::init()
{
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::Vertical);
    return true;
}

void ListView::setDirection(Direction direction)
{
    // Both and None leave the stacking as it was and change only how the view scrolls.
    if (direction == Direction::Vertical || direction == Direction::Horizontal) {
        _stackDirection = direction;
    }
    ScrollView::setDirection(direction);
    doLayout();
}

// --- Items ----------------------------------------------------------------------------------

void ListView::addChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        return;
    }
    auto* widget = dynamic_cast<Widget*>(child);
    // A widget that insertCustomItem has already put in _items is not appended again, so it keeps
    // its index.
    if (widget != nullptr && child->getParent() == nullptr &&
        std::find(_items.begin(), _items.end(), widget) == _items.end()) {
        _items.push_back(widget);
    }
    ScrollView::addChild(child, localZOrder);
    if (widget != nullptr && widget->getParent() != _inner) {
        // Refused (it had a parent already).
        _items.erase(std::remove(_items.begin(), _items.end(), widget), _items.end());
    }
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item)
{
    if (item != nullptr) {
        addChild(item, item->getLocalZOrder());
    }
}

void ListView::insertCustomItem(Widget* item, std::size_t index)
{
    if (item == nullptr || item->getParent() != nullptr) {
        return;
    }
    // The item gets its place in the list before addChild runs, which would otherwise append it.
    // An index of 9 in a list of three becomes 3, the end.
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, _items.size())), item);
    addChild(item, item->getLocalZOrder());
}

void ListView::removeItem(std::size_t index)
{
    if (index < _items.size()) {
        // Nothing is erased here: the removal comes back through onInnerChildRemoved, which drops
        // the entry from _items.
        removeChild(_items[index], true);
    }
}

void ListView::removeLastItem()
{
    if (!_items.empty()) {
        removeItem(_items.size() - 1);
    }
}

void ListView::removeAllItems()
{
    // Works on a copy, because each removal erases from _items. Children that are not items stay.
    const std::vector<Widget*> items = _items;
    for (Widget* item : items) {
        removeChild(item, true);
    }
}

Widget* ListView::getItem(std::size_t index) const { return index < _items.size() ? _items[index] : nullptr; }

std::size_t ListView::getIndex(const Widget* item) const
{
    auto it = std::find(_items.begin(), _items.end(), item);
    return it == _items.end() ? npos : static_cast<std::size_t>(it - _items.begin());
}

void ListView::onInnerChildChanged(Widget*) { doLayout(); }

// Runs while the child is still attached to the container, so the entry must go before doLayout or
// the leaving widget would still be given room.
void ListView::onInnerChildRemoved(Node* child)
{
    auto it = std::find(_items.begin(), _items.end(), child);
    if (it != _items.end()) {
        _items.erase(it);
        doLayout();
    }
}

void ListView::setItemsMargin(float margin)
{
    _itemsMargin = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity)
{
    _gravity = gravity;
    doLayout();
}

// --- Arrangement ----------------------------------------------------------------------------

void ListView::doLayout()
{
    // Sizing and placing can report child changes that lead back here, and _arranging stops that
    // recursion. While _resizingView is set the container still fits the old view;
    // ScrollView::setContentSize calls again once it is done.
    if (_inner == nullptr || _arranging || _resizingView) {
        return;
    }
    _arranging = true;
    const bool vertical = stacksVertically();
    float total = 0.0f;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Size size = layoutSizeOf(_items[i]);
        const Margin& m = _items[i]->getMargin();
        total += vertical ? size.height + m.top + m.bottom : size.width + m.left + m.right;
        // Three items 40 high with an items margin of 10 and no margins of their own need 140.
        if (i > 0) {
            total += _itemsMargin;
        }
    }
    setInnerContainerSize(vertical ? Size(_contentSize.width, total) : Size(total, _contentSize.height));
    // Read back because the container is never made smaller than the view. With 140 needed in a
    // view 200 high, the cursor starts at 200 and the items land at 160, 110 and 60, leaving the
    // spare room below.
    const Size inner = getInnerContainerSize();

    float cursor = vertical ? inner.height : 0.0f;
    for (Widget* item : _items) {
        const Size size = layoutSizeOf(item);
        const Margin& m = item->getMargin();
        Vec2 corner;
        if (vertical) {
            corner.y = cursor - m.top - size.height;
            switch (_gravity) {
            case Gravity::Right:
                corner.x = inner.width - m.right - size.width;
                break;
            case Gravity::CenterHorizontal:
                // Centres the item together with its margins: 50 wide with margins 10 and 20 in
                // 200 gives (200 - 80) / 2 + 10 = 70.
                corner.x = (inner.width - (size.width + m.left + m.right)) * 0.5f + m.left;
                break;
            default:
                corner.x = m.left;
                break;
            }
            cursor = corner.y - m.bottom - _itemsMargin;
        } else {
            corner.x = cursor + m.left;
            switch (_gravity) {
            case Gravity::Bottom:
                corner.y = m.bottom;
                break;
            case Gravity::CenterVertical:
                corner.y = (inner.height - (size.height + m.top + m.bottom)) * 0.5f + m.bottom;
                break;
            default:
                corner.y = inner.height - m.top - size.height;
                break;
            }
            cursor = corner.x + size.width + m.right + _itemsMargin;
        }
        placeChild(item, corner);
    }
    _arranging = false;
}

} // namespace engine
