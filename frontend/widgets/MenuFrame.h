#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Button;
class Layout;
class Node;
class Scene;
} // namespace engine

class SceneTitleLayer;

// The frame every menu screen shares: the back button at the visible top-left corner, the
// home button at the top right, the heading and the "background_panel.jpg" picture. Each
// builder adds its node to `host` and returns it (null when it cannot be built).
class MenuFrame {
public:
    MenuFrame() = delete;

    static constexpr int BackButtonZOrder = 10;
    static constexpr int HomeButtonZOrder = 10;
    static constexpr int HeadingZOrder = 9;
    static constexpr float BackButtonScale = 0.5f;
    static constexpr float HomeButtonScale = 1.2f;
    // The names the two buttons are given, to find them by.
    static constexpr const char* BackButtonName = "back";
    static constexpr const char* HomeButtonName = "home";

    static engine::Button* addBackButton(engine::Node* host, engine::Widget::TouchEventListener listener);
    static engine::Button* addHomeButton(engine::Node* host, engine::Widget::TouchEventListener listener);
    // Removes `heading` from the host when set and puts a new one with `title` in its place.
    static SceneTitleLayer* replaceHeading(engine::Node* host, SceneTitleLayer* heading, const std::string& title);
    // A new scene holding `screen` (an empty scene when it is null).
    static engine::Scene* sceneHolding(engine::Node* screen);
    // The picture on a layout of the visible size, at z 0.
    static engine::Layout* addBackground(engine::Node* host);
};
