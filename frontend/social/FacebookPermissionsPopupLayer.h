#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "game/popups/PopupLayer.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Layout;
class Ref;
class Touch;
} // namespace engine

// The modal question whether the player lets the game use more of their social account,
// with the permissions listed: the profile and friend list (flag set), or posting on their
// timeline (flag clear, the only one asked). Answers like the message popup: 1 for Yes or Ok,
// 2 for No, Cancel or the close icon; then it removes itself.
class FacebookPermissionsPopupLayer : public engine::ColorLayer {
public:
    using ResultCallback = PopupLayer::ResultCallback;

    static FacebookPermissionsPopupLayer* create(const engine::Size& boardSize, PopupLayerButtonOptions options,
                                                 const std::string& title, const std::string& message,
                                                 const engine::Color4B& background, bool profileAndFriends,
                                                 ResultCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, PopupLayerButtonOptions options, const std::string& title,
                      const std::string& message, const engine::Color4B& background, bool profileAndFriends,
                      ResultCallback callback);

    void showPopup();

protected:
    FacebookPermissionsPopupLayer() = default;

    void createButtons(engine::Layout* board, PopupLayerButtonOptions options, ResultCallback callback);

    bool onTouch(engine::Touch* touch, engine::Event* event);
    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonCancelTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);

private:
    ResultCallback _resultCallback;
};
