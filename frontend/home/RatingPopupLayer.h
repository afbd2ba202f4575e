#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Layout;
class Ref;
class Touch;
} // namespace engine

// The player's answer to the rate-the-game reminder.
enum class RatingPopupLayerButtonOptions : int { Ok = 1, Cancel = 2, Never = 4 };

// The rate-the-game reminder: a modal board with "Yes", "Not yet" and "Don't remind me
// again". The answer goes to the callback at once and the popup removes itself.
class RatingPopupLayer : public engine::ColorLayer {
public:
    using Callback = std::function<void(RatingPopupLayerButtonOptions)>;

    static RatingPopupLayer* create(const engine::Size& size, const std::string& title, const std::string& message,
                                    const engine::Color4B& color, Callback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& size, const std::string& title, const std::string& message,
                      const engine::Color4B& color, Callback callback);

    // Jumps up to the screen's centre with a short swell and "swoosh.mp3".
    void showPopup();

    engine::Layout* getBoard() const { return board; }

protected:
    RatingPopupLayer() = default;

    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonCancelTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonNeverTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    void answer(engine::Ref* sender, engine::Widget::TouchEventType type, RatingPopupLayerButtonOptions option);

    Callback callback;
    engine::Layout* board = nullptr; // child
};
