#pragma once

#include "data/Model/Stage.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Event;
class Layout;
class Ref;
class Sprite;
class Text;
class Touch;
} // namespace engine

// The buttons of a mission board, as bits: "Ok" alone, or "Ok" and "Next" (reported with
// the value of Cancel). Any other value builds no button and the owner removes the board.
enum class InstructionsPopupLayerButtonOptions : int { Ok = 1, Cancel = 2, Next = 8 };

constexpr InstructionsPopupLayerButtonOptions operator|(InstructionsPopupLayerButtonOptions a,
                                                        InstructionsPopupLayerButtonOptions b)
{
    return static_cast<InstructionsPopupLayerButtonOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// The modal board that states a stage's mission before the start, and the lesson board of
// the driving school: title, mission text, the character leaning on the board, the cool box,
// the stage's best stars (real stages only) and "Ok".
//
// Callers create it, add it at z 99999, may make room in the board (getMessageLabel,
// getLayout: a how-to-play demonstration goes into the board) and then call showPopup.
// "Ok" reports 1 and, with remove-on-close, removes the popup; without it the owner does.
class InstructionsPopupLayer : public engine::ColorLayer {
public:
    // The kind of board; the popup keeps it nowhere. Callers pass Information.
    enum class InstructionsPopupInformationType : int { Information = 3 };
    using ResultCallback = std::function<void(InstructionsPopupLayerButtonOptions)>;

    static InstructionsPopupLayer* create(const QuindleStudios::Vellum2d::Client::Model::Stage& stage,
                                          const engine::Size& boardSize, InstructionsPopupInformationType type,
                                          InstructionsPopupLayerButtonOptions options, const std::string& title,
                                          const std::string& message, const engine::Color4B& background,
                                          bool pauseGame, bool removeOnClose, ResultCallback callback);

    virtual bool init(const QuindleStudios::Vellum2d::Client::Model::Stage& stage, const engine::Size& boardSize,
                      InstructionsPopupInformationType type, InstructionsPopupLayerButtonOptions options,
                      const std::string& title, const std::string& message, const engine::Color4B& background,
                      bool pauseGame, bool removeOnClose, ResultCallback callback);

    // The board, into which callers add their own nodes.
    engine::Layout* getLayout() const { return _board; }
    // The message text: callers read its size and move it to make room.
    engine::Text* getMessageLabel() const { return _message; }
    // Replaces the message, wrapped at the board width less 40; its top edge stays put.
    void updateMessageLabel(const std::string& text);
    void moveMessageLablePositionUp(float dy);

    void showPopup();

    // Earned stars and their empty slots, left to right (null for a driving lesson).
    engine::Sprite* getEarnedStar(int index) const { return _earnedStars.at(index); }
    engine::Sprite* getStarSlot(int index) const { return _starSlots.at(index); }

protected:
    InstructionsPopupLayer() = default;

    void createButtons(engine::Layout* board, InstructionsPopupLayerButtonOptions options, ResultCallback callback);

    bool onTouch(engine::Touch* touch, engine::Event* event);
    void onButtonOkTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onButtonCancelTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    void addStars(float titleY);
    void close(InstructionsPopupLayerButtonOptions answer);

    QuindleStudios::Vellum2d::Client::Model::Stage _stage;
    engine::Layout* _board = nullptr; // child
    engine::Size _boardSize;
    bool _pauseGame = false;
    bool _removeOnClose = true;
    engine::Text* _message = nullptr; // child of the board
    std::array<engine::Sprite*, 3> _earnedStars{};
    std::array<engine::Sprite*, 3> _starSlots{};
    ResultCallback _resultCallback;
};
