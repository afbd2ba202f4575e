/*
 * Shows the stages of one level and game type in a paged grid and passes a tapped, unlocked stage
 * to a callback. The level and type are remembered, so each time the page is entered it reloads
 * the stages and shows the current ratings and locks. Cells carry the stage's Id as text; a tap
 * turns it back into a number and looks it up in the loaded list. A flag lets one choice through
 * until the page is entered again or the flag is cleared elsewhere.
 */
#include "frontend/wizard/ChooseStageScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VBox.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupLayer.h"

#include <exception>
#include <string>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;

namespace {

// Cells divide the page evenly, so the grid's shape and these sizes follow the same two constants.
constexpr float CellWidth = PagedGrid::PageWidth / ChooseStageScene::Columns;
constexpr float CellHeight = PagedGrid::PageHeight / ChooseStageScene::StagesPerColumn;

// The cell's name is the stage's Id; anything else matches no stage.
int stageIdOf(const std::string& name)
{
    try {
        // std::stoi throws both for text without a leading number and for one too large for an
        // int; either way the result is 0.
        return std::stoi(name);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

ChooseStageScene* ChooseStageScene::create()
{
    return createProtected<ChooseStageScene>([](ChooseStageScene& page) { return page.init(); });
}

Scene* ChooseStageScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

bool ChooseStageScene::init()
{
    if (!Layer::init())
        return false;
    PagedGrid::Shape shape;
    shape.columns = Columns;
    shape.itemsPerColumn = StagesPerColumn;
    grid.setShape(shape);
    addBackButton();
    addHomeButton();
    return true;
}

void ChooseStageScene::onEnter()
{
    Layer::onEnter();
    // Coming back to the page allows a new choice.
    isChoosing = false;
    if (hasLevel) {
        SoundManager::PlayEffect("choose_stage.mp3");
        // The level is passed as a copy, because the function takes a reference and assigns it to
        // this same member.
        loadStagesBasedOnGameType(Level(level), gameType);
    }
}

void ChooseStageScene::loadStagesBasedOnGameType(const Level& chosen, const GameType& type)
{
    // Set before loading, so after a failed load the next onEnter tries again. The type and level
    // must also be stored first, since loadStages queries with the members.
    hasLevel = true;
    gameType = type;
    level = chosen;
    if (loadStages())
        createStages();
}

bool ChooseStageScene::loadStages()
{
    try {
        // The repository checks that neither the name nor the path is blank.
        ClientLevelRepository levelRepository(ApplicationConfiguration::DatabaseName(),
                                              ApplicationConfiguration::PathToDatabase());
        // The loaded list replaces the old one only on success, so a failure keeps the stages and
        // cells already shown.
        std::vector<Stage> loaded = levelRepository.GetStagesForLevelOnDevice(level, gameType);
        stages = std::move(loaded);
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Stages");
        return false;
    }
}

void ChooseStageScene::createStages()
{
    sceneTitle = MenuFrame::replaceHeading(this, sceneTitle, "Choose Stage");
    grid.rebuild(this, static_cast<int>(stages.size()), [this](int index, VBox* column) {
        column->addChild(createStageCell(stages[static_cast<std::size_t>(index)]), 0);
    });
}

Layout* ChooseStageScene::createStageCell(const Stage& stage)
{
    Layout* cell = Layout::create();
    cell->setContentSize(Size(CellWidth, CellHeight));
    // The tap handler reads this back with stageIdOf, so it has to stay a plain number.
    cell->setName(std::to_string(stage.Id()));
    cell->setTouchEnabled(true);
    cell->setTouchEventListener([this](Widget* sender, Widget::TouchEventType type) { onButtonTouched(sender, type); });

    const Vec2 centre(CellWidth / 2, CellHeight / 2);
    Layout* board = Layout::create();
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage("icons/board-title.png");
    board->setContentSize(Size(CellWidth, 80));
    board->setAnchorPoint(Vec2(0.5f, 0.5f));
    board->setPosition(centre);
    if (Label* title = Label::createWithBMFont("board-title.fnt", stage.Title(), TextHAlignment::Center)) {
        title->setScale(0.5f);
        // Relative to the board, not the cell: 40 is half the board's height of 80.
        title->setPosition(Vec2(CellWidth / 2, 40));
        board->addChild(title, 0);
    }
    cell->addChild(board, 0);
    if (Sprite* stars = VisualizationManager::CreateStageStarRating(stage.Rating())) {
        // Lowered from the middle by their own height. Stars 30 high are placed 30 below it, while
        // the board reaches 40 below.
        stars->setPosition(Vec2(CellWidth / 2, CellHeight / 2 - stars->getContentSize().height));
        cell->addChild(stars, 1);
    }
    if (!stage.Unlocked()) {
        if (Sprite* lock = Sprite::create("lock.png")) {
            VisualizationManager::SetScaleForNode(lock, Size(80, 80), true);
            lock->setPosition(centre);
            cell->addChild(lock, 2);
        }
    }
    return cell;
}

void ChooseStageScene::onButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* cell = dynamic_cast<Widget*>(sender);
    if (cell == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(cell);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(cell, 1.0f);
        break;
    case Widget::TouchEventType::Ended:
        VisualizationManager::RunButtonPressedDownAnimation(cell);
        // Runs the callback directly, with no wait, and the cell is used again on the next line.
        // The callback must therefore not rebuild the grid, which would remove the cell.
        chooseStage(stageIdOf(cell->getName()));
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(cell, 1.0f);
        break;
    }
}

void ChooseStageScene::chooseStage(int id)
{
    // Without a callback a tap on a locked stage is silent too.
    if (!callback)
        return;
    for (const Stage& stage : stages) {
        if (stage.Id() != id)
            continue;
        // A locked stage leaves isChoosing alone, so hearing the saying does not block a later
        // choice.
        if (!stage.Unlocked()) {
            playYouHaveGotToUnlockItSaying();
        } else if (!isChoosing) {
            // Set first: a race that cannot start clears it again from inside the callback.
            isChoosing = true;
            // The callback gets its own copy, which stays valid even if `stages` is reloaded
            // during the call. The loop is left straight afterwards, so the old element is not
            // touched again.
            callback(Stage(stage));
        }
        return;
    }
}

void ChooseStageScene::playYouHaveGotToUnlockItSaying()
{
    playLockedSayingOnce(LockedSayingWait);
}

void ChooseStageScene::onBackButtonReleased(Widget* button)
{
    // The button returns to its own resting scale, not to the 1.0 that the cells use.
    VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, MenuFrame::BackButtonScale);
}
