// The play wizard on a seeded database: the walk from the game type to a pushed race, the way
// back from each page, the home button, a race that cannot start and a completed level.
#include "tests/frontend_wizard/WizardTestBed.h"

#include "engine/director/TransitionScene.h"
#include "engine/platform/PlatformLog.h"
#include "frontend/wizard/ChooseCarScene.h"
#include "frontend/wizard/ChooseGameTypeScene.h"
#include "frontend/wizard/ChooseLevelScene.h"
#include "frontend/wizard/ChooseStageScene.h"
#include "game/popups/PopupLayer.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Walks the play wizard with injected taps and checks after each press the current page, the
// choice the wizard kept and the sound that played. openWizard pushes the wizard's scene over the
// home scene and remembers it in wizardScene, which later checks compare with the running scene.
// walkToStages makes the first three choices, and the stage tapped after them leads to a race
// scene pushed on top. The car, level and stage to tap are looked up in the seeded database, so no
// test depends on fixed codes or ids.
class WizardSceneTest : public WizardTestBed {};

TEST_F(WizardSceneTest, TheWalkFromTypeToStagePushesTheRaceWithTheFourChoices)
{
    WizardScene* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::GameTypePage);
    EXPECT_TRUE(played("game_mode.mp3"));
    EXPECT_TRUE(showsText(wizard->getGameTypeChooser(), "Do as many donuts as you can"));

    clearEffects();
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::CarPage);
    EXPECT_EQ(wizard->getGameType(), GameType::TimeTrial);
    EXPECT_TRUE(played("choose_car.mp3"));
    EXPECT_FALSE(wizard->getGameTypeChooser()->isRunning()) << "the page left the scene graph";

    const CarInfo car = openCar();
    pressNamed(wizard->getCarChooser(), car.Code());
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
    EXPECT_EQ(wizard->getCarInfo().Code(), car.Code());
    EXPECT_TRUE(played("choose_level.mp3"));
    EXPECT_FALSE(wizard->getLevelChooser()->getLevels().empty());

    const Level level = openLevel();
    pressNamed(wizard->getLevelChooser(), level.Code());
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::StagePage);
    EXPECT_EQ(wizard->getLevel().Code(), level.Code());
    EXPECT_TRUE(played("choose_stage.mp3"));

    const Stage stage = openStage(level);
    // Stage cells are named by id, unlike the car and level cells, which are named by code. The
    // wait is only 0.1 seconds, so that the transition is still the running scene when it is
    // checked below.
    pressNamed(wizard->getStageChooser(), std::to_string(stage.Id()), 0.1f);
    EXPECT_EQ(wizard->getStage().Id(), stage.Id());
    ASSERT_NE(wizard->getRaceScene(), nullptr);
    EXPECT_NE(dynamic_cast<RadialProgressTransition*>(running()), nullptr) << "pushed over the radial sweep";
    // By now the sweep has ended and the race scene itself is running.
    harness().stepSeconds(1.0f);
    EXPECT_EQ(running(), wizard->getRaceScene());
}

TEST_F(WizardSceneTest, TheSecondCardFromTheLeftIsSurvival)
{
    WizardScene* wizard = openWizard();
    ChooseGameTypeScene* page = wizard->getGameTypeChooser();
    // The cards are found by their game type tag, so the order is judged by position alone and not
    // by the order of the children.
    Node* survival = harness().findByTag(GameType::Survival, page);
    Node* demolition = harness().findByTag(GameType::Demolition, page);
    Node* timeTrial = harness().findByTag(GameType::TimeTrial, page);
    // Stops the test before the positions are read through a null pointer.
    ASSERT_TRUE(survival && demolition && timeTrial);
    EXPECT_LT(timeTrial->getPositionX(), survival->getPositionX());
    EXPECT_LT(survival->getPositionX(), demolition->getPositionX());
    press(survival);
    EXPECT_EQ(wizard->getGameType(), GameType::Survival);
}

