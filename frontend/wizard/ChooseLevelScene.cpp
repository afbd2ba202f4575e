/*
 * Lists the levels for a game type in a paged grid and passes a tapped level to a callback if it
 * is open for that type. Nothing is loaded in init: the pages appear once
 * loadLevelsBasedOnGameType has been called, and the type it stores steers the query, the locks
 * drawn and the check on a tap. Cells carry the level's code as their name, and a tap reads the
 * level again by that code.
 */
#include "frontend/wizard/ChooseLevelScene.h"

#include "data/ApplicationConfiguration.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VBox.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupLayer.h"

#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;

namespace {

// A sixth of a page each: 400 / 3 is about 133.3 wide and 230 / 2 is 115 high.
constexpr float CellWidth = PagedGrid::PageWidth / ChooseLevelScene::Columns;
constexpr float CellHeight = PagedGrid::PageHeight / ChooseLevelScene::LevelsPerColumn;
constexpr const char* LoadError = "Error Loading Levels";

} // namespace

ChooseLevelScene* ChooseLevelScene::create()
{
    return createProtected<ChooseLevelScene>([](ChooseLevelScene& page) { return page.init(); });
}

Scene* ChooseLevelScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

bool ChooseLevelScene::init()
{
    if (!Layer::init())
        return false;
    PagedGrid::Shape shape;
    shape.columns = Columns;
    shape.itemsPerColumn = LevelsPerColumn;
    // Needed before the first rebuild, which lays the pages out from this shape.
    grid.setShape(shape);
    addBackButton();
    addHomeButton();
    // The repository checks that neither the name nor the path is blank.
    levelRepository =
        ClientLevelRepository(ApplicationConfiguration::DatabaseName(), ApplicationConfiguration::PathToDatabase());
    return true;
}

void ChooseLevelScene::onEnter()
{
    Layer::onEnter();
    SoundManager::PlayEffect("choose_level.mp3");
}

bool ChooseLevelScene::isUnlockedFor(const Level& level, const GameType& gameType)
{
    // With no default case, a compiler can warn when a new game type is not handled. A type
    // without a flag of its own counts as locked.
    switch (gameType) {
    case GameType::TimeTrial: return level.TimeTrialUnlocked();
    case GameType::Demolition: return level.DemolitionUnlocked();
    case GameType::BurnOut: return level.BurnOutUnlocked();
    case GameType::Survival: return level.SurvivalUnlocked();
    case GameType::DrivingShool: break;
    }
    return false;
}

void ChooseLevelScene::loadLevelsBasedOnGameType(const GameType& type)
{
    // Stored first, because both the query and the cells read the member and not the argument.
    gameType = type;
    if (loadLevels())
        createLevels();
}

bool ChooseLevelScene::loadLevels()
{
    try {
        // The old list is replaced only after the query has succeeded; an exception leaves it and
        // its pages in place.
        std::vector<Level> loaded = levelRepository.GetLevelsForGameTypeOnDevice(gameType);
        levels = std::move(loaded);
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, LoadError);
        return false;
    }
}

void ChooseLevelScene::createLevels()
{
    sceneTitle = MenuFrame::replaceHeading(this, sceneTitle, "Choose Level");
    // Cells run down a column before the next one starts: index 5 is the last cell of page 1, and
    // index 7 is the lower cell of the first column on page 2.
    grid.rebuild(this, static_cast<int>(levels.size()), [this](int index, VBox* column) {
        column->addChild(createLevelCell(levels[static_cast<std::size_t>(index)]), 0);
    });
}

Layout* ChooseLevelScene::createLevelCell(const Level& level)
{
    Layout* cell = Layout::create();
    cell->setContentSize(Size(CellWidth, CellHeight));
    cell->setClippingEnabled(false);
    cell->setName(level.Code());
    cell->setTouchEnabled(true);
    cell->setTouchEventListener([this](Widget* sender, Widget::TouchEventType type) { onButtonTouched(sender, type); });

    // 20 below the cell's middle, at a height of 37.5 of 115, which leaves the top for the name at
    // 95.
    const Vec2 pictureCentre(CellWidth / 2, CellHeight / 2 - 20);
    Sprite* picture = Sprite::create(level.IconUrl());
    // A level whose icon cannot be made shows the empty frame instead.
    if (picture == nullptr)
        picture = Sprite::create("icons/board-frame.png");
    if (picture != nullptr) {
        VisualizationManager::SetScaleForNode(picture, Size(90, 120), false);
        picture->setPosition(pictureCentre);
        cell->addChild(picture, 0);
    }
    // The name plate is 10 wider than the cell, one reason clipping is off.
    if (TitleLayer* name = TitleLayer::create(level.Name(), CellWidth + 10)) {
        name->setPosition(Vec2(CellWidth / 2, CellHeight - 20));
        cell->addChild(name, 1);
    }
    // The range test comes first because isUnlockedFor returns false for types outside the four,
    // which would otherwise put a lock on every cell.
    if (gameType >= GameType::TimeTrial && gameType <= GameType::Survival && !isUnlockedFor(level, gameType)) {
        if (Sprite* lock = Sprite::create("lock.png")) {
            VisualizationManager::SetScaleForNode(lock, Size(80, 80), true);
            lock->setPosition(pictureCentre);
            cell->addChild(lock, 2);
        }
    }
    return cell;
}

void ChooseLevelScene::onButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* cell = dynamic_cast<Widget*>(sender);
    // The choice is made only when the press helper returns true; other touches just let it
    // animate the cell.
    if (cell != nullptr && ButtonPress::handle(cell, type, 1.0f))
        chooseLevel(cell->getName());
}

void ChooseLevelScene::chooseLevel(const std::string& code)
{
    Level level;
    try {
        // Looked up again so that the lock flags are the stored ones, not those of the last
        // rebuild.
        level = levelRepository.FindByCodeOnDevice(code);
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, LoadError);
        return;
    }
    // An Id of 0 is treated as no such level, and the tap is dropped without a message.
    if (level.Id() == 0)
        return;
    if (isUnlockedFor(level, gameType)) {
        if (callback)
            callback(level);
    } else {
        playYouHaveGotToUnlockItSaying();
    }
}

void ChooseLevelScene::playYouHaveGotToUnlockItSaying()
{
    playLockedSayingOnce(LockedSayingWait);
}
