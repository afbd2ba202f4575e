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

// The buttons a message popup can show, as bits. Only four combinations build buttons
// (Yes + No, Ok + Cancel, Yes, Ok); the answer reported is always Yes (positive) or No
// (negative, also the close icon).
enum class PopupLayerButtonOptions : int { Yes = 1, No = 2, Ok = 4, Cancel = 8 };

constexpr PopupLayerButtonOptions operator|(PopupLayerButtonOptions a, PopupLayerButtonOptions b)
{
    return static_cast<PopupLayerButtonOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// The game's modal message box: a dimmed full-screen layer that swallows every touch, with a
// board holding a title, a wrapped message, up to two text buttons and a close icon.
//
// The caller creates it, adds it at z 99999 over its own layer or scene and calls showPopup;
// the popup reports the answer through its callback and then removes itself, so the caller
// keeps no pointer. A callback may itself remove the popup: the popup never touches itself
// after the callback returned.
class PopupLayer : public engine::ColorLayer {
public:
    enum class PopupInformationType : int { Success = 1, Information = 3, Error = 4 };
    using ResultCallback = std::function<void(PopupLayerButtonOptions)>;

    // Where the caller puts a popup in its parent.
    static constexpr int PopupZOrder = 99999;

    static PopupLayer* create(const engine::Size& boardSize, PopupInformationType type,
                              PopupLayerButtonOptions options, const std::string& title,
                              const std::string& message, const engine::Color4B& background, bool pauseGame,
                              ResultCallback callback);

    virtual bool init(const engine::Size& boardSize, PopupInformationType type, PopupLayerButtonOptions options,
                      const std::string& title, const std::string& message, const engine::Color4B& background,
                      bool pauseGame, ResultCallback callback);

    // The apology every data failure shows.
    static const char* const UnexpectedErrorMessage;
    // Shows the 250 by 270 error popup of a failed load or save (titled, for example,
    // "Error Loading Settings") over `parent`, with its error voice; its Ok closes it, then runs
    // `onOk` when given. Null when it cannot be built.
    static PopupLayer* showErrorPopup(engine::Node* parent, const std::string& title,
                                      std::function<void()> onOk = {});

    // Jumps the popup up to the screen's centre with a short swell and "swoosh.mp3"; with
    // the pause flag the director pauses once the animation is over.
    void showPopup();

    engine::Layout* getBoard() const { return _board; }

    // The text buttons of a set of options, placed on the board's bottom edge: Yes + No and
    // Ok + Cancel side by side, Yes or Ok alone centred, any other value none. The first is
    // bound to `positive`, the second to `negative`.
    static void addAnswerButtons(engine::Layout* board, PopupLayerButtonOptions options,
                                 engine::Widget::TouchEventListener positive,
                                 engine::Widget::TouchEventListener negative);
    bool isPausingGame() const { return _pauseGame; }

protected:
    PopupLayer() = default;

    void createButtons(engine::Layout* board, PopupLayerButtonOptions options, ResultCallback callback);

    bool onTouch(engine::Touch* touch, engine::Event* event);
    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonCancelTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonClosedTouched(engine::Ref* sender);

private:
    // Resumes the director when flagged, reports the answer and removes the popup.
    void close(PopupLayerButtonOptions answer);

    bool _pauseGame = false;
    ResultCallback _resultCallback;
    engine::Layout* _board = nullptr; // child
};
