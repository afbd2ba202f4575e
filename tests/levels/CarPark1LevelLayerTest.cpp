// The teaching car park: its course, its walkers and guards, its popups.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "levels/carparks/CarPark1LevelLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Plays stages of the first car park and checks what they put on the level, how gates report laps,
// how mission texts are filled in and which popup a mission shows. Most tests go through start,
// which creates the level, hooks up the lap callback and plays a stage; they then read the level's
// people and gates directly or simulate contacts with touch. Lap reports gather in lapReports in
// the order they arrive. CarPark1Popup reuses the fixture for a small table of popup cases.
class CarPark1Test : public LevelTestBed {
protected:
    // The callback is set before playStage, so a report made while the stage is being built would
    // be caught too. The assertion fails both when no level is created and when the level is of
    // another class.
    void start(GameType type, const std::string& stageCode)
    {
        level = dynamic_cast<CarPark1LevelLayer*>(createLevel(levelRow("CARPARK1"), type));
        ASSERT_NE(nullptr, level);
        level->setTimeTrialCallback([this](int done, int required) { lapReports.emplace_back(done, required); });
        playStage(*level, stageRow(stageCode));
    }

    // Looks at the level's direct children only and returns the first instructions popup, or null
    // when there is none.
    InstructionsPopupLayer* popup() const
    {
        for (engine::Node* child : level->getChildren()) {
            if (auto* found = dynamic_cast<InstructionsPopupLayer*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Null until start or a test assigns it; popup reads it without a check, so it may be called
    // only after that.
    CarPark1LevelLayer* level = nullptr;
    std::vector<std::pair<int, int>> lapReports;
};

TEST_F(CarPark1Test, TheFactoryFindsTheLevelInAnyCase)
{
    Level row = levelRow("CARPARK1");
    // The level is found although the code's case differs from the row's. Stage codes are
    // stricter: AStageWithoutAMissionFindsNone shows that a lower-case stage code finds no
    // mission.
    row.SetCode("carpark1");
    EXPECT_NE(nullptr, dynamic_cast<CarPark1LevelLayer*>(createLevel(row, GameType::TimeTrial)));
}

TEST_F(CarPark1Test, TheGatesStandSixtyInFromTheEdgesAndTheFinishEndsTheTrial)
{
    start(GameType::TimeTrial, "CARPARK1_TimeTrial_S1");
    const engine::Size size = level->getSizeOfLevel();
    EXPECT_EQ(engine::Vec2(60.0f, size.height / 2.0f), level->checkPoints.at(0)->getPosition());
    EXPECT_EQ(engine::Vec2(size.width - 60.0f, size.height / 2.0f), level->checkPoints.at(1)->getPosition());
    // The gate is a child with a scale of its own, so its drawn height follows from both factors
    // multiplied. The check fixes the product at 2, not how it is split between them.
    EXPECT_FLOAT_EQ(2.0f, level->checkPoints.at(1)->getGate()->getScaleY() * level->checkPoints.at(1)->getScaleY());

    // Touching the start gate must not report a lap. The finish then gives exactly one report, (1,
    // 1): one lap done of one required.
    touch(*level, carShape(*level), gateShape(level->checkPoints.at(0)));
    EXPECT_TRUE(lapReports.empty());
    touch(*level, carShape(*level), gateShape(level->checkPoints.at(1)));
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(CarPark1Test, TheWalkersCrossTheCourseInFiveColumnsTheLastAtTheRightEdge)
{
    start(GameType::TimeTrial, "CARPARK1_TimeTrial_S7");
    const std::vector<Person*> walkers = level->getPersonMapAsVector();
    ASSERT_EQ(5u, walkers.size());
    const float w = level->getSizeOfLevel().width;
    for (std::size_t c = 0; c < walkers.size(); ++c) {
        // Column c stands at (c + 1) fifths of the width. On a level 500 wide that gives 100, 200,
        // 300, 400 and 500, so the last walker is on the right edge itself.
        EXPECT_FLOAT_EQ(w / 5.0f * static_cast<float>(c + 1), walkers[c]->getPositionX());
        EXPECT_FLOAT_EQ(0.6f, walkers[c]->getScale());
        EXPECT_FLOAT_EQ(180.0f, walkers[c]->getRotation());
    }
    EXPECT_FLOAT_EQ(w, walkers.back()->getPositionX());
}

TEST_F(CarPark1Test, TheGuardsStandReadyOnTheLevel)
{
    start(GameType::Survival, "CARPARK1_Survival_S6");
    harness().stepSeconds(1.0f);
    EXPECT_GT(saveScreen("levels_carpark1_survival6"), 10000);
}

TEST_F(CarPark1Test, SurvivalOnePlacesFifteenGuardsInThreeColumns)
{
    start(GameType::Survival, "CARPARK1_Survival_S1");
    const std::vector<Person*> guards = level->getPersonMapAsVector();
    ASSERT_EQ(15u, guards.size());
    // The mission's numberOfPeople is 5 although 15 guards stand on the level, so the two numbers
    // must not be taken for one another.
    EXPECT_EQ(5, level->getStageRuleByCode("CARPARK1_Survival_S1").numberOfPeople);
    const float cx = guards[0]->getPositionX();
    for (std::size_t k = 0; k < 15; ++k) {
        // k / 5 is an integer division that yields the column: guards 0 to 4 stand at cx, guard 7
        // at cx + 50 and guard 14 at cx + 100. This needs the vector to list the guards column by
        // column.
        EXPECT_FLOAT_EQ(cx + 50.0f * static_cast<float>(k / 5), guards[k]->getPositionX()) << k;
        EXPECT_FLOAT_EQ(270.0f, guards[k]->getRotation());
    }
}

TEST_F(CarPark1Test, SurvivalFiveSplitsItsGuardsTwelveAndThirteen)
{
    start(GameType::Survival, "CARPARK1_Survival_S5");
    const std::vector<Person*> guards = level->getPersonMapAsVector();
    ASSERT_EQ(25u, guards.size());
    const float left = guards[0]->getPositionX();
    // Indexes 0 to 11 form the left column of 12 and 12 to 24 the right column of 13, 30 further
    // on. Checking 11 and 12 pins the border between them.
    EXPECT_FLOAT_EQ(left, guards[11]->getPositionX());
    EXPECT_FLOAT_EQ(left + 30.0f, guards[12]->getPositionX());
    EXPECT_FLOAT_EQ(left + 30.0f, guards[24]->getPositionX());
}

TEST_F(CarPark1Test, AStageWithoutAMissionFindsNone)
{
    level = dynamic_cast<CarPark1LevelLayer*>(createLevel(levelRow("CARPARK1"), GameType::TimeTrial));
    ASSERT_NE(nullptr, level);
    // The stage is made by hand because start takes its stage from the seeded rows, and this code
    // has no row there.
    Stage stage;
    stage.SetCode(CarPark1LevelLayer::TimeTrialStage8Code);
    playStage(*level, stage);
    // An unknown code yields a rule whose own code is empty, so callers can recognise a miss by
    // that. Playing such a stage leaves the level without gates.
    EXPECT_TRUE(level->getStageRuleByCode(stage.Code()).code.empty());
    EXPECT_TRUE(level->checkPoints.empty());

    Stage wrongCase = stageRow("CARPARK1_TimeTrial_S1");
    wrongCase.SetCode("carpark1_timetrial_s1");
    playStage(*level, wrongCase);
    EXPECT_TRUE(level->getStageRuleByCode(wrongCase.Code()).code.empty());
}

TEST_F(CarPark1Test, ThePlayedAgainStageFillsItsNewRequirement)
{
    level = dynamic_cast<CarPark1LevelLayer*>(createLevel(levelRow("CARPARK1"), GameType::Demolition));
    ASSERT_NE(nullptr, level);
    Stage stage = stageRow("CARPARK1_Demolition_S1");
    // The fraction is cut off, not rounded: 45.9 appears as 45 in the text.
    stage.SetPassRequirement(45.9);
    playStage(*level, stage);
    EXPECT_EQ("Hit everyone within 45 seconds", level->getStageRuleByCode(stage.Code()).description);
    stage.SetPassRequirement(12);
    level->reset(); // a restart keeps the texts of the last build
    EXPECT_EQ("Hit everyone within 45 seconds", level->getStageRuleByCode(stage.Code()).description);
    // Only playing the stage again fills in the requirement anew, so 12 shows up here and not
    // after the reset above.
    playStage(*level, stage);
    EXPECT_EQ("Hit everyone within 12 seconds", level->getStageRuleByCode(stage.Code()).description);
}

// One popup to check. In the table below, a mission with a demonstration has a layout 310 high and
// one without it 270, so the demonstration goes with 40 more.
struct PopupCase {
    const char* stage;
    GameType type;
    bool demonstration;
    float height;
};

class CarPark1Popup : public CarPark1Test, public testing::WithParamInterface<PopupCase> {
};

TEST_P(CarPark1Popup, ShowsTheDemonstrationItsMissionHas)
{
    const PopupCase& c = GetParam();
    start(c.type, c.stage);
    level->showMissionStatementToPlayer();
    InstructionsPopupLayer* shown = popup();
    ASSERT_NE(nullptr, shown);
    EXPECT_FLOAT_EQ(c.height, shown->getLayout()->getContentSize().height);
    EXPECT_EQ(c.demonstration, level->demonstrationFor(c.stage).shown());
    harness().stepSeconds(1.0f);
    EXPECT_GT(saveScreen(std::string("levels_popup_") + c.stage), 1000);
}

// The stage code becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there and wants each name once, so a stage can be listed a single time.
INSTANTIATE_TEST_SUITE_P(TeachingPopups, CarPark1Popup,
    testing::Values(PopupCase{"CARPARK1_TimeTrial_S1", GameType::TimeTrial, true, 310.0f},
        PopupCase{"CARPARK1_TimeTrial_S7", GameType::TimeTrial, false, 270.0f},
        PopupCase{"CARPARK1_Survival_S2", GameType::Survival, true, 310.0f},
        PopupCase{"CARPARK1_Demolition_S4", GameType::Demolition, false, 270.0f}),
    [](const testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.stage); });

} // namespace
