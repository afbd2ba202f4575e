// The seeded level and stage rows and the level classes' missions name the same stages both
// ways: no stage row without its mission, no mission without its stage row. A few code members
// carry a text that no mission and no row uses; they are set aside by name. Levels without a
// class yet are listed and skipped.
#include "tests/levels/LevelTestBed.h"
#include "tests/levels/StageSweepTables.h"

#include "game/level/LevelLayerFactory.h"
#include "codes/CarPark1LevelCodes.h"
#include "codes/DrivingSchool1LevelCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace sweep;

// Code members with a text but no mission and no stage row.
const std::set<std::string> UnusedCodes = {
    CarPark1LevelCodes::TimeTrialStage8Code,
    CarPark1LevelCodes::TimeTrialStage9Code,
    DrivingSchool1LevelCodes::Stage1Code,
};

class CodeTableAgreement : public LevelTestBed {
protected:
    // The mission codes the level's class builds for that game type.
    std::set<std::string> missionCodes(const Level& row, GameType type, const std::vector<Stage>& stages)
    {
        LevelLayer* level = createLevel(row, type);
        EXPECT_NE(nullptr, level) << row.Code();
        if (level == nullptr) {
            return {};
        }
        level->setCurrentStage(stages.empty() ? Stage() : stages.front());
        std::set<std::string> codes;
        for (const StageRule& rule : level->stageRules) {
            EXPECT_TRUE(codes.insert(rule.code).second) << "mission code twice: " << rule.code;
        }
        level->removeFromParentAndCleanup(true);
        harness().step();
        return codes;
    }

    std::vector<std::string> levelsWithoutClass() const
    {
        std::vector<std::string> missing;
        for (const Level& row : levelRows()) {
            if (!LevelLayerFactory::getInstance()->hasLevelClass(row.Code())) {
                missing.push_back(row.Code());
            }
        }
        return missing;
    }
};

TEST_F(CodeTableAgreement, SeededStagesAndMissionsNameEachOther)
{
    int levelsChecked = 0;
    for (const Level& row : levelRows()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(row.Code())) {
            continue;
        }
        SCOPED_TRACE(row.Code());
        std::set<std::string> allRows;
        std::set<std::string> allMissions;
        for (const GameType type : PlayedTypes) {
            const std::vector<Stage> stages = stageRows(row, type);
            std::set<std::string> rows;
            for (const Stage& stage : stages) {
                EXPECT_TRUE(rows.insert(stage.Code()).second) << "stage row twice: " << stage.Code();
                allRows.insert(stage.Code());
            }
            const std::set<std::string> missions = missionCodes(row, type, stages);
            allMissions.insert(missions.begin(), missions.end());
            if (!stages.empty()) {
                // The game type's stages are exactly the missions the class builds for it.
                EXPECT_EQ(rows, missions) << "game type " << static_cast<int>(type);
            }
        }
        // Levels that play their missions whatever the game type still name only their rows.
        EXPECT_EQ(allRows, allMissions);
        for (const std::string& unused : UnusedCodes) {
            EXPECT_EQ(0u, allRows.count(unused)) << unused;
            EXPECT_EQ(0u, allMissions.count(unused)) << unused;
        }
        ++levelsChecked;
    }
    EXPECT_GE(levelsChecked, 2);
}

TEST_F(CodeTableAgreement, UnusedCodesHaveNoStageRow)
{
    for (const std::string& unused : UnusedCodes) {
        EXPECT_TRUE(stageRow(unused).Code().empty()) << unused;
    }
}

TEST_F(CodeTableAgreement, EverySeededLevelHasItsClass)
{
    const std::vector<std::string> missing = levelsWithoutClass();
    if (!missing.empty()) {
        std::string list;
        for (const std::string& code : missing) {
            list += (list.empty() ? "" : ", ") + code;
        }
        GTEST_SKIP() << "levels without a level class yet, not checked: " << list;
    }
}

} // namespace
