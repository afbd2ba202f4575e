/*
 * Builds the pause menu and passes the player's choice to its owner. `init` lays out the board,
 * its texts and its buttons; `showPopup` then runs the entrance animation, whose end leads to
 * `animateButtons`. Four button handlers go through `onGameOverCallback`, while Settings opens a
 * scene of its own and reports nothing. Button pointers may be null, so the code that reveals them
 * checks each one.
 */
#include "game/popups/ExitGamePopupLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/ImageButton.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/RaceFrontEndHooks.h"

using namespace engine;

ExitGamePopupLayer* ExitGamePopupLayer::create(const Size& boardSize, const std::string& title,
    const std::string& message, const Color4B& background, ResultCallback callback)
{
    return createProtected<ExitGamePopupLayer>([&](ExitGamePopupLayer& popup) {
        return popup.init(boardSize, title, message, background, std::move(callback));
    });
}

bool ExitGamePopupLayer::init(const Size& size, const std::string& title, const std::string& message,
    const Color4B& background, ResultCallback callback)
{
    if (!ColorLayer::initWithColor(background))
        return false;
    resultCallback = std::move(callback);
    boardSize = size;

    // Touches on the layer go to `onTouch`, which claims them, so the race underneath does not
    // react while the menu is open.
    PopupFrame::makeModal(this, [this](Touch* touch, Event* event) { return onTouch(touch, event); });
    board = PopupFrame::addBoard(this, boardSize);
    const float bw = boardSize.width;
    const float bh = boardSize.height;
    // The title's centre lies 10 below the top edge and the message 40 below that. On a board 300
    // high they are at 290 and 250.
    const float titleY = bh - 10;
    PopupFrame::addTitle(board, title, bw, Vec2(bw / 2, titleY), 10);

    Text* text = PopupFrame::createMessageText(message);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(bw / 2, titleY - 40);
    // The message wraps 30 narrower than the board, which leaves 15 free on each side of the
    // centred text.
    PopupFrame::setMessage(text, message, bw - 30);
    board->addChild(text, 10);

    // Home, settings and mission menu share the row at 130, spaced 50 apart around the middle;
    // play and play again sit in the row at 70. On a board 260 wide that is x = 80, 130 and 180
    // above, and 100 and 160 below.
    homeButton = ImageButton::addTo(board, "icons/home.png", Vec2(bw / 2 - 50, 130), 10,
                                    [this] { onGoToHomeMenuTouched(); });
    missionMenuButton = ImageButton::addTo(board, "icons/menu.png", Vec2(bw / 2 + 50, 130), 10,
                                           [this] { onGoToMissionMenuTouched(); });
    settingsButton = ImageButton::addTo(board, "icons/settings.png", Vec2(bw / 2, 130), 10,
                                        [this] { onSettingsButtonTouched(); });
    playButton = ImageButton::addTo(board, "icons/play.png", Vec2(bw / 2 - 30, 70), 10,
                                    [this] { onPlayButtonTouched(); });
    playAgainButton = ImageButton::addTo(board, "icons/play-again.png", Vec2(bw / 2 + 30, 70), 10,
                                         [this] { onPlayAgainButtonTouched(); });

    if (Sprite* character = VisualizationManager::CreateGrubbleStandingWithConfusedLook()) {
        character->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The centre lies 10 left of the board's edge, so the character leans out over the side.
        character->setPosition(-10, getContentSize().height / 2 - 40);
        character->setScale(0.7f);
        board->addChild(character, 10);
    }
    return true;
}

void ExitGamePopupLayer::showPopup()
{
    // The buttons are revealed from the animation's end callback, so without a call to `showPopup`
    // they are not brought up by this class.
    PopupFrame::runShowAnimation(this, [this] { animateButtons(); });
    SoundManager::PlaySwooshEffect(1.0f);
}

void ExitGamePopupLayer::animateButtons()
{
    runAction(Sequence::create(Delay::create(0.25f), Call::create([this] {
        for (Button* button : {playButton, settingsButton, playAgainButton, missionMenuButton, homeButton}) {
            if (button == nullptr)
                continue;
            button->setVisible(true);
            VisualizationManager::RunButtonPulseAnimation(button);
        }
    })));
}

void ExitGamePopupLayer::onGameOverCallback(const GameOptions& option)
{
    // Calling the member directly would destroy the function object while it is still running, if
    // the popup is freed inside. The local copy lives until the call returns, and no member may be
    // read after it.
    if (resultCallback) {
        const ResultCallback report = resultCallback; // the race scene removes this popup inside
        report(option);
    }
}

void ExitGamePopupLayer::onPlayButtonTouched() { onGameOverCallback(GameOptions::Resume); }
void ExitGamePopupLayer::onPlayAgainButtonTouched() { onGameOverCallback(GameOptions::PlayAgain); }
void ExitGamePopupLayer::onGoToMissionMenuTouched() { onGameOverCallback(GameOptions::MissionMenu); }
void ExitGamePopupLayer::onGoToHomeMenuTouched() { onGameOverCallback(GameOptions::HomeMenu); }

void ExitGamePopupLayer::onSettingsButtonTouched()
{
    // Pushing keeps the race scene on the stack beneath, with this menu still open when the player
    // returns. Without a scene the press does nothing.
    if (Scene* settings = RaceFrontEndHooks::createSettingsScene())
        Director::getInstance()->pushScene(settings);
}

// True claims the touch, which is what makes the layer modal.
bool ExitGamePopupLayer::onTouch(Touch*, Event*) { return true; }