TEST_F(WizardSceneTest, BackFromEachPageShowsThePageBeforeAndBackFromTheTypesLeaves)
{
    Scene* home = running();
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    ASSERT_EQ(wizard->getCurrentPage(), WizardScene::StagePage);

    // The levels are loaded again: a level opened meanwhile shows up unlocked.
    levels().UnlockLevelOnDevice(levels().GetLevelsForGameTypeOnDevice(GameType::TimeTrial).back(),
                                 GameType::TimeTrial);
    press(backButtonOf(wizard->getStageChooser()));
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
    EXPECT_TRUE(wizard->getLevelChooser()->getLevels().back().TimeTrialUnlocked());

    press(backButtonOf(wizard->getLevelChooser()));
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::CarPage);
    press(backButtonOf(wizard->getCarChooser()));
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::GameTypePage);
    // The back presses on the earlier pages would otherwise add to the clicks counted below.
    clearEffects();
    press(backButtonOf(wizard->getGameTypeChooser()));
    EXPECT_EQ(running(), home);
    const std::vector<std::string> effects = playedEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "button.mp3"), 2)
        << "the game-type page's back button clicks twice";
}

TEST_F(WizardSceneTest, TheHomeButtonPopsOnceEvenWhenTheFingerLiftsOutside)
{
    Scene* home = running();
    WizardScene* wizard = openWizard();
    press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
    Node* button = homeButtonOf(wizard->getCarChooser());
    ASSERT_NE(button, nullptr);
    // Taken while the button is still on screen, because the touch itself closes the wizard.
    const Vec2 at = centreOnScreen(button);
    // The touch is sent in separate parts so that the running scene can be checked while the
    // finger is still down.
    harness().touchBegan(at);
    harness().step();
    EXPECT_EQ(running(), home) << "closed as soon as it is touched";
    harness().touchMoved(Vec2(10, 10));
    harness().touchEnded(Vec2(10, 10));
    // Gives a second pop, if the lifted finger caused one, time to show.
    harness().stepFrames(3);
    EXPECT_EQ(running(), home) << "popped once, not past the home scene";
}

TEST_F(WizardSceneTest, ARaceThatCannotBeBuiltIsNotPushedAndTheStagesAnswerAgain)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    const Level level = openLevel();
    // Only the class goes; the database rows stay, so the stage can still be tapped but its race
    // cannot be built. The level has to be read before this, since openLevel and walkToStages skip
    // levels without a class.
    LevelLayerFactory::getInstance()->removeLevelClass(level.Code());
    const Stage stage = openStage(level);
    std::vector<std::string> logged;
    // The sink writes into a local vector by reference, so it is replaced by an empty one right
    // after the press, before the vector goes out of scope.
    PlatformLog::setSink([&logged](const std::string& line) { logged.push_back(line); });
    pressNamed(wizard->getStageChooser(), std::to_string(stage.Id()), 1.0f);
    PlatformLog::setSink({});
    // Registers the level classes again, which the second tap below needs for its race to start.
    GameStartUp::prepareGame();
    EXPECT_EQ(wizard->getRaceScene(), nullptr);
    // One line says which stage did not start and why.
    ASSERT_EQ(logged.size(), 1u);
    // For a stage with id 7 and title T the text looked for is: stage 7 "T".
    EXPECT_NE(logged[0].find("stage " + std::to_string(stage.Id()) + " \"" + stage.Title() + "\""), std::string::npos)
        << logged[0];
    EXPECT_NE(logged[0].find("level not found"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(level.Code()), std::string::npos) << logged[0];
    EXPECT_EQ(running(), wizardScene);
    // The flag has to be cleared after a failed start, or the stage page would go on ignoring
    // taps.
    EXPECT_FALSE(wizard->getStageChooser()->isChoosingStage());

    pressNamed(wizard->getStageChooser(), std::to_string(stage.Id()), 0.1f);
    EXPECT_NE(wizard->getRaceScene(), nullptr) << "the next tap starts the race";
}

