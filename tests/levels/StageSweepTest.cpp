// Every seeded stage of every level that has its class: the level built from the seeded rows,
// the stage set and reset, the mission found with its texts filled, a few seconds played
// with the car dragged about. Level classes added to the factory are picked up here.
#include "tests/levels/LevelTestBed.h"
#include "tests/levels/StageSweepTables.h"

#include "engine/director/Director.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

using namespace sweep;

class StageSweep : public LevelTestBed {
protected:
    // Drags the car a little way right and back, as a player's finger would.
    void dragTheCar(LevelLayer& level)
    {
        const engine::Vec2 car = level.background->convertToWorldSpace(level.car->getPosition());
        harness().drag(car, car + engine::Vec2(60.0f, 20.0f), 8);
        harness().stepSeconds(0.5f);
        harness().drag(car + engine::Vec2(60.0f, 20.0f), car, 8);
    }

    int stagesPlayed = 0;
};

TEST_F(StageSweep, EveryStageOfEveryLevelWithItsClassPlays)
{
    for (const Level& row : levelRows()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(row.Code())) {
            continue;
        }
        ASSERT_EQ(1u, LevelsAtAGlance.count(row.Code())) << row.Code();
        const MissionCounts& expected = LevelsAtAGlance.at(row.Code());
        bool hasStages = false;
        for (const GameType type : PlayedTypes) {
            const std::vector<Stage> stages = stageRows(row, type);
            if (stages.empty()) {
                EXPECT_EQ(0, expected.of(type)) << row.Code() << " type " << static_cast<int>(type);
                continue;
            }
            hasStages = true;
            LevelLayer* level = createLevel(row, type);
            ASSERT_NE(nullptr, level) << row.Code();
            EXPECT_EQ(static_cast<std::size_t>(expected.of(type)), stages.size()) << row.Code();
            for (const Stage& stage : stages) {
                SCOPED_TRACE(stage.Code());
                level->setMissionStatementDismissedCallback([] {});
                playStage(*level, stage);
                EXPECT_EQ(static_cast<std::size_t>(expected.of(type)), level->stageRules.size());
                const StageRule mission = level->getStageRuleByCode(stage.Code());
                EXPECT_EQ(stage.Code(), mission.code);
                EXPECT_FALSE(mission.title.empty());
                EXPECT_FALSE(mission.description.empty());
                EXPECT_FALSE(hasStrayPercent(mission.title));
                EXPECT_FALSE(hasStrayPercent(mission.description)) << mission.description;
                EXPECT_TRUE(static_cast<bool>(mission.passTest));
                EXPECT_TRUE(level->doesMissionStatementNeedToBeShowToPlayer());

                level->showMissionStatementToPlayer();
                harness().stepSeconds(0.2f);
                dismissMissionPopup(*level);
                level->setCurrentGameState(QuindleStudios::Vellum2d::Client::Model::GameState::Playing);
                level->startAnimatingThingsOnLevel();
                dragTheCar(*level);
                harness().stepSeconds(2.0f);
                level->setCurrentGameState(QuindleStudios::Vellum2d::Client::Model::GameState::Stopped);
                ++stagesPlayed;
            }
            level->removeFromParentAndCleanup(true);
            harness().step();
        }
        if (!hasStages) {
            // A level without stages (the driving school) is still built, reset and driven.
            LevelLayer* level = createLevel(row, GameType::DrivingShool);
            ASSERT_NE(nullptr, level) << row.Code();
            level->setMissionStatementDismissedCallback([] {});
            playStage(*level, Stage());
            EXPECT_TRUE(level->stageRules.empty()) << row.Code();
            level->setCurrentGameState(QuindleStudios::Vellum2d::Client::Model::GameState::Playing);
            dragTheCar(*level);
            harness().stepSeconds(1.0f);
            level->removeFromParentAndCleanup(true);
            harness().step();
        }
    }
    EXPECT_GE(stagesPlayed, 37); // the two teaching car parks at least
}

} // namespace
