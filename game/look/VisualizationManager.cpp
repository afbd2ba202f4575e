/*
 * Builds the game's standard widgets, labels and sprites, and runs its shared animations on nodes.
 * The creators return a new object, or null when the engine could not make it, and leave adding
 * and, apart from the Facebook icon, placing it to the caller. The animation operations ignore a
 * null node and otherwise start an action and return at once. Most scale steps are relative to the
 * node's current scale, so the order in which animations start and finish decides the size a node
 * ends up with. Screen measures come from VisibleRect and sounds from SoundManager.
 */
#include "game/look/VisualizationManager.h"

#include "game/look/SoundManager.h"
#include "game/look/VisibleRect.h"
#include "game/objects/FShake.h"

#include "data/Utilities/StringHelper.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <sstream>
#include <vector>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

// One place for the settings the bitmap-font labels share. The result can be null, so a caller
// that changes the label has to check it first.
Label* bitmapFontLabel(const std::string& fntFile, const std::string& text)
{
    return Label::createWithBMFont(fntFile, text, TextHAlignment::Left, 0.0f, Vec2());
}

} // namespace

// --- Widgets and labels ----------------------------------------------------------------

Button* VisualizationManager::CreateDefaultButton(const std::string& text)
{
    Button* button = Button::create("button.png", "buttonHighlighted.png", "");
    if (button == nullptr)
        return nullptr;
    // Nine-slice drawing lets the image stretch to the default width without distorting its
    // borders; the height stays that of the normal image.
    button->setNineSliceEnabled(true);
    button->setContentSize(Size(DefaultButtonWidth, button->getNormalImageSize().height));
    button->setTitleText(text);
    button->setTitleFontName(DefaultFont);
    button->setTitleFontSize(22.0f);
    button->setTitleColor(DarkBrownTextColor());
    return button;
}

Button* VisualizationManager::CreateUpdateAvailableButton(const std::string& text)
{
    Button* button = CreateDefaultButton(text);
    if (button == nullptr)
        return nullptr;
    // The smaller font has to be set before the title is measured, because the button is sized
    // from it: a title of 100 by 20 gives a button of 150 by 50.
    button->setTitleFontSize(18.0f);
    const Size title = button->getTitleSize();
    button->setContentSize(Size(title.width * 1.5f, title.height * 2.5f));
    return button;
}

Button* VisualizationManager::CreateFacebookButton(const std::string& text)
{
    Button* button = CreateDefaultButton(text);
    if (button == nullptr)
        return nullptr;
    if (Sprite* icon = Sprite::create("facebook.png")) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        icon->setScale(0.5f);
        // With its anchor in the middle, the icon is centred on the button's left edge, so half of
        // it sticks out, 5 points above the middle: on a button 60 high, y is 35. If the icon
        // cannot be loaded, the button is returned without it.
        icon->setPosition(0.0f, button->getContentSize().height / 2.0f + 5.0f);
        button->addChild(icon);
    }
    return button;
}

CheckBox* VisualizationManager::CreateCheckBox()
{
    return CheckBox::create("check_box_normal.png", "check_box_normal_press.png", "check_box_active.png",
                            "check_box_normal_disable.png", "check_box_active_disable.png");
}

Label* VisualizationManager::CreateDefaultTextLabel(const std::string& text)
{
    Label* label = Label::createWithTTF(text, DefaultFont, 16.0f, Size(), TextHAlignment::Left, TextVAlignment::Top);
    if (label != nullptr)
        label->setTextColor(Color4B(DarkBrownTextColor(), 255));
    return label;
}

Label* VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(const std::string& text)
{
    Label* label = bitmapFontLabel("board-title.fnt", text);
    // Shown at half the font's own size. A later setScale by the caller replaces this factor, so
    // an enlarged heading has to be reckoned from 0.5, not 1.
    if (label != nullptr)
        label->setScale(0.5f);
    return label;
}

Label* VisualizationManager::CreateGameOverScreenTitleLabel(const std::string& text)
{
    return bitmapFontLabel("instructions.fnt", text);
}

Label* VisualizationManager::CreateGameOverScreenActualScoreLabel(const std::string& text)
{
    return bitmapFontLabel("instructions.fnt", text);
}

Label* VisualizationManager::CreateUserInformationNode(const std::string& text)
{
    return bitmapFontLabel("instructions.fnt", text);
}

std::string VisualizationManager::CountDownTimerText(float seconds)
{
    std::ostringstream out;
    // Default stream formatting prints up to six significant digits and no trailing zeros: 10.0
    // becomes "10" and 9.5 becomes "9.5". The text can therefore change width while a timer runs.
    out << seconds;
    return out.str();
}

Label* VisualizationManager::CreateCountDownTimerLabel(float seconds)
{
    return bitmapFontLabel("timer.fnt", CountDownTimerText(seconds));
}

// --- Images and image names --------------------------------------------------------------