TEST_F(WizardSceneTest, TwoQuickStageTapsStartOneRace)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    const Stage stage = openStage(openLevel());
    Node* cell = harness().findByName(std::to_string(stage.Id()), wizard->getStageChooser());
    ASSERT_NE(cell, nullptr);
    // Both taps go to the same point with no waiting in between, so the second arrives while the
    // first choice is still being handled.
    harness().tapInOneFrame(centreOnScreen(cell));
    Scene* first = wizard->getRaceScene();
    harness().tapInOneFrame(centreOnScreen(cell));
    // An unchanged pointer shows that the second tap built no other race.
    EXPECT_EQ(wizard->getRaceScene(), first);
    EXPECT_TRUE(wizard->getStageChooser()->isChoosingStage());
}

TEST_F(WizardSceneTest, ACompletedLevelPopsTheRaceCongratulatesAndShowsTheLevels)
{
    WizardScene* wizard = openWizard();
    walkToStages(wizard);
    pressNamed(wizard->getStageChooser(), std::to_string(openStage(openLevel()).Id()), 1.5f);
    ASSERT_EQ(running(), wizard->getRaceScene());

    clearEffects();
    // Called directly, so no race has to be played to its end. The race scene must be the running
    // one, because this pops it.
    wizard->showLevelCompletedPopup();
    harness().step();
    EXPECT_EQ(running(), wizardScene);
    EXPECT_EQ(wizard->getCurrentPage(), WizardScene::LevelPage);
    PopupLayer* popup = findFirst<PopupLayer>(wizard);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "You Did it!"));
    EXPECT_TRUE(showsText(popup, "Well done mate!\nThat level is completed."));
    bool pitched = false;
    // The qualified call gives the base fixture's AudioCall records, which carry the pitch; the
    // plain playedEffects used elsewhere gives only file names.
    for (const AudioCall& call : GameScreenTest::playedEffects())
        pitched = pitched || (call.file.find("achievement-unlocked.mp3") != std::string::npos && call.pitch == 1.1f);
    EXPECT_TRUE(pitched);
    // The spoken praise comes later than the achievement sound: absent after one frame, it must
    // have played 1.6 seconds on.
    EXPECT_FALSE(played("too_right_mate_that_was_good.mp3"));
    harness().stepSeconds(1.6f);
    EXPECT_TRUE(played("too_right_mate_that_was_good.mp3"));
}

// Each page drawn through the software renderer, with the wizard on the test's own scene.
TEST_F(WizardSceneTest, EachPageDrawsAPicture)
{
    // Made with create and not createScene, so the wizard is a child of the test's scene and
    // wizardScene stays null in this test.
    WizardScene* wizard = WizardScene::create();
    ASSERT_NE(wizard, nullptr);
    scene()->addChild(wizard);
    harness().step();
    const int blank = 0;
    EXPECT_GT(saveScreen("wizard-1-game-type"), blank);
    walkToStages(wizard);
    ASSERT_EQ(wizard->getCurrentPage(), WizardScene::StagePage);
    EXPECT_GT(saveScreen("wizard-4-stages"), blank);
    // The pages after the first are drawn on the way back, which is why the picture numbers run 1,
    // 4, 3, 2.
    wizard->onPreviousScreenCallback();
    harness().step();
    EXPECT_GT(saveScreen("wizard-3-levels"), blank);
    wizard->onPreviousScreenCallback();
    harness().step();
    EXPECT_GT(saveScreen("wizard-2-cars"), blank);

    // The congratulation pops the scene above the wizard.
    Director::getInstance()->pushScene(Scene::create());
    harness().step();
    wizard->showLevelCompletedPopup();
    harness().stepSeconds(0.5f);
    // Only the plain scene pushed above was popped; the test's scene with the wizard on it is
    // running again and can be drawn.
    ASSERT_EQ(running(), scene());
    EXPECT_GT(saveScreen("wizard-5-level-completed"), blank);
}

} // namespace
