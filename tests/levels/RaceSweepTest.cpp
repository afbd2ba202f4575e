// Every seeded stage of every level that has its class, in the race scene: built from the
// seeded rows, reset, its mission popup dismissed, the traffic light run, a few seconds
// played with the car dragged about.
#include "tests/levels/LevelTestBed.h"

#include "engine/director/Director.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"
#include "game/race/RaceScene.h"

#include <gtest/gtest.h>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;

const GameType PlayedTypes[] = {GameType::TimeTrial, GameType::Survival, GameType::Demolition, GameType::BurnOut};

RaceScene* raceIn(engine::Scene* scene)
{
    for (engine::Node* child : scene->getChildren()) {
        if (auto* race = dynamic_cast<RaceScene*>(child)) {
            return race;
        }
    }
    return nullptr;
}

class RaceSweep : public LevelTestBed {
};

TEST_F(RaceSweep, EveryStageOfEveryLevelWithItsClassPlaysInTheRace)
{
    int played = 0;
    for (const Level& row : levelRows()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(row.Code())) {
            continue;
        }
        for (const GameType type : PlayedTypes) {
            for (const Stage& stage : stageRows(row, type)) {
                SCOPED_TRACE(stage.Code());
                engine::Scene* scene = RaceScene::createScene(type, carRow(), row, stage, nullptr);
                ASSERT_NE(nullptr, scene);
                engine::Director::getInstance()->replaceScene(scene);
                harness().stepFrames(2);
                RaceScene* race = raceIn(scene);
                ASSERT_NE(nullptr, race);
                LevelLayer* level = race->getLevelLayer();
                ASSERT_NE(nullptr, level);

                const StageRule mission = level->getStageRuleByCode(stage.Code());
                EXPECT_EQ(stage.Code(), mission.code);
                EXPECT_FALSE(mission.title.empty());
                EXPECT_FALSE(mission.description.empty());

                dismissMissionPopup(*level);
                harness().stepSeconds(5.0f); // the traffic light
                EXPECT_NE(GameState::Ready, race->getGameState());

                const engine::Vec2 car = level->background->convertToWorldSpace(level->car->getPosition());
                harness().drag(car, car + engine::Vec2(60.0f, 20.0f), 8);
                harness().stepSeconds(1.0f);
                harness().drag(car + engine::Vec2(60.0f, 20.0f), car, 8);
                harness().stepSeconds(2.0f);
                ++played;
            }
        }
    }
    EXPECT_GE(played, 37);
}

} // namespace
