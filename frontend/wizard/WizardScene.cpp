/*
 * Runs the play selection as four pages inside one multiplex layer. Each page's callback stores
 * the choice and shows the next page, loading levels or stages from the stored choices first; the
 * last choice builds a race scene and pushes it. Going back replays the handler that leads to the
 * earlier page, using the stored choice. The race reports a completed level through a callback
 * that pops it, shows the congratulations and reloads the lists.
 */
#include "frontend/wizard/WizardScene.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/PlatformLog.h"
#include "engine/scene/MultiplexLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/widgets/MenuFrame.h"
#include "frontend/wizard/ChooseCarScene.h"
#include "frontend/wizard/ChooseGameTypeScene.h"
#include "frontend/wizard/ChooseLevelScene.h"
#include "frontend/wizard/ChooseStageScene.h"
#include "game/look/SoundManager.h"
#include "game/popups/PopupLayer.h"
#include "game/race/RaceScene.h"

#include <string>

using namespace engine;

namespace {
constexpr float SecondSayingDelay = 1.5f;
}

Scene* WizardScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

WizardScene* WizardScene::create()
{
    return createProtected<WizardScene>([](WizardScene& wizard) { return wizard.init(); });
}

bool WizardScene::init()
{
    if (!Layer::init())
        return false;
    gameTypeChooser = ChooseGameTypeScene::create();
    carChooser = ChooseCarScene::create();
    levelChooser = ChooseLevelScene::create();
    stageChooser = ChooseStageScene::create();
    // One missing page fails the whole wizard, because the lines below use all four pointers.
    if (gameTypeChooser == nullptr || carChooser == nullptr || levelChooser == nullptr || stageChooser == nullptr)
        return false;

    gameTypeChooser->setCallback([this](const GameType& chosen) { onSelectGameTypeCallback(chosen); });
    carChooser->setCallback([this](const CarInfo& chosen) { onSelectCarCallback(chosen); });
    levelChooser->setCallback([this](const Level& chosen) { onSelectLevelCallback(chosen); });
    stageChooser->setCallback([this](const Stage& chosen) { onSelectStageCallback(chosen); });
    for (WizardPageLayer* page : std::initializer_list<WizardPageLayer*>{gameTypeChooser, carChooser, levelChooser,
                                                                        stageChooser})
        page->setGoPreviousScreenCallback([this] { onPreviousScreenCallback(); });

    // The order here must match the Page enum, since showPage passes the page number on as the
    // index: StagePage is 3 and must select stageChooser.
    multiplex = MultiplexLayer::create({gameTypeChooser, carChooser, levelChooser, stageChooser});
    if (multiplex == nullptr)
        return false;
    addChild(multiplex, 0);
    onDefaultScreenCallback();
    return true;
}

void WizardScene::showPage(int page)
{
    // Pages are switched only through here, so that currentPage, which the back handling reads,
    // agrees with the page on view.
    currentPage = page;
    multiplex->switchTo(static_cast<std::size_t>(page));
}

void WizardScene::onDefaultScreenCallback()
{
    showPage(GameTypePage);
}

void WizardScene::onSelectGameTypeCallback(const GameType& chosen)
{
    gameType = chosen;
    showPage(CarPage);
}

void WizardScene::onSelectCarCallback(const CarInfo& chosen)
{
    carInfo = chosen;
    levelChooser->loadLevelsBasedOnGameType(gameType);
    showPage(LevelPage);
}

void WizardScene::onSelectLevelCallback(const Level& chosen)
{
    level = chosen;
    stageChooser->loadStagesBasedOnGameType(level, gameType);
    showPage(StagePage);
}

void WizardScene::onSelectStageCallback(const Stage& chosen)
{
    stage = chosen;
    std::string whyNot;
    // The callback captures this wizard, which stays below the race on the scene stack, so it can
    // be called while the race runs.
    Scene* race = RaceScene::createScene(
        gameType, carInfo, level, stage, [this](const GameType&, const Level&) { showLevelCompletedPopup(); }, &whyNot);
    if (race == nullptr) {
        // Nothing to race in (a level without its class, say): stay on the stages and let
        // the player choose again, but say which stage failed and why, so it is seen at once.
        PlatformLog::write(PlatformLog::Error, "WizardScene",
                           "stage " + std::to_string(stage.Id()) + " \"" + stage.Title() + "\" of level "
                               + level.Code() + " not started: " + whyNot);
        stageChooser->clearChoosing();
        return;
    }
    raceScene = race;
    Director::getInstance()->pushScene(RadialProgressTransition::create(
        RaceTransitionDuration, race, RadialProgressTransition::Direction::CounterClockwise));
}

void WizardScene::onPreviousScreenCallback()
{
    // Each case runs the handler whose result is the page before. From StagePage, the car handler
    // reloads the levels and shows LevelPage.
    switch (currentPage) {
    case GameTypePage:
        Director::getInstance()->popScene();
        break;
    case CarPage:
        onDefaultScreenCallback();
        break;
    case LevelPage:
        // The handler assigns its argument to gameType, so it gets a temporary copy instead of a
        // reference to that same member.
        onSelectGameTypeCallback(GameType(gameType));
        break;
    case StagePage:
        onSelectCarCallback(CarInfo(carInfo));
        break;
    default:
        break;
    }
}

void WizardScene::showLevelCompletedPopup()
{
    // The race leaves the stack first, because the popup and the delayed saying below belong to
    // the wizard under it.
    Director::getInstance()->popScene();

    PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Information,
                                           PopupLayerButtonOptions::Ok, "You Did it!",
                                           "Well done mate!\nThat level is completed.", Color4B(0, 0, 0, 160), false,
                                           [](PopupLayerButtonOptions) {});
    if (popup != nullptr) {
        if (Sprite* character = Sprite::create("character/grubble-standing-two-thumbs-up.png")) {
            character->setAnchorPoint(Vec2(0.5f, 0.5f));
            character->setPosition(Vec2(80, getContentSize().height / 2 - 30));
            character->setScale(0.7f);
            popup->addChild(character);
        }
        addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
    }
    // The first sound starts at once and the spoken one follows after SecondSayingDelay, so that
    // they do not begin together.
    SoundManager::PlayEffect("achievement-unlocked.mp3", 1.1f);
    runAction(Sequence::create(Delay::create(SecondSayingDelay),
                               Call::create([] { SoundManager::PlayEffect("too_right_mate_that_was_good.mp3"); })));

    // Both lists are loaded again because the finished race can have changed what they show. The
    // player lands on the levels, not on the stages.
    stageChooser->loadStagesBasedOnGameType(Level(level), gameType);
    levelChooser->loadLevelsBasedOnGameType(gameType);
    showPage(LevelPage);
}
