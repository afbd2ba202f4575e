/*
 * Stores two replaceable functions through which the race's popups open other screens without
 * knowing the code that builds them. The setters overwrite the stored function, and the two
 * openers return null or false while it is empty.
 */
#include "game/popups/RaceFrontEndHooks.h"

#include <utility>

namespace {

RaceFrontEndHooks::SettingsSceneFactory& settingsSceneFactory()
{
    // Built on first use, so a setter may run during static initialisation.
    static RaceFrontEndHooks::SettingsSceneFactory factory;
    return factory;
}

RaceFrontEndHooks::SharePopupOpener& sharePopupOpener()
{
    static RaceFrontEndHooks::SharePopupOpener opener;
    return opener;
}

} // namespace

void RaceFrontEndHooks::setSettingsSceneFactory(SettingsSceneFactory factory)
{
    settingsSceneFactory() = std::move(factory);
}

void RaceFrontEndHooks::setSharePopupOpener(SharePopupOpener opener)
{
    sharePopupOpener() = std::move(opener);
}

engine::Scene* RaceFrontEndHooks::createSettingsScene()
{
    // Calling a copy keeps the function alive even if it installs another factory while running.
    const SettingsSceneFactory factory = settingsSceneFactory();
    return factory ? factory() : nullptr;
}

bool RaceFrontEndHooks::openSharePopup(engine::Node* parent, const engine::Size& boardSize, const std::string& title,
    const engine::Color4B& background, const std::string& imagePath, std::function<void()> onClosed)
{
    const SharePopupOpener opener = sharePopupOpener();
    return opener && opener(parent, boardSize, title, background, imagePath, std::move(onClosed));
}
