#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

// The two screens of the front end that the race's popups open: the settings scene (from the
// pause menu) and the social popup that shares a picture (from the game-over popup). The
// front end sits above the driving core, so it installs them here once at start-up; until it
// does, the buttons that open them only spring back.
class RaceFrontEndHooks {
public:
    RaceFrontEndHooks() = delete;

    using SettingsSceneFactory = std::function<engine::Scene*()>;
    // Builds the social popup with the board size, title and background colour, the picture
    // to share (empty: nothing to share) and a closed callback; adds it to `parent` at z
    // 99999 and shows it. False when nothing was opened (the closed callback then never runs).
    using SharePopupOpener = std::function<bool(engine::Node* parent, const engine::Size& boardSize,
                                                const std::string& title, const engine::Color4B& background,
                                                const std::string& imagePath, std::function<void()> onClosed)>;

    static void setSettingsSceneFactory(SettingsSceneFactory factory);
    static void setSharePopupOpener(SharePopupOpener opener);

    // A new settings scene, or null when none is installed.
    static engine::Scene* createSettingsScene();
    // Opens the social popup; false when none is installed or it failed.
    static bool openSharePopup(engine::Node* parent, const engine::Size& boardSize, const std::string& title,
                               const engine::Color4B& background, const std::string& imagePath,
                               std::function<void()> onClosed);
};