Sprite* VisualizationManager::CreatePlaceHolderImageForCar() { return Sprite::create("ball.png"); }
Sprite* VisualizationManager::CreateTypeMarksImage() { return Sprite::create("fire.png"); }
Sprite* VisualizationManager::CreateCrackImage() { return Sprite::create("crack.png"); }
Sprite* VisualizationManager::CreateStarRatingAchieved() { return Sprite::create("star-rating-achieved.png"); }
Sprite* VisualizationManager::CreateStarRatingNotAchieved() { return Sprite::create("star-rating-unachieved.png"); }

Sprite* VisualizationManager::CreateGrubbleStandingWithConfusedLook()
{
    return Sprite::create("character/grubble-standing-confused.png");
}

Sprite* VisualizationManager::CreateGrubbleLeaningWithSmile()
{
    return Sprite::create("character/grubble-leaning-smile.png");
}

Sprite* VisualizationManager::CreateMainScreenBackgroundImage()
{
    Sprite* background = Sprite::create("mainscreen.jpg");
    if (background == nullptr)
        return nullptr;
    const Size visible = VisibleRect::getVisibleRect().size;
    const Size image = background->getContentSize();
    // The smaller ratio keeps the whole image in view: an image of 1000 by 800 on a screen of 500
    // by 300 gets min(0.5, 0.375) = 0.375 and shows as 375 by 300, with space left at the sides.
    // An empty image keeps its scale, which avoids a division by zero.
    if (image.width > 0.0f && image.height > 0.0f)
        background->setScale(std::min(visible.width / image.width, visible.height / image.height));
    return background;
}

// Any count outside 1 to 3, negative ones included, gives the picture for no stars.
std::string VisualizationManager::StageStarRatingImageName(int stars)
{
    switch (stars) {
    case 1: return "stage-1.png";
    case 2: return "stage-2.png";
    case 3: return "stage-3.png";
    default: return "stage-0.png";
    }
}

Sprite* VisualizationManager::CreateStageStarRating(int stars) { return Sprite::create(StageStarRatingImageName(stars)); }

std::string VisualizationManager::RatingImageName(float r)
{
    // The tests run upwards and the first that holds wins, so the order matters: 2.2 fails every
    // test up to 2.0 and gives "2_5.png". Zero and negative ratings stop at this first line.
    if (r <= 0.0f) return "0.png";
    if (r <= 0.5f) return "0_5.png";
    if (r <= 1.0f) return "1.png";
    if (r <= 1.5f) return "1_5.png";
    if (r <= 2.0f) return "2.png";
    if (r <= 2.5f) return "2_5.png";
    if (r <= 3.0f) return "3.png";
    if (r <= 3.5f) return "3_5.png";
    if (r <= 4.0f) return "4.png";
    if (r <= 4.5f) return "3_5.png"; // the image set has no four-and-a-half image
    if (r <= 5.0f) return "5.png";
    return "0.png"; // above 5, or not a number
}

ImageView* VisualizationManager::CreateRatingImage(float rating) { return ImageView::create(RatingImageName(rating)); }

std::string VisualizationManager::GetCarParkLightImageName() { return "levels/light.png"; }

std::string VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(const GameType& gameType,
                                                                                    bool pickAtRandom)
{
    // Drawn before the game type is looked at, so every call takes a number from the shared
    // generator, even when the answer is "person-1.png".
    const int frame = randomInt(1, 4);
    const bool raceType = gameType == GameType::TimeTrial || gameType == GameType::Demolition ||
                          gameType == GameType::BurnOut || gameType == GameType::Survival;
    // Both conditions must hold for a random person: one of the four listed game types and a
    // caller that asks for it. The result is then "person-1.png" to "person-4.png".
    if (raceType && pickAtRandom)
        return StringHelper::FormatWith("person-%d.png", frame);
    return "person-1.png";
}

std::string VisualizationManager::GetParamedicImageNameFromSpriteSheetForGameType(bool pickAtRandom)
{
    (void)pickAtRandom; // there is a single paramedic frame to draw from
    // The range holds only 1, so the name is "paramedic-1.png". With more frames, raise the upper
    // bound and make use of pickAtRandom.
    return StringHelper::FormatWith("paramedic-%d.png", randomInt(1, 1));
}

// --- Scaling and animations ------------------------------------------------------------------

void VisualizationManager::SetScaleForNode(Node* node, const Size& size, bool keepAspect)
{
    if (node == nullptr)
        return;
    // A node without width or height keeps its scale, as the ratios below would divide by zero.
    const Size content = node->getContentSize();
    if (content.width <= 0.0f || content.height <= 0.0f)
        return;
    // For content of 200 by 100 and a target of 100 by 100, the ratios are 0.5 and 1. Keeping the
    // aspect uses 0.5 for both and shows 100 by 50; otherwise the node is stretched to fill 100 by
    // 100.
    const float sx = size.width / content.width;
    const float sy = size.height / content.height;
    if (keepAspect)
        node->setScale(std::min(sx, sy));
    else
        node->setScale(sx, sy);
}

