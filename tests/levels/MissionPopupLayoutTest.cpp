// Every mission popup of every seeded stage, as the level shows it before the traffic light
// (with its demonstration where the level has one), walked for text a player cannot read.
// One test a game type, so that they run side by side.
#include "tests/layout/ReadableScreens.h"
#include "tests/levels/LevelTestBed.h"

#include "game/level/LevelLayerFactory.h"
#include "game/popups/InstructionsPopupLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

class MissionPopupLayout : public ReadableScreens<LevelTestBed>, public ::testing::WithParamInterface<GameType> {};

TEST_P(MissionPopupLayout, EveryStagesMissionPopupReads)
{
    int shown = 0;
    for (const Level& row : levelRows()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(row.Code()))
            continue;
        const std::vector<Stage> stages = stageRows(row, GetParam());
        if (stages.empty())
            continue;
        LevelLayer* level = createLevel(row, GetParam());
        ASSERT_NE(nullptr, level) << row.Code();
        for (const Stage& stage : stages) {
            level->setMissionStatementDismissedCallback([] {});
            playStage(*level, stage);
            level->showMissionStatementToPlayer();
            harness().stepSeconds(0.6f);
            expectReadable("mission-" + stage.Code(), nullptr, shown == 0);
            dismissMissionPopup(*level);
            ++shown;
        }
        level->removeFromParentAndCleanup(true);
        harness().step();
    }
    EXPECT_GT(shown, 0);
}

std::string typeName(const ::testing::TestParamInfo<GameType>& info)
{
    switch (info.param) {
    case GameType::TimeTrial: return "TimeTrial";
    case GameType::Survival: return "Survival";
    case GameType::Demolition: return "Demolition";
    case GameType::BurnOut: return "BurnOut";
    default: return "Other";
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, MissionPopupLayout,
                         ::testing::Values(GameType::TimeTrial, GameType::Survival, GameType::Demolition, GameType::BurnOut),
                         typeName);

} // namespace
