#pragma once

#include "data/Model/GameType.h"

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {
class Button;
class CheckBox;
class FiniteTimeAction;
class ImageView;
class Label;
class Node;
class Sprite;
} // namespace engine

// The game's common look: the standard buttons, labels, check box and images, the names of
// the people's sprite-sheet frames, and the standard button, popup and star animations.
// Static operations only. Every created node is handed to the engine's reference counting
// for the caller to add to a parent (null when its image or font cannot be loaded).
//
// House style: "Marker Felt.ttf" in dark brown on wooden boards, the bitmap fonts
// "board-title.fnt", "instructions.fnt" and "timer.fnt", nine-slice "button.png" buttons
// 100 points wide, popups dimmed with black at alpha 160.
class VisualizationManager {
public:
    VisualizationManager() = delete;

    static constexpr const char* DefaultFont = "Marker Felt.ttf";
    static constexpr float DefaultButtonWidth = 100.0f;
    static engine::Color3B DarkBrownTextColor() { return engine::Color3B(78, 32, 15); }
    // Black at alpha 160, the dimmed background of every popup.
    static engine::Color4B PopupBackgroundColor() { return engine::Color4B(0, 0, 0, 160); }

    // --- Widgets and labels ------------------------------------------------------------
    static engine::Button* CreateDefaultButton(const std::string& text);
    // Sized by its title (1.5 x its width by 2.5 x its height), not by the image.
    static engine::Button* CreateUpdateAvailableButton(const std::string& text);
    // A default button with the "facebook.png" icon centred on its left edge.
    static engine::Button* CreateFacebookButton(const std::string& text);
    static engine::CheckBox* CreateCheckBox();
    static engine::Label* CreateDefaultTextLabel(const std::string& text);
    static engine::Label* CreateHeading1TitleLabelUsingBitMapFont(const std::string& text);
    static engine::Label* CreateGameOverScreenTitleLabel(const std::string& text);
    static engine::Label* CreateGameOverScreenActualScoreLabel(const std::string& text);
    // The short caption shown over the level.
    static engine::Label* CreateUserInformationNode(const std::string& text);
    // "timer.fnt", the number written as a stream writes a float (20, 9.5).
    static engine::Label* CreateCountDownTimerLabel(float seconds);
    static std::string CountDownTimerText(float seconds);

    // --- Images and image names ----------------------------------------------------------
    static engine::Sprite* CreatePlaceHolderImageForCar();
    static engine::Sprite* CreateTypeMarksImage();
    static engine::Sprite* CreateCrackImage();
    static engine::Sprite* CreateStarRatingAchieved();
    static engine::Sprite* CreateStarRatingNotAchieved();
    static engine::Sprite* CreateGrubbleStandingWithConfusedLook();
    static engine::Sprite* CreateGrubbleLeaningWithSmile();
    // "mainscreen.jpg" scaled uniformly to fit the visible size.
    static engine::Sprite* CreateMainScreenBackgroundImage();
    // "stage-1.png" to "stage-3.png"; "stage-0.png" for any other value.
    static engine::Sprite* CreateStageStarRating(int stars);
    static std::string StageStarRatingImageName(int stars);
    // By half steps from "0.png" to "5.png" (4 < r <= 4.5 shows "3_5.png": there is no 4_5).
    static engine::ImageView* CreateRatingImage(float rating);
    static std::string RatingImageName(float rating);
    static std::string GetCarParkLightImageName();
    // "person-1.png" to "person-4.png" drawn at random in the four race types when asked,
    // else "person-1.png"; the draw happens on every call.
    static std::string GetDefaultPersonImageNameFromSpriteSheetForGameType(
        const QuindleStudios::Vellum2d::Client::Model::GameType& gameType, bool pickAtRandom);
    static std::string GetParamedicImageNameFromSpriteSheetForGameType(bool pickAtRandom);

    // --- Scaling and animations ------------------------------------------------------------
    // Scales the node to the size: each axis apart, or by the smaller factor keeping its aspect.
    static void SetScaleForNode(engine::Node* node, const engine::Size& size, bool keepAspect);
    // A 0.1 s jump to the visible centre with a 0.2 s scale of 1.05, then back.
    static void ShowPopupAnimation(engine::Node* node);
    // Touch began on a button: to 0.98 of its scale over 0.1 s.
    static void RunButtonPressedDownAnimation(engine::Node* node);
    // Touch ended: to 1.1 of its scale over 0.1 s, then exactly `scale`, with "button.mp3".
    static void RunButtonPressedUpAnimationWithSoundEffect(engine::Node* node, float scale);
    static void RunButtonPulseAnimation(engine::Node* node);
    static void RunScaleUpAndScaleDownAnimationForEver(engine::Node* node, float factor, float duration);
    // Note the argument order: duration first.
    static void RunZoomInAndOutAnimation(engine::Node* node, float duration, float factor);
    // The screen-shake action with the same strength on both axes.
    static void RunShakeAnimation(engine::Node* node, float duration, float strength);
    // Flies the star onto its slot (0.5 s, halving its scale, easing back in), plays
    // "blast.mp3", runs `callAction` (may be null), then shakes it for 0.2 s.
    static void RunStarsSlammingIntoBoardAnimation(engine::Node* node, const engine::Vec2& target,
                                                   engine::FiniteTimeAction* callAction);
    // Swells and fades in, waits, then shrinks back and fades out.
    static void RunShowInformationToUserQuicklyAnimation(engine::Node* node, bool restart);
};
