/*
 * Gives a driving lesson in a popup that the Ok button pages through. Showing the mission
 * statement opens it at the first page, and each press then slides in the next page or, on the
 * last one, dismisses the statement and closes the popup. The layer holds its own reference to the
 * popup, and holdPopup is the one place where that reference is taken or given up.
 */
#include "levels/arenas/DrivingSchool1LevelLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/director/Director.h"
#include "engine/ui/Text.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/Car.h"
#include "game/popups/InstructionsPopupLayer.h"

namespace {

// The lambda runs once, so the settings can be filled in by statements and still be constant.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.lapsRequired = LevelFrameSettings::KeepBaseLaps;
    return settings;
}();

constexpr int PopupZOrder = 99999;
const engine::Size PopupSize(250.0f, 270.0f);
constexpr const char* Title = "Burnout Basics";

// Strings with no comma between them join into one page, so there are six. FirstPage and LastPage
// must span exactly that many, since pageText checks only against them.
const char* const Pages[] = {
    "If you are not familiar with how to drive yet, then, this is your chance to try and get familiar with it. ",
    "There are 2 ways to control your car. By touching the car directly, and dragging it around on the screen. Or by "
    "Using the steering wheel",
    "You get more control, by dragging the car with your finger, but its harder to see the track",
    "You can change direction easier by touching the steering wheel and you get better visibility too, but its harder "
    "to get that fine control which you might need.",
    "Just know, there will be times when you need to use both!",
    "Ok, enough of the boring stuff. Are you ready for your first burn out? When you have finished practicing, just "
    "return to the main menu so you can start doing burnouts and get rewarded.",
};

// A page slides out to the left and the next one in from the right.
constexpr float SlideSeconds = 0.3f;
constexpr const char* SlideSound = "swoosh.mp3";

// A jump of height 0 is a straight move sideways. With 0 seconds it happens at once.
engine::JumpBy* slide(float seconds, float dx)
{
    return engine::JumpBy::create(seconds, engine::Vec2(dx, 0.0f), 0.0f, 1);
}

} // namespace

DrivingSchool1LevelLayer* DrivingSchool1LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<DrivingSchool1LevelLayer>(world, color, size, gameType, level, carInfo);
}

DrivingSchool1LevelLayer::DrivingSchool1LevelLayer()
    : FramedLevelLayer(Settings)
{
}

// Gives up the popup if the layer goes while the lesson is still open.
DrivingSchool1LevelLayer::~DrivingSchool1LevelLayer()
{
    holdPopup(nullptr);
}

// Retains the new popup before releasing the old one, so passing the popup already held cannot
// destroy it. Null just lets go. The label is cleared because it belonged to the old popup.
void DrivingSchool1LevelLayer::holdPopup(InstructionsPopupLayer* popup)
{
    if (popup != nullptr) {
        popup->retain();
    }
    if (instructionsPopup != nullptr) {
        instructionsPopup->release();
    }
    instructionsPopup = popup;
    instructionsMessageLabel = nullptr;
}

// A page outside the range gives an empty text instead of reading past the array.
const char* DrivingSchool1LevelLayer::pageText(int page)
{
    return page >= FirstPage && page <= LastPage ? Pages[page - FirstPage] : "";
}

void DrivingSchool1LevelLayer::reset()
{
    // The base goes first, so that the centre position set below is the one that stands.
    FramedLevelLayer::reset();
    if (car != nullptr && background != nullptr) {
        const engine::Size size = background->getContentSize();
        car->setPosition(size.width * 0.5f, size.height * 0.5f);
    }
}

bool DrivingSchool1LevelLayer::onContactBegin(engine::PhysicsContact& contact)
{
    return FramedLevelLayer::onContactBegin(contact);
}

void DrivingSchool1LevelLayer::showMissionStatementToPlayer()
{
    // A lesson shown again starts from its first page, so its first press does not close it.
    currentInstructionPage = FirstPage;
    holdPopup(InstructionsPopupLayer::create(Stage(), PopupSize,
        InstructionsPopupLayer::InstructionsPopupInformationType::Information, InstructionsPopupLayerButtonOptions::Ok,
        Title, pageText(FirstPage), VisualizationManager::PopupBackgroundColor(), false, false,
        [this](InstructionsPopupLayerButtonOptions) { onInstructionsButton(); }));
    // Without a popup there is no button to press, so the statement counts as dismissed at once
    // and the player is not left waiting.
    if (instructionsPopup == nullptr) {
        onMissionStatementDismissedCallback();
        return;
    }
    addChild(instructionsPopup, PopupZOrder);
    instructionsPopup->showPopup();
}

void DrivingSchool1LevelLayer::onInstructionsButton()
{
    // A press that arrives after the popup has been let go is ignored.
    if (instructionsPopup == nullptr) {
        return;
    }
    if (currentInstructionPage == LastPage) {
        onMissionStatementDismissedCallback();
        // The cleanup also stops a page still sliding on the label.
        instructionsPopup->removeFromParentAndCleanup(true);
        // The layer's own reference kept the popup alive through the removal and is dropped only
        // now.
        holdPopup(nullptr);
        return;
    }
    slideInPage();
    // At once: the text step of the slide reads the page when it runs.
    currentInstructionPage += 1;
}

void DrivingSchool1LevelLayer::slideInPage()
{
    instructionsMessageLabel = instructionsPopup->getMessageLabel();
    // With no label nothing slides, but the caller still counts the page, so the lesson can be
    // finished.
    if (instructionsMessageLabel == nullptr) {
        return;
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    InstructionsPopupLayer* popup = instructionsPopup;
    // The moves add up to zero, so the label ends where it began. With a width of 960 it goes from
    // 0 to -960, jumps hidden to 960, takes its new text there, then slides back to 0. The sound
    // plays once it has arrived.
    instructionsMessageLabel->runAction(engine::Sequence::create(slide(SlideSeconds, -width), engine::Hide::create(),
        slide(0.0f, 2.0f * width),
        engine::Call::create([this, popup] { popup->updateMessageLabel(pageText(currentInstructionPage)); }),
        engine::Show::create(), slide(SlideSeconds, -width),
        engine::Call::create([] { SoundManager::PlayEffect(SlideSound); })));
}
