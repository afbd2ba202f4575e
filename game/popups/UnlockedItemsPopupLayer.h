#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {
class Event;
class FiniteTimeAction;
class Layout;
class Ref;
class Touch;
} // namespace engine

class TitleLayer;

// What the unlocked-achievement and unlocked-car popups share: a modal board that presents a
// queue of items one at a time from its back. "Ok" drops the item shown and slides the next
// one in (out to the left, back in from the right); after the last item, or at once on the
// close icon, the closed callback runs and the popup removes itself.
class UnlockedItemsPopupLayer : public engine::ColorLayer {
public:
    using ClosedCallback = std::function<void()>;

    // Jumps up to the centre with "swoosh.mp3", then puts the first item on and celebrates
    // with "achievement-unlocked.mp3" and "you_little_ripper.mp3".
    void showPopup();

    engine::Layout* getBoard() const { return _board; }
    engine::Layout* getContentLayout() const { return _contentLayout; }
    TitleLayer* getTitle() const { return _title; }

protected:
    UnlockedItemsPopupLayer() = default;

    // Colour layer, modality, the board and the content layout over it, "Ok" on the board.
    bool initFrame(const engine::Size& boardSize, const engine::Color4B& background, ClosedCallback callback);
    // The title, on the content layout, of the given scale and place.
    void addTitle(float width, float scale, const engine::Vec2& position);
    // The close icon on the content layout.
    void addCloseIcon(const engine::Vec2& position, int z);

    // The queue.
    virtual bool hasItems() const = 0;
    virtual void dropShownItem() = 0;
    // Shows the item at the back of the queue; `first` without the slide.
    virtual void showNext(bool first) = 0;
    // Extra work of the opening step (the achievement popup restarts its stars).
    virtual void onOpened() {}

    // The slide of the content layout to the next item, with `atHome` run once it is back
    // and then "swoosh.mp3".
    void slideContentIn(engine::FiniteTimeAction* atHome);

    bool onTouch(engine::Touch* touch, engine::Event* event);
    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);
    // Runs the closed callback when one is set.
    void onClosed();

    engine::Layout* _board = nullptr;         // child
    engine::Layout* _contentLayout = nullptr; // child
    engine::Size _boardSize;
    TitleLayer* _title = nullptr; // child of the content layout

private:
    void close();

    ClosedCallback _closedCallback;
};
