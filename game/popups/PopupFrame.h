#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Layout;
class Menu;
class Node;
class Ref;
class Text;
class Touch;
} // namespace engine

class TitleLayer;

// The parts every modal board of the game is built from, so that the message, instructions,
// unlocked-item, game-over, pause and social popups look and behave alike: a dimmed
// full-screen layer that swallows every touch, a nine-slice board at its centre, a close
// icon, a title, a wrapped message, text buttons, and the show animation.
//
// Modality relies on draw order: the board's buttons and icons are the popup's children, so
// they get a touch before the popup's own swallowing listener, and a popup added over
// another takes the touch before the one below.
class PopupFrame {
public:
    // The font and colour of every popup message.
    static const char* const MessageFont;
    static constexpr float MessageFontSize = 16.0f;

    // Registers a swallowing one-by-one listener on the popup whose touch-began handler is
    // `onTouch` (the popups' handlers claim every touch), gives the popup the visible size,
    // makes its anchor (0.5, 0.5) count and places it below the screen.
    static void makeModal(engine::Node* popup, std::function<bool(engine::Touch*, engine::Event*)> onTouch);

    // A nine-slice "icons/board.png" layout of the given size centred on the popup.
    static engine::Layout* addBoard(engine::Node* popup, const engine::Size& boardSize);

    // A menu with the "icons/close.png" item at `position` in the parent.
    static engine::Menu* addCloseIcon(engine::Node* parent, const engine::Vec2& position, int z,
                                      std::function<void()> onClosed);

    // The popup title board (scene style) of the given width, centred on `position`.
    static TitleLayer* addTitle(engine::Node* parent, const std::string& title, float width,
                                const engine::Vec2& position, int z);

    // The size a message takes when wrapped at `wrapWidth`: the measuring label's width and
    // its height + 2 (the box the message text widget is given).
    static engine::Size measureMessage(const std::string& message, float wrapWidth);

    // A message text widget in the popup font and colour that does not follow its text.
    static engine::Text* createMessageText(const std::string& message);
    // Gives the text widget the measured box, centres its lines and sets the text.
    static void setMessage(engine::Text* text, const std::string& message, float wrapWidth);

    // The standard text button, placed and bound, added to the board.
    static engine::Widget* addButton(engine::Node* board, const std::string& caption, int z,
                                     engine::Widget::TouchEventListener handler);
    // Places one button centred on the board's bottom edge, or two meeting at its centre line.
    static void placeButtons(const engine::Size& boardSize, engine::Widget* first, engine::Widget* second);

    // The common press handling of a popup's text button: began shrinks it, cancelled only
    // springs it back (with the button sound), ended springs it back and then acts.
    static void handleButtonTouch(engine::Ref* sender, engine::Widget::TouchEventType type,
                                  const std::function<void()>& onEnded);

    // Runs the show animation on the popup: a 0.1 s jump to the visible centre together with
    // a 0.2 s swell by 1.05, then the swell back, then `afterShown` when given. Removing the
    // popup stops it, so `afterShown` of a popup closed early never runs.
    static void runShowAnimation(engine::Node* popup, std::function<void()> afterShown = {});

    // Closes a popup after an answer: resumes the director when asked, reports the answer
    // and, when asked, removes the popup from its parent. The callback may itself remove (and
    // so release) the popup: the popup is kept alive until this returns, the callback is
    // called through a copy, and removing an already removed popup does nothing.
    template <class Answer>
    static void close(engine::Node* popup, bool resumeDirector, const std::function<void(Answer)>& callback,
                      Answer answer, bool remove = true)
    {
        engine::RefPtr<engine::Node> keepAlive(popup);
        if (resumeDirector)
            resumeGame();
        if (callback) {
            const std::function<void(Answer)> report = callback;
            report(answer);
        }
        if (remove)
            popup->removeFromParent();
    }
    static void resumeGame();
    static void pauseGame();

    // The show animation with "swoosh.mp3"; with `pauseWhenShown` the director pauses once
    // the popup is up.
    static void show(engine::Node* popup, bool pauseWhenShown);

    // A sound effect played once through the effects player with the game's effect arguments.
    static void playEffect(const std::string& file, float pitch = 1.0f);
};
