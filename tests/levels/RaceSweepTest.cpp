// Every seeded stage of every level that has its class, in the race scene: built from the
// seeded rows, reset, its mission popup dismissed, the traffic light run, a few seconds
// played with the car dragged about.
#include "tests/levels/LevelTestBed.h"
#include "tests/levels/StageSweepTables.h"

#include "engine/director/Director.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"
#include "game/race/RaceScene.h"

#include <gtest/gtest.h>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;
using sweep::hasStrayPercent;
using sweep::LevelsAtAGlance;
using sweep::PlayedTypes;

// Looks through the scene's direct children only and returns the first race found, or null. It is
// needed because RaceScene::createScene hands back the enclosing scene, not the race.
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
            // The number of missions expected for this level and type comes from the sweep table,
            // so a level with a class needs an entry there.
            const std::size_t missions = static_cast<std::size_t>(LevelsAtAGlance.at(row.Code()).of(type));
            for (const Stage& stage : stageRows(row, type)) {
                // Adds the stage's code to any failure below, which would otherwise not say which
                // stage it came from.
                SCOPED_TRACE(stage.Code());
                engine::Scene* scene = RaceScene::createScene(type, carRow(), row, stage, nullptr);
                ASSERT_NE(nullptr, scene);
                engine::Director::getInstance()->replaceScene(scene);
                // The director swaps scenes on a following frame, so the new scene needs a little
                // time to start running.
                harness().stepFrames(2);
                RaceScene* race = raceIn(scene);
                ASSERT_NE(nullptr, race);
                LevelLayer* level = race->getLevelLayer();
                ASSERT_NE(nullptr, level);

                const StageRule mission = level->getStageRuleByCode(stage.Code());
                EXPECT_EQ(stage.Code(), mission.code);
                EXPECT_FALSE(mission.title.empty());
                EXPECT_FALSE(mission.description.empty());
                EXPECT_FALSE(hasStrayPercent(mission.title));
                EXPECT_FALSE(hasStrayPercent(mission.description)) << mission.description;
                // Catches a mission missing from the level's rules as well as one too many.
                EXPECT_EQ(missions, level->stageRules.size());

                // The popup has to go first, because the traffic light starts once it is
                // dismissed.
                dismissMissionPopup(*level);
                harness().stepSeconds(5.0f); // the traffic light
                EXPECT_NE(GameState::Ready, race->getGameState()); // the light went green

                // Drags are given in world coordinates, while the car's position belongs to the
                // background. The second drag starts where the first one ended and leads back.
                const engine::Vec2 car = level->background->convertToWorldSpace(level->car->getPosition());
                harness().drag(car, car + engine::Vec2(60.0f, 20.0f), 8);
                harness().stepSeconds(1.0f);
                harness().drag(car + engine::Vec2(60.0f, 20.0f), car, 8);
                harness().stepSeconds(2.0f);
                ++played;
            }
        }
    }
    // A floor on the count, so that the sweep cannot pass by skipping the levels or finding no
    // stages.
    EXPECT_GE(played, 37);
}

} // namespace
