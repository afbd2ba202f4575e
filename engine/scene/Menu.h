#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

class Event;
class MenuItem;
class Touch;
class TouchOneByOneListener;

// Holds menu items and handles their touches: a touch that begins on an enabled, visible
// item is claimed (and swallowed); the item shows its selected image while the touch stays
// inside it and is activated when the touch ends inside it. A menu sits at (0, 0) and its
// items at (0, 0) inside it until placed.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest)
    {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }

    ~Menu() override;

    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Lays the items out in a column or a row centred on the menu's origin.
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);

    // The front-most enabled, visible item under a touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;

protected:
    Menu() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    bool touchInside(const MenuItem* item, const Touch* touch) const;

    bool _enabled = true;
    MenuItem* _trackedItem = nullptr; // retained while a touch is on it
};

} // namespace engine
