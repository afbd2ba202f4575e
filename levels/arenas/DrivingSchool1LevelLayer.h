#pragma once

#include "codes/DrivingSchool1LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"

class InstructionsPopupLayer;
namespace engine {
class Text;
}

// The practice arena of the driving-school game type: no missions, nothing on the level but
// the car, which every reset puts back at the centre. Its popup is a six-page lesson,
// "Burnout Basics"; each press of its button slides the next page in, and the press on the
// last page closes it and lets play begin.
class DrivingSchool1LevelLayer : public FramedLevelLayer, public DrivingSchool1LevelCodes {
public:
    static DrivingSchool1LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    DrivingSchool1LevelLayer();
    ~DrivingSchool1LevelLayer() override;

    static constexpr int FirstPage = 1;
    static constexpr int LastPage = 6;
    // The lesson's text on a page (1 to 6); "" for any other.
    static const char* pageText(int page);

    // The level layer's reset, then the car at the centre of the level.
    void reset() override;
    // The level layer's rules, unchanged.
    bool onContactBegin(engine::PhysicsContact& contact) override;
    // The lesson, from its first page every time it is shown.
    void showMissionStatementToPlayer() override;

    int getCurrentInstructionPage() const { return currentInstructionPage; }
    InstructionsPopupLayer* getInstructionsPopup() const { return instructionsPopup; }

private:
    // A press of the lesson's button: the next page, or on the last one the lesson closes.
    void onInstructionsButton();
    void slideInPage();
    // Holds the popup shown (a reference of its own, so that it outlives a removal by
    // anyone else), giving up the one held before.
    void holdPopup(InstructionsPopupLayer* popup);

    int currentInstructionPage = FirstPage;
    InstructionsPopupLayer* instructionsPopup = nullptr; // retained while shown
    engine::Text* instructionsMessageLabel = nullptr;    // the popup's own
};
