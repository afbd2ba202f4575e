/*
 * Lays out four lesson items from one table and opens a popup with text and a demonstration for
 * the item pressed. The lesson's tag ties the parts together: init puts it on the item,
 * onButtonTouched reads it back, lessonFor finds the texts and createDemonstration picks the
 * animation. One flag keeps a second lesson from opening over the first, and the popup's callback
 * clears it. The welcome board shown on entry is separate and does not touch that flag.
 */
#include "frontend/lessons/DrivingSchoolScene.h"

#include "data/Model/Stage.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisibleRect.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/popups/PlayBurnOutAnimationLayer.h"
#include "game/popups/PlayDonutAnimationLayer.h"
#include "game/popups/PlayDragCarAnimationLayer.h"
#include "game/popups/PlayTouchSteeringWheelAnimationLayer.h"

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Stage;

namespace {

// One row per lesson. The item caption, position and popup texts come from here, while the
// animation is chosen by tag in createDemonstration.
struct Lesson {
    int tag;
    const char* item;
    float dx; // from the visible centre
    float dy;
    const char* title;
    const char* message;
};

// Items are 200 by 100 and centred on their offsets, so the two columns meet exactly at the
// visible centre, and the rows, at 30 to 130 and -100 to 0, leave a gap of 30. Moving an offset or
// changing the item size can make items overlap.
constexpr Lesson Lessons[] = {
    {1, "Moving the car using\nSteering Wheel", 100, 80, "Driving the Car",
     "Easy mate, only touch the steering wheel to move the car"},
    {2, "Moving the car with\nyour finger", -100, 80, "Driving the Car", "Easy mate, use your finger to drag the car"},
    {3, "Doing a burnout", 100, -50, "Doing a burnout", "Touch the car and break at the same time"},
    {4, "Doing a donut", -100, -50, "Doing a donut", "Make the car do a full rotation"},
};

constexpr float ItemWidth = 200.0f;
constexpr float ItemHeight = 100.0f;
const Size LessonBoard(250, 310);

const Lesson* lessonFor(int tag)
{
    for (const Lesson& lesson : Lessons)
        if (lesson.tag == tag)
            return &lesson;
    return nullptr;
}

// The case numbers must match the tags in Lessons. A new row without a case here gets null, and
// its popup then opens with text alone.
Node* createDemonstration(int tag)
{
    switch (tag) {
    case 1: return PlayTouchSteeringWheelAnimationLayer::create(3.0f, false);
    case 2: return PlayDragCarAnimationLayer::create();
    case 3: return PlayBurnOutAnimationLayer::create();
    case 4: return PlayDonutAnimationLayer::create();
    default: return nullptr;
    }
}

} // namespace

Scene* DrivingSchoolScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

DrivingSchoolScene* DrivingSchoolScene::create()
{
    return createProtected<DrivingSchoolScene>([](DrivingSchoolScene& school) { return school.init(); });
}

bool DrivingSchoolScene::init()
{
    if (!Layer::init())
        return false;
    MenuFrame::addBackButton(this, [this](Widget* sender, Widget::TouchEventType type) {
        onGoPreviousScreenButtonTouched(sender, type);
    });
    sceneTitle = MenuFrame::replaceHeading(this, nullptr, "Driving School");
    MenuFrame::addBackground(this);

    const Vec2 centre = VisibleRect::center();
    for (const Lesson& lesson : Lessons) {
        // The tag is the only link from the item back to its lesson, so it must stay unique within
        // the table. With the visible centre at (240, 160), lesson 1 lands at (340, 240).
        Layout* item = createItem(lesson.tag, lesson.item);
        item->setPosition(Vec2(centre.x + lesson.dx, centre.y + lesson.dy));
        item->setTouchEventListener([this](Widget* sender, Widget::TouchEventType type) { onButtonTouched(sender, type); });
        addChild(item, 0);
    }
    return true;
}

void DrivingSchoolScene::onEnter()
{
    Layer::onEnter();
    SoundManager::PlayEffect("welcome_to_the_game.mp3");
    // This popup is not recorded in lessonPopup or isLessonOpen, which track lesson boards only,
    // so its callback has nothing to reset.
    InstructionsPopupLayer* welcome = InstructionsPopupLayer::create(
        Stage(), Size(250, 270), InstructionsPopupLayer::InstructionsPopupInformationType::Information,
        InstructionsPopupLayerButtonOptions::Ok, "Burnout Lessons",
        "I have put together some short courses for you to start driving the car. Don't worry mate, it won't take "
        "too long.",
        VisualizationManager::PopupBackgroundColor(), false, true, [](InstructionsPopupLayerButtonOptions) {});
    if (welcome == nullptr)
        return;
    addChild(welcome, 99999);
    welcome->showPopup();
}

