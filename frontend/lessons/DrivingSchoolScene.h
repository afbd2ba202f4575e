#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Layout;
class Ref;
class Scene;
} // namespace engine

class InstructionsPopupLayer;
class SceneTitleLayer;

// The driving lessons: four short lessons on controlling the car, each opened as a lesson
// board with a looping demonstration. A lesson seen is ticked for as long as the screen lives.
class DrivingSchoolScene : public engine::Layer {
public:
    // The tag of the tick an item gets once its lesson was opened.
    static constexpr int TickTag = 1;

    static engine::Scene* createScene();
    static DrivingSchoolScene* create();
    bool init() override;
    // Greets the player and shows the "Burnout Lessons" board, on every entry.
    void onEnter() override;

    engine::Layout* createItem(int tag, const std::string& text);
    // Opens the lesson of that tag (1 to 4) unless one is open already.
    void showMissionInstructions(int tag);

    void onButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onGoPreviousScreenButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    bool isShowingLesson() const { return isLessonOpen; }
    InstructionsPopupLayer* getLessonPopup() const { return lessonPopup; }

protected:
    DrivingSchoolScene() = default;

private:
    SceneTitleLayer* sceneTitle = nullptr; // child
    bool isLessonOpen = false;
    InstructionsPopupLayer* lessonPopup = nullptr; // child while open
};
