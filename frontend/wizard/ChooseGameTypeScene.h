#pragma once

#include "data/Model/GameType.h"
#include "frontend/wizard/WizardPageLayer.h"

#include <functional>
#include <string>

namespace engine {
class Layout;
class Scene;
} // namespace engine

class SceneTitleLayer;

// Page 0 of the play wizard: the four race types side by side; a tap reports the type.
class ChooseGameTypeScene : public WizardPageLayer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Callback = std::function<void(const GameType&)>;

    static ChooseGameTypeScene* create();
    // The page in a scene of its own (the wizard does not use it).
    static engine::Scene* createScene();
    bool init() override;
    void onEnter() override;

    void setCallback(Callback callback) { this->callback = std::move(callback); }

    // The touchable card of one game type, tagged with `tag`.
    engine::Layout* createGameTypeNode(int tag, const std::string& title, const std::string& description,
                                       const std::string& image, engine::Widget::TouchEventListener onTouch);

protected:
    ChooseGameTypeScene() = default;
    void onBackButtonSpringingBack() override;

private:
    void onGameTypeTouched(engine::Widget* node, engine::Widget::TouchEventType type);

    SceneTitleLayer* sceneTitle = nullptr; // child
    Callback callback;
};