Layout* DrivingSchoolScene::createItem(int tag, const std::string& text)
{
    Layout* item = Layout::create();
    item->setContentSize(Size(ItemWidth, ItemHeight));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The plaque and caption are centred on the item's bottom edge, so the plaque reaches from -50
    // to 50 in height. Clipping would cut off its lower half.
    item->setClippingEnabled(false);
    item->setTag(tag);
    item->setTouchEnabled(true);
    if (Sprite* help = Sprite::create("icons/help.png")) {
        help->setAnchorPoint(Vec2(0.5f, 0.5f));
        help->setPosition(Vec2(100, 50));
        help->setScale(0.8f);
        item->addChild(help, 1);
    }
    if (Label* label = Label::createWithBMFont("board-title.fnt", text, TextHAlignment::Center)) {
        label->setScale(0.5f);
        label->setAnchorPoint(Vec2(0.5f, 0.6f));
        label->setPosition(Vec2(100, 0));
        item->addChild(label, 1);
        // The plaque is made only when the caption exists, and it goes in at order 0 so that it
        // lies behind the caption and the help icon at order 1.
        Layout* plaque = Layout::create();
        plaque->setBackgroundImageNineSliceEnabled(true);
        plaque->setBackgroundImage("icons/board-plaque.png");
        plaque->setAnchorPoint(Vec2(0.5f, 0.5f));
        plaque->setPosition(label->getPosition());
        plaque->setContentSize(Size(ItemWidth, ItemHeight));
        item->addChild(plaque, 0);
    }
    return item;
}

void DrivingSchoolScene::onButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* item = dynamic_cast<Widget*>(sender);
    if (item == nullptr || !ButtonPress::handle(item, type, 1.0f))
        return;
    // The tick is looked up among the item's own children, so its tag of 1 does not clash with
    // lesson 1, whose tag sits on the item itself. Finding it first keeps repeated presses from
    // stacking ticks. On a 200 by 100 item it goes to (110, 50).
    if (item->getChildByTag(TickTag) == nullptr) {
        if (Sprite* tick = Sprite::create("tick.png")) {
            VisualizationManager::SetScaleForNode(tick, Size(100, 100), true);
            tick->setTag(TickTag);
            tick->setPosition(Vec2(item->getContentSize().width / 2 + 10, item->getContentSize().height - 50));
            item->addChild(tick, 10);
        }
    }
    showMissionInstructions(item->getTag());
}

void DrivingSchoolScene::showMissionInstructions(int tag)
{
    const Lesson* lesson = lessonFor(tag);
    // An unknown tag or a lesson already open ends the call with nothing changed.
    if (lesson == nullptr || isLessonOpen)
        return;
    InstructionsPopupLayer* popup = InstructionsPopupLayer::create(
        Stage(), LessonBoard, InstructionsPopupLayer::InstructionsPopupInformationType::Information,
        InstructionsPopupLayerButtonOptions::Ok, lesson->title, lesson->message,
        VisualizationManager::PopupBackgroundColor(), false, true, [this](InstructionsPopupLayerButtonOptions) {
            // Both fields are reset together, so getLessonPopup gives no pointer to a board that
            // has been closed.
            isLessonOpen = false;
            lessonPopup = nullptr;
        });
    if (popup == nullptr)
        return;
    // Set only once the popup exists; a failed creation must not leave the flag on, since no
    // callback would come to clear it and no lesson could open again.
    isLessonOpen = true;
    lessonPopup = popup;
    if (Node* demonstration = createDemonstration(tag)) {
        // On the 250 by 310 board this is (125, 110), below the middle. The message is moved up by
        // 30 further down to make room for the demonstration.
        demonstration->setPosition(Vec2(LessonBoard.width / 2, LessonBoard.height / 2 - 45));
        demonstration->setScale(0.5f);
        popup->getLayout()->addChild(demonstration, 9);
    }
    popup->moveMessageLablePositionUp(30.0f);
    addChild(popup, 99999);
    popup->showPopup();
}

void DrivingSchoolScene::onGoPreviousScreenButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr)
        return;
    if (type == Widget::TouchEventType::Began) {
        VisualizationManager::RunButtonPressedDownAnimation(button);
    } else if (type == Widget::TouchEventType::Ended) {
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, MenuFrame::BackButtonScale);
        // Leaving happens on release only, and popping returns to the scene that lies beneath this
        // one.
        Director::getInstance()->popScene();
    }
}
