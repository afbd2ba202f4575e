/*
 * Shows one touchable card for each race type and passes the tapped type to a callback. The cards
 * come from a constant table; each node carries its type as its tag, and the touch handler turns
 * that tag back into the type after a short wait. Everything is built once in init, so entering
 * the page only plays its sound.
 */
#include "frontend/wizard/ChooseGameTypeScene.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"

#include <algorithm>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

namespace {

// One row of the card table. The tag is a game type held as a plain int, because it travels
// through the node's tag and is cast back when the card is tapped. The texts are literals, so the
// pointers stay valid for the whole run.
struct GameTypeCard {
    int tag;
    const char* title;
    const char* description;
    const char* image;
};

// Left to right. The tags are the game types, so the second card from the left is survival.
constexpr GameTypeCard Cards[] = {
    {GameType::TimeTrial, "Time Trial", "Complete course as quick as possible", "icons/timetrialmode.png"},
    {GameType::Survival, "Survival", "Survive as long as you can", "icons/survivalmode.png"},
    {GameType::Demolition, "Demolition", "Destroy as quick as possible", "icons/demolitionmode.png"},
    {GameType::BurnOut, "Burnout", "Do as many donuts as you can", "icons/burnoutmode.png"},
};

constexpr float CardWidth = 120.0f;
constexpr float CardHeight = 300.0f;
// Seconds from the release to the callback, time for the card to spring back.
constexpr float ChoiceWait = 0.2f;

} // namespace

ChooseGameTypeScene* ChooseGameTypeScene::create()
{
    return createProtected<ChooseGameTypeScene>([](ChooseGameTypeScene& page) { return page.init(); });
}

Scene* ChooseGameTypeScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

bool ChooseGameTypeScene::init()
{
    if (!Layer::init())
        return false;
    const Size size = Director::getInstance()->getVisibleSize();
    addBackButton();
    // There is no earlier heading to replace, since init is the only place that sets one.
    sceneTitle = MenuFrame::replaceHeading(this, nullptr, "Game Type");
    MenuFrame::addBackground(this);

    int k = 1;
    for (const GameTypeCard& card : Cards) {
        Layout* node = createGameTypeNode(card.tag, card.title, card.description, card.image,
                                          [this](Widget* sender, Widget::TouchEventType type) {
                                              onGameTypeTouched(sender, type);
                                          });
        // Centres card k in the k-th quarter of the screen. On a visible width of 480 the centres
        // are 60, 180, 300 and 420, so cards 120 wide just touch. The 4 and the 8 stand for four
        // cards; a fifth row in the table would land off the right edge, at 540.
        node->setPosition(Vec2(k * size.width / 4 - size.width / 8, size.height / 2 + 10));
        addChild(node, 0);
        ++k;
    }
    addHomeButton();
    return true;
}

void ChooseGameTypeScene::onEnter()
{
    Layer::onEnter();
    SoundManager::PlayEffect("game_mode.mp3");
}

Layout* ChooseGameTypeScene::createGameTypeNode(int tag, const std::string& title, const std::string& description,
                                               const std::string& image, Widget::TouchEventListener onTouch)
{
    Layout* node = Layout::create();
    node->setContentSize(Size(CardWidth, CardHeight));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The plaque is 130 wide on a card of 120 and so sticks out 5 on each side; clipping would cut
    // it.
    node->setClippingEnabled(false);
    node->setTag(tag);
    node->setTouchEnabled(true);
    node->setTouchEventListener(std::move(onTouch));

    // The x of 60 used for every part is half the card's width. From the top come the heading, the
    // picture and the description; a part that cannot be created is left out and the others keep
    // their places.
    if (TitleLayer* heading = TitleLayer::create(title, CardWidth)) {
        heading->setPosition(Vec2(60, 230));
        node->addChild(heading, 0);
    }
    if (Sprite* picture = Sprite::create(image)) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(Vec2(60, 150));
        VisualizationManager::SetScaleForNode(picture, Size(120, 120), true);
        node->addChild(picture, 1);
    }
    if (Label* text = Label::createWithBMFont("board-title.fnt", description, TextHAlignment::Center, 130.0f)) {
        text->setScale(0.5f);
        text->setPosition(Vec2(60, 40));
        node->addChild(text, 1);
        // Made only when there is a description to back. It shares the text's centre but has z
        // order 0 against the text's 1, so it is drawn behind although it is added later.
        Layout* plaque = Layout::create();
        plaque->setBackgroundImageNineSliceEnabled(true);
        plaque->setBackgroundImage("icons/board-plaque.png");
        plaque->setAnchorPoint(Vec2(0.5f, 0.5f));
        plaque->setPosition(text->getPosition());
        plaque->setContentSize(Size(130, 100));
        node->addChild(plaque, 0);
    }
    return node;
}

void ChooseGameTypeScene::onGameTypeTouched(Widget* node, Widget::TouchEventType type)
{
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(node);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Ended: {
        // Read at the release and captured by value, so the delayed step does not depend on the
        // node.
        const int tag = node->getTag();
        runAction(Sequence::create(
            Call::create([node] { VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(node, 1.0f); }),
            Delay::create(ChoiceWait), Call::create([this, tag] {
                // Guards the cast: a tag outside the range from TimeTrial to Survival does
                // nothing. This relies on the four race types lying between those two values,
                // whatever order the cards are shown in. The callback is tested when the wait
                // ends, so the one set at that moment is called.
                if (tag >= GameType::TimeTrial && tag <= GameType::Survival && callback)
                    callback(static_cast<GameType>(tag));
            })));
        break;
    }
    // The finger left the card: it springs back and nothing is chosen.
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(node, 1.0f);
        break;
    }
}

void ChooseGameTypeScene::onBackButtonSpringingBack()
{
    // Only the click sound is played here; the base class version is not called.
    SoundManager::PlayButtonClickedEffect();
}