void VisualizationManager::ShowPopupAnimation(Node* node)
{
    if (node == nullptr)
        return;
    const Size visible = VisibleRect::getVisibleRect().size;
    // The swell lasts 0.2 seconds and the move 0.1, so the node arrives at the middle while still
    // growing. A jump of height 0 is a straight move. The reversed swell then takes another 0.2
    // seconds and undoes the 5 percent.
    ScaleBy* swell = ScaleBy::create(0.2f, 1.05f);
    node->runAction(Sequence::create(
        Spawn::create(JumpTo::create(0.1f, Vec2(visible.width / 2.0f, visible.height / 2.0f), 0.0f, 1), swell),
        swell->reverse()));
}

void VisualizationManager::RunButtonPressedDownAnimation(Node* node)
{
    if (node == nullptr)
        return;
    // Both axes shrink by 2 percent from their current values, which keeps a node with unequal
    // scales in proportion.
    node->runAction(ScaleTo::create(0.1f, node->getScaleX() * 0.98f, node->getScaleY() * 0.98f));
}

void VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(Node* node, float scale)
{
    if (node == nullptr)
        return;
    // The current scale may still be the pressed one, so the resting scale has to be passed in.
    // With a resting scale of 1, a pressed button at 0.98 grows to 1.078 and is then set to
    // exactly 1, which keeps repeated presses from adding up. That last step gives both axes the
    // same scale.
    node->runAction(Sequence::create(ScaleTo::create(0.1f, node->getScaleX() * 1.1f, node->getScaleY() * 1.1f),
                                     Call::create([node, scale]() { node->setScale(scale); }),
                                     Delay::create(0.101f)));
    SoundManager::PlayButtonClickedEffect();
}

void VisualizationManager::RunButtonPulseAnimation(Node* node)
{
    if (node == nullptr)
        return;
    // ScaleBy multiplies and its reverse divides, so the node returns to the scale it had at the
    // start, whatever that was.
    ScaleBy* pulse = ScaleBy::create(0.1f, 1.2f);
    node->runAction(Sequence::create(pulse, pulse->reverse()));
}

void VisualizationManager::RunScaleUpAndScaleDownAnimationForEver(Node* node, float factor, float duration)
{
    if (node == nullptr)
        return;
    ScaleBy* swell = ScaleBy::create(duration, factor);
    // The reversed half is what keeps the loop steady; without it every round would multiply the
    // size by the factor again. One round takes twice the duration, and the loop runs until the
    // action or the node is stopped.
    node->runAction(RepeatForever::create(Sequence::create(swell, swell->reverse())));
}

void VisualizationManager::RunZoomInAndOutAnimation(Node* node, float duration, float factor)
{
    // The two operations take duration and factor in opposite order. Both are floats, so the
    // compiler would not notice a swap here.
    RunScaleUpAndScaleDownAnimationForEver(node, factor, duration);
}

void VisualizationManager::RunShakeAnimation(Node* node, float duration, float strength)
{
    if (node == nullptr)
        return;
    node->runAction(FShake::actionWithDuration(duration, strength));
}

void VisualizationManager::RunStarsSlammingIntoBoardAnimation(Node* node, const Vec2& target,
                                                              FiniteTimeAction* callAction)
{
    if (node == nullptr)
        return;
    // The node flies to the target and halves its scale in the same 0.5 seconds, so it should
    // start at twice its final size. The easing pulls it back slightly before it shoots forward,
    // and the sound starts on arrival.
    std::vector<FiniteTimeAction*> steps{
        EaseBackIn(Spawn::create(MoveTo::create(0.5f, target), ScaleBy::create(0.5f, 0.5f))),
        Call::create([] { SoundManager::PlayEffect("blast.mp3"); }),
    };
    // The caller's action runs between the sound and the shake, so a long one delays the shake. A
    // null is left out of the sequence.
    if (callAction != nullptr)
        steps.push_back(callAction);
    steps.push_back(FShake::actionWithDuration(0.2f, 1.5f));
    node->runAction(Sequence::create(steps));
}

void VisualizationManager::RunShowInformationToUserQuicklyAnimation(Node* node, bool restart)
{
    if (node == nullptr)
        return;
    if (restart) {
        // The swell is relative, so stopping one halfway, say at 1.03, would make that the
        // starting size of the next. Setting the scale to 1 prevents this. Stopping covers all of
        // the node's actions, also those started elsewhere.
        node->stopAllActions();
        node->setScale(1.0f);
    }
    // The message takes 1.5 seconds: it grows and fades in, holds, then shrinks and fades out. The
    // node stays in the scene, invisible, and can be shown again with the same call.
    ScaleBy* swell = ScaleBy::create(0.5f, 1.05f);
    node->runAction(Sequence::create(Spawn::create(swell, FadeIn::create(0.5f)), Delay::create(0.5f),
                                     Spawn::create(swell->reverse(), FadeOut::create(0.5f))));
}
