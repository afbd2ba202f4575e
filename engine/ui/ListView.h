#pragma once

#include "engine/ui/ScrollView.h"

#include <cstddef>
#include <vector>

namespace engine {

// A scroll view that stacks its items: top to bottom (vertical, the default), left to right
// (horizontal), with the items margin between neighbours and each item's own margin around
// it. With direction none the items stay stacked as they were last laid out (vertically
// unless the list was horizontal) and the list does not scroll: a plain stack of widgets.
//
// Gravity places items across the stack: left, right or centred in a vertical list; top,
// bottom or centred in a horizontal one. A gravity meant for the other direction leaves
// the default (left, or top).
//
// Widgets added as children become items at the end; other nodes are just carried along.
class ListView : public ScrollView {
public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static ListView* create();
    bool init() override;

    void setDirection(Direction direction) override;

    // Null items are ignored; an index past the end appends.
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, std::size_t index);
    // Indexes past the end do nothing.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(std::size_t index) const;
    const std::vector<Widget*>& getItems() const { return _items; }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }

    void doLayout() override;

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;

protected:
    void onInnerChildChanged(Widget* child) override;
    void onInnerChildRemoved(Node* child) override;

private:
    bool stacksVertically() const { return _stackDirection != Direction::Horizontal; }

    std::vector<Widget*> _items; // children of the inner container, in list order
    Direction _stackDirection = Direction::Vertical;
    float _itemsMargin = 0.0f;
    Gravity _gravity = Gravity::Left;
    bool _arranging = false;
};

} // namespace engine
