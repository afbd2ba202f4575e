#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Event;
class Layout;
class Ref;
class Touch;
} // namespace engine

// One achievement close up: its picture, title and description on a board with a "Close"
// button and a close icon. Either removes the popup.
class AchievementOverviewPopupLayer : public engine::ColorLayer {
public:
    static AchievementOverviewPopupLayer* create(const engine::Size& boardSize, const std::string& imageFile,
                                                 const std::string& title, const std::string& description,
                                                 const engine::Color4B& background);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::string& imageFile, const std::string& title,
                      const std::string& description, const engine::Color4B& background);

    void showPopup();

    engine::Layout* getBoard() const { return _board; }

    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);

protected:
    AchievementOverviewPopupLayer() = default;

    bool onTouch(engine::Touch* touch, engine::Event* event);

private:
    engine::Layout* _board = nullptr; // child
};
