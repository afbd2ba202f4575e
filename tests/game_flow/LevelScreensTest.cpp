// One picture per level, for a person to look through: the level's first stage in the race
// scene, its mission dismissed with "Ok" and the traffic light run, just as play begins.
#include "tests/frontend_wizard/WizardTestBed.h"

#include "engine/director/Director.h"
#include "game/level/LevelLayerFactory.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/race/RaceScene.h"

#include <gtest/gtest.h>

namespace {

using QuindleStudios::Vellum2d::Client::Model::GameState;

class LevelScreens : public WizardTestBed {
protected:
    // The first stage of the first game type the level has stages for; false when it has none.
    bool firstStage(const Level& level, GameType& type, Stage& stage)
    {
        for (const GameType candidate : {GameType::TimeTrial, GameType::Demolition, GameType::BurnOut, GameType::Survival}) {
            const std::vector<Stage> stages = levels().GetStagesForLevelOnDevice(level, candidate);
            if (!stages.empty()) {
                type = candidate;
                stage = stages.front();
                return true;
            }
        }
        return false;
    }
};

TEST_F(LevelScreens, EachLevelsFirstStageAfterTheTrafficLight)
{
    const CarInfo car = cars().GetCarByCodeOnDevice("FREECAR1");
    int pictures = 0;
    for (const Level& level : levels().GetLevelsOnDevice()) {
        GameType type = GameType::TimeTrial;
        Stage stage;
        if (!LevelLayerFactory::getInstance()->hasLevelClass(level.Code()) || !firstStage(level, type, stage)) {
            continue;
        }
        SCOPED_TRACE(stage.Code());
        engine::Scene* scene = RaceScene::createScene(type, car, level, stage, nullptr);
        ASSERT_NE(nullptr, scene);
        engine::Director::getInstance()->pushScene(scene);
        harness().step();
        auto* race = findFirst<RaceScene>(scene);
        ASSERT_NE(nullptr, race);
        harness().stepSeconds(0.5f);
        auto* mission = findFirst<InstructionsPopupLayer>(race);
        ASSERT_NE(nullptr, mission);
        tapNode(findButton(mission, "Ok"));
        harness().stepSeconds(1.4f);
        EXPECT_EQ(GameState::Playing, race->getGameState());
        EXPECT_GT(saveScreen("level_" + level.Code(), nullptr, scene), 20000);
        engine::Director::getInstance()->popScene();
        harness().stepFrames(2);
        ++pictures;
    }
    EXPECT_GE(pictures, 2);
}

} // namespace
