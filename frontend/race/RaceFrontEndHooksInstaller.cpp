/*
 * Registers two callbacks with RaceFrontEndHooks, through which the race code reaches the settings
 * scene and the share popup without including their headers.
 */
#include "frontend/race/RaceFrontEndHooksInstaller.h"

#include "frontend/settings/SettingsScene.h"
#include "frontend/social/FacebookPopupLayer.h"
#include "game/popups/RaceFrontEndHooks.h"

#include <utility>

void installRaceFrontEndHooks()
{
    RaceFrontEndHooks::setSettingsSceneFactory([] { return SettingsScene::createScene(); });
    RaceFrontEndHooks::setSharePopupOpener([](engine::Node* parent, const engine::Size& boardSize,
                                               const std::string& title, const engine::Color4B& background,
                                               const std::string& imagePath, std::function<void()> onClosed) {
        FacebookPopupLayer* popup =
            FacebookPopupLayer::create(boardSize, title, background, imagePath, std::move(onClosed));
        // False tells the caller that no popup opened; onClosed has already been handed to create
        // by then. The popup joins its parent before showPopup runs.
        if (popup == nullptr || parent == nullptr)
            return false;
        parent->addChild(popup, 99999);
        popup->showPopup();
        return true;
    });
}
