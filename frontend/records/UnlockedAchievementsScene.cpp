/*
 * Loads the game's achievements with a mark for those the player owns, and shows them as a paged
 * grid of tappable cells. Control runs from createScene through create to init, which adds the
 * back button and then fills _entries; the title and grid are built only when that load succeeds.
 * The grid calls addCell with an index into _entries, and a tapped cell hands its achievement code
 * to openOverview, which looks the entry up in the same list. The entries therefore have to be
 * complete before the grid is built.
 */
#include "frontend/records/UnlockedAchievementsScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/Repository/ClientAchievementRepository.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VBox.h"
#include "frontend/records/AchievementOverviewPopupLayer.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/ButtonPress.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/popups/PopupLayer.h"

#include <exception>
#include <set>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::Achievement;
using QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository;

namespace {

// Cell sizes follow the grid's shape, so changing Columns or CellsPerColumn resizes the cells
// along with the page layout.
constexpr float CellWidth = PagedGrid::PageWidth / UnlockedAchievementsScene::Columns;
constexpr float CellHeight = PagedGrid::PageHeight / UnlockedAchievementsScene::CellsPerColumn;

} // namespace

Scene* UnlockedAchievementsScene::createScene() { return MenuFrame::sceneHolding(create()); }

UnlockedAchievementsScene* UnlockedAchievementsScene::create()
{
    return createProtected<UnlockedAchievementsScene>([](UnlockedAchievementsScene& scene) { return scene.init(); });
}

bool UnlockedAchievementsScene::init()
{
    if (!Layer::init())
        return false;
    _homeButton = MenuFrame::addBackButton(this, [](Widget* sender, Widget::TouchEventType type) {
        if (ButtonPress::handle(sender, type, MenuFrame::BackButtonScale))
            Director::getInstance()->popScene();
    });
    // A failed load does not fail init: the layer still appears with its back button and the error
    // popup, while _title stays null and the grid is never built.
    if (loadAchievements())
        createAchievements();
    return true;
}

void UnlockedAchievementsScene::onEnter()
{
    Layer::onEnter();
    SoundManager::PlayEffect("available_achievements.mp3");
}

bool UnlockedAchievementsScene::loadAchievements()
{
    try {
        ClientAchievementRepository repository(ApplicationConfiguration::DatabaseName(),
                                               ApplicationConfiguration::PathToDatabase());
        // Owned ids go into a set first, so each achievement needs one lookup. With owned ids {2,
        // 5}, achievements 1, 2 and 3 become locked, unlocked and locked.
        std::set<int> owned;
        for (const Achievement& achievement : repository.GetPlayerAchievementsOnDevice())
            owned.insert(achievement.Id());
        for (Achievement& achievement : repository.GetAchievementsOnDevice()) {
            // The id has to be read before the next line moves the achievement into its entry.
            const bool unlocked = owned.count(achievement.Id()) != 0;
            _entries.push_back({std::move(achievement), unlocked});
        }
        return true;
    } catch (const std::exception&) {
        // An exception can arrive after some entries were added; clearing them makes a failed load
        // mean an empty list.
        _entries.clear();
        PopupLayer::showErrorPopup(this, "Error Loading Achievements");
        return false;
    }
}

void UnlockedAchievementsScene::createAchievements()
{
    _title = MenuFrame::replaceHeading(this, nullptr, "Unlocked Achievements");
    PagedGrid::Shape shape;
    shape.columns = Columns;
    shape.itemsPerColumn = CellsPerColumn;
    shape.solidBackground = true;
    _grid.setShape(shape);
    _grid.rebuild(this, static_cast<int>(_entries.size()), [this](int index, VBox* column) { addCell(index, column); });
}

void UnlockedAchievementsScene::addCell(int index, VBox* column)
{
    const UnlockedAchievement& entry = _entries[static_cast<std::size_t>(index)];
    Layout* cell = Layout::create();
    cell->setContentSize(Size(CellWidth, CellHeight));
    cell->setBackgroundImageNineSliceEnabled(true);
    cell->setBackgroundImage("icons/board-title.png");
    cell->setClippingEnabled(false);
    cell->setTouchEnabled(true);
    // The code travels as the cell's name and is read back on a tap, so the handler keeps no index
    // or reference into _entries.
    cell->setName(entry.achievement.Code());
    ButtonPress::attach(cell, 1.0f, [this](Widget* sender) { openOverview(sender->getName()); });

    // Every cell shows the same trophy; the achievement's own picture is in its overview.
    if (Sprite* trophy = Sprite::create("trophy.png")) {
        trophy->setPosition(Vec2(CellWidth / 2, CellHeight / 2));
        VisualizationManager::SetScaleForNode(trophy, Size(CellWidth, CellHeight), true);
        cell->addChild(trophy);
    }
    if (!entry.unlocked) {
        if (Sprite* lock = Sprite::create("lock.png")) {
            lock->setPosition(Vec2(CellWidth / 2, CellHeight / 2));
            VisualizationManager::SetScaleForNode(lock, Size(80, 80), true);
            lock->setName(LockName);
            // The higher z-order keeps the lock above the trophy, which was added without one.
            cell->addChild(lock, 1);
        }
    }
    column->addChild(cell);
}

void UnlockedAchievementsScene::openOverview(const std::string& code)
{
    // Codes are compared in list order and the search ends at the first match, even if its popup
    // cannot be created. A code that matches no entry does nothing.
    for (const UnlockedAchievement& entry : _entries) {
        if (entry.achievement.Code() != code)
            continue;
        AchievementOverviewPopupLayer* popup = AchievementOverviewPopupLayer::create(
            Size(250, 270), entry.achievement.ImageUrl(), entry.achievement.Title(), entry.achievement.Description(),
            VisualizationManager::PopupBackgroundColor());
        if (popup != nullptr) {
            addChild(popup, PopupLayer::PopupZOrder);
            popup->showPopup();
        }
        return;
    }
}
