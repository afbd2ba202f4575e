// Every seeded stage of every level that has its class: the level built from the seeded rows,
// the stage set and reset, the mission found with its texts filled, a few seconds played
// with the car dragged about. Level classes added to the factory are picked up here.
#include "tests/levels/LevelTestBed.h"

#include "engine/director/Director.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Missions per game type of every level: time trial, survival, demolition, burnout.
struct MissionCounts {
    int timeTrial;
    int survival;
    int demolition;
    int burnOut;

    int of(GameType type) const
    {
        switch (type) {
        case GameType::TimeTrial: return timeTrial;
        case GameType::Survival: return survival;
        case GameType::Demolition: return demolition;
        case GameType::BurnOut: return burnOut;
        default: return 0;
        }
    }
};

const std::map<std::string, MissionCounts> LevelsAtAGlance = {
    {"AIRPORT1", {9, 6, 6, 0}},
    {"BASEBALL1", {8, 0, 6, 0}},
    {"BASKETBALL1", {8, 6, 6, 0}},
    {"CARPARK1", {7, 6, 6, 0}},
    {"CARPARK2", {6, 6, 6, 0}},
    {"CARPARK3", {12, 6, 6, 0}},
    {"CARPARK4", {9, 6, 6, 0}},
    {"CARPARK5", {9, 6, 6, 0}},
    {"CARPARK6", {9, 6, 6, 0}},
    {"CARPARK7", {9, 6, 6, 0}},
    {"CRICKET-PITCH1", {0, 0, 0, 2}},
    {"DRIVINGSCHOOL1", {0, 0, 0, 0}},
    {"GOLF1", {0, 0, 0, 2}},
    {"NIGHTCLUB1", {0, 0, 0, 2}},
    {"RT1", {5, 6, 6, 0}},
    {"RT2", {5, 6, 6, 0}},
    {"RT3", {5, 6, 6, 0}},
    {"RESIDENTUALT1", {7, 0, 6, 0}},
    {"RESIDENTUALT2", {7, 0, 6, 0}},
    {"SERVICESTATION1", {5, 6, 6, 0}},
    {"TRACKANDFIELD1", {8, 6, 6, 0}},
};

const GameType PlayedTypes[] = {GameType::TimeTrial, GameType::Survival, GameType::Demolition, GameType::BurnOut};

// A "%" that is not part of the "%d" some texts keep on purpose.
bool hasStrayPercent(const std::string& text)
{
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        if (i + 1 >= text.size() || text[i + 1] != 'd') {
            return true;
        }
    }
    return false;
}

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
        for (const GameType type : PlayedTypes) {
            const std::vector<Stage> stages = stageRows(row, type);
            if (stages.empty()) {
                EXPECT_EQ(0, expected.of(type)) << row.Code() << " type " << static_cast<int>(type);
                continue;
            }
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
    }
    EXPECT_GE(stagesPlayed, 37); // the two teaching car parks at least
}

} // namespace
