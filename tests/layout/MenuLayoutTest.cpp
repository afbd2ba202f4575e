// The home menu, the loading screen and the play wizard's pages for every game type.
#include "tests/layout/LayoutTestBed.h"

#include "frontend/home/HomeScene.h"
#include "frontend/start/LoadingScene.h"

#include "engine/platform/TaskPool.h"
#include "engine/ui/PageView.h"

namespace {

class MenuLayout : public LayoutTestBed {};

TEST_F(MenuLayout, Home)
{
    scene()->addChild(HomeScene::create());
    harness().stepSeconds(0.5f);
    expectReadable("home");
}

TEST_F(MenuLayout, Loading)
{
    scene()->addChild(LoadingScene::create());
    // One step is run after the pool is cleared, not the usual opening time, so the check sees the
    // screen near the start of loading.
    engine::TaskPool::getInstance()->clear();
    harness().step();
    expectReadable("loading");
}

TEST_F(MenuLayout, GameTypesAndCars)
{
    WizardScene* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    expectReadable("game-types", wizardScene);
    // The cards carry their GameType value as tag, so the Time Trial card is found by tag and
    // pressed as a player would press it, which leads on to the cars.
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    const PagedGrid& grid = wizard->getCarChooser()->getGrid();
    for (int page = 0; page < grid.getPageCount(); ++page) {
        grid.getPageView()->setCurrentPageIndex(page);
        harness().step();
        // Page indices start at 0 and screen names at 1, so index 0 is checked as cars-page-1.
        expectReadable("cars-page-" + std::to_string(page + 1), wizardScene);
    }
}

// Drives the wizard through its callbacks instead of taps, in the order game type, car, level, as
// each choice leads to the chooser read after it. Every page is checked, but few are pictured on
// request.
TEST_F(MenuLayout, LevelsAndStagesOfEveryGameType)
{
    WizardScene* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    // The order has to follow the numeric values of GameType, because a name is picked by casting
    // the type to int. The names become part of the screen names, as in demolition-levels-page-1.
    const char* names[] = {"", "time-trial", "demolition", "burnout", "survival"};
    for (const GameType type : {GameType::TimeTrial, GameType::Demolition, GameType::BurnOut, GameType::Survival}) {
        const std::string typeName = names[static_cast<int>(type)];
        wizard->onSelectGameTypeCallback(type);
        wizard->onSelectCarCallback(openCar());
        harness().stepSeconds(0.3f);
        const PagedGrid& levelGrid = wizard->getLevelChooser()->getGrid();
        for (int page = 0; page < levelGrid.getPageCount(); ++page) {
            levelGrid.getPageView()->setCurrentPageIndex(page);
            harness().step();
            expectReadable(typeName + "-levels-page-" + std::to_string(page + 1), wizardScene, page == 0);
        }
        for (const Level& level : wizard->getLevelChooser()->getLevels()) {
            wizard->onSelectLevelCallback(level);
            harness().stepSeconds(0.3f);
            const PagedGrid& stageGrid = wizard->getStageChooser()->getGrid();
            for (int page = 0; page < stageGrid.getPageCount(); ++page) {
                stageGrid.getPageView()->setCurrentPageIndex(page);
                harness().step();
                // A picture is asked for on the first stage page of the first level; other pages
                // get one when something is found.
                expectReadable(typeName + "-" + level.Code() + "-stages-page-" + std::to_string(page + 1), wizardScene,
                               page == 0 && level.Code() == wizard->getLevelChooser()->getLevels().front().Code());
            }
        }
    }
}

} // namespace
