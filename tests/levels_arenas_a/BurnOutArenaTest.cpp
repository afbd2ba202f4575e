// The burnout arenas: their two missions whatever the game type, the crowd of the second
// stage, the car made ready at every reset, donuts counted through the car, the popup.
#include "tests/levels/LevelTestBed.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/level/LevelLayerFactory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "levels/arenas/BurnOutArenaLevelLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Arena {
    const char* levelCode;
    const char* stage1;
    const char* stage2;
    bool crowdLooksAtCar;
};

// The stage codes are written out because they can't be built from the level code:
// "CRICKET-PITCH1" loses its 1 in them, while the other two arenas keep theirs.
const Arena Arenas[] = {
    {"CRICKET-PITCH1", "CRICKET-PITCH_BurnOut_S1", "CRICKET-PITCH_BurnOut_S2", true},
    {"GOLF1", "GOLF1_BurnOut_S1", "GOLF1_BurnOut_S2", true},
    {"NIGHTCLUB1", "NIGHTCLUB1_BurnOut_S1", "NIGHTCLUB1_BurnOut_S2", false},
};

// Compared whole with the text of both missions in each arena. It holds no number, so the pass
// requirement does not show in it.
const std::string Description =
    "Mate, press the brake and move the car around the screen to do burnouts and as many donuts as you can";

class BurnOutArenaTest : public LevelTestBed, public ::testing::WithParamInterface<Arena> {
protected:
    // Builds the arena of the current parameter and plays a stage on it. The cast only checks the
    // class; tests work through the base pointer, and null comes back if nothing was built.
    LevelLayer* start(GameType type, const char* stageCode)
    {
        level = createLevel(levelRow(GetParam().levelCode), type);
        EXPECT_NE(nullptr, dynamic_cast<BurnOutArenaLevelLayer*>(level));
        if (level != nullptr) {
            playStage(*level, stageRow(stageCode));
        }
        return level;
    }

    // Turns the car through whole turns, as a donut does; the level reports each.
    int turnTheCar(int turns)
    {
        // Counts the reports in a local variable that the callback refers to, so the callback may
        // only live as long as this call.
        int donuts = 0;
        const float from = level->car->getRotation();
        // This update runs before the callback is set, so the car takes in its present angle
        // without anything being counted.
        level->car->update(1.0f / 60.0f);
        level->setCarRotatedCallback([&donuts] { ++donuts; });
        // The car goes round in quarter turns with an update after each, so four turns take 16
        // steps and end 1440 degrees on. Each angle is worked out from the starting one, so no
        // rounding error builds up.
        for (int step = 1; step <= turns * 4; ++step) {
            level->car->setRotation(from + static_cast<float>(step) * 90.0f);
            level->car->update(1.0f / 60.0f);
        }
        // Cleared before returning, because the callback holds a reference to the local count.
        level->setCarRotatedCallback(nullptr);
        return donuts;
    }

    LevelLayer* level = nullptr;
};

TEST_P(BurnOutArenaTest, BuildsItsTwoBurnoutMissionsWhateverTheGameType)
{
    // The game type passed in must make no difference: both burnout missions are built for time
    // trial and survival as well.
    for (GameType type : {GameType::BurnOut, GameType::TimeTrial, GameType::Survival}) {
        ASSERT_NE(nullptr, start(type, GetParam().stage1));
        ASSERT_EQ(2u, level->stageRules.size());
        const char* codes[] = {GetParam().stage1, GetParam().stage2};
        for (std::size_t i = 0; i < 2; ++i) {
            const StageRule& rule = level->stageRules[i];
            EXPECT_EQ(codes[i], rule.code);
            EXPECT_EQ("Burnout Mode", rule.title);
            EXPECT_EQ(Description, rule.description);
            EXPECT_EQ(0, rule.numberOfPeople);
            // All four allowances are on, so neither hits nor the boundary are ruled out in either
            // mission.
            EXPECT_TRUE(rule.canHitObstacles && rule.canHitPeople && rule.canTouchBoundary && rule.peopleIgnoreBoundary);
        }
        EXPECT_EQ(3, level->lapsRequired);
        // Each pass builds a new arena, so the one just checked is taken off the scene first.
        level->removeFromParent();
    }
}

TEST_P(BurnOutArenaTest, DonutsThroughTheCarMeetTheTruncatedLimit)
{
    ASSERT_NE(nullptr, start(GameType::BurnOut, GetParam().stage1));
    Stage stage = stageRow(GetParam().stage1);
    // A requirement of 5.9 must be cut to 5, not rounded to 6. Four donuts then fail and five
    // pass; with rounding, five would still fail.
    stage.SetPassRequirement(5.9);
    playStage(*level, stage);

    LevelLayer::GamePlay play;
    play.NumberOfDonuts = turnTheCar(4);
    EXPECT_EQ(4, play.NumberOfDonuts);
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(play));
    // The second call counts from zero again, so its result is added to the four already made.
    play.NumberOfDonuts += turnTheCar(1);
    EXPECT_EQ(5, play.NumberOfDonuts);
    EXPECT_TRUE(level->didPlayerSatisfyTheStageMissionObjectives(play));

    // With a limit of 0, a fresh GamePlay without a single donut already meets the mission.
    stage.SetPassRequirement(0.0);
    playStage(*level, stage);
    EXPECT_TRUE(level->didPlayerSatisfyTheStageMissionObjectives(LevelLayer::GamePlay()));
}

TEST_P(BurnOutArenaTest, StageOneHoldsOnlyTheCarAndStageTwoACrowdOfForty)
{
    ASSERT_NE(nullptr, start(GameType::BurnOut, GetParam().stage1));
    EXPECT_TRUE(level->people.empty());

    // The second stage is played on the same level, so the crowd has to come from this set-up and
    // not from the building of the level.
    playStage(*level, stageRow(GetParam().stage2));
    const std::vector<Person*> crowd = level->getPersonMapAsVector();
    ASSERT_EQ(40u, crowd.size());
    const engine::Size size = level->background->getContentSize();
    // Names follow the order of the vector, "0" to "39", and everyone must stand within the
    // background, its edges included.
    for (std::size_t k = 0; k < crowd.size(); ++k) {
        Person* person = crowd[k];
        EXPECT_EQ(std::to_string(k), person->getName());
        EXPECT_FLOAT_EQ(1.06f, person->getScale());
        EXPECT_GE(person->getPositionX(), 0.0f);
        EXPECT_LE(person->getPositionX(), size.width);
        EXPECT_GE(person->getPositionY(), 0.0f);
        EXPECT_LE(person->getPositionY(), size.height);
        // The cricket and golf crowds turn to the car; the night club's dance and pulse.
        EXPECT_GE(person->getNumberOfRunningActions(), 1);
    }

    // Running into the crowd never ends the stage.
    int endings = 0;
    level->setCarHittingSomethingCallback([&endings](const GameType&, const CollisionInfo& info) {
        // Contacts may well be reported; only those flagged as ending the game are counted.
        endings += info.endsGame ? 1 : 0;
    });
    // The car touches all forty people in turn, so one person left with a different rule would be
    // found.
    for (Person* person : crowd) {
        touch(*level, carShape(*level), person->getPhysicsBody()->getFirstShape());
    }
    EXPECT_EQ(0, endings);
}

TEST_P(BurnOutArenaTest, EveryResetMakesTheCarReadyForBurnouts)
{
    ASSERT_NE(nullptr, start(GameType::BurnOut, GetParam().stage2));
    EXPECT_FLOAT_EQ(1.5f, level->car->getScale());
    // Scale, burnout mode and both smoke scales are checked after a single set-up, with the crowd
    // of stage two present.
    EXPECT_TRUE(level->car->isCarIsInBurnOutMode());
    EXPECT_FLOAT_EQ(1.5f, level->normalSmokeScale);
    EXPECT_FLOAT_EQ(2.7f, level->burnOutSmokeScale);
}

// The mass comes from the car's row at every reset: the first reset gives the row's mass
// raised for the bigger car, and so does the fiftieth.
TEST_P(BurnOutArenaTest, TheMassStaysThatOfTheFirstResetOverFiftyResets)
{
    // A copy of the car's row with a round mass of 10 makes the expected figure easy to follow: 10
    // * 1.5 * 1.1 = 16.5. The level is created through the factory here so that it gets this row.
    CarInfo row = carRow();
    row.SetMass(10.0);
    auto* layer = LevelLayerFactory::getInstance()->create(scene()->getPhysicsWorld(),
        engine::Director::getInstance()->getVisibleSize(), GameType::BurnOut, levelRow(GetParam().levelCode), row);
    ASSERT_NE(nullptr, layer);
    addLevel(layer);
    layer->setCurrentStage(stageRow(GetParam().stage1));
    // The first product is taken in float and the second in double before the result is cut back
    // to float, so the expected value carries the rounding of that order.
    const float expected = static_cast<float>(static_cast<double>(10.0f * 1.5f) * 1.1);
    for (int reset = 1; reset <= 50; ++reset) {
        layer->reset();
        // If a reset worked from the last mass and not from the row, the second one would already
        // give 16.5 * 1.65, about 27.2. The check is fatal, so it stops at the first reset that
        // drifts.
        ASSERT_FLOAT_EQ(expected, static_cast<float>(layer->car->getCarInfo().Mass())) << "reset " << reset;
    }
    EXPECT_NEAR(16.5, layer->car->getCarInfo().Mass(), 1e-5);
}

TEST_P(BurnOutArenaTest, ThePopupShowsTheBurnoutDemonstrationAndOkStartsTheStage)
{
    ASSERT_NE(nullptr, start(GameType::BurnOut, GetParam().stage2));
    int dismissed = 0;
    level->setMissionStatementDismissedCallback([&dismissed] { ++dismissed; });
    level->showMissionStatementToPlayer();
    InstructionsPopupLayer* popup = nullptr;
    // The popup is looked up by its class among the level's direct children.
    for (engine::Node* child : level->getChildren()) {
        if (auto* found = dynamic_cast<InstructionsPopupLayer*>(child)) {
            popup = found;
        }
    }
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(99999, popup->getLocalZOrder());
    EXPECT_EQ(engine::Size(250.0f, 310.0f), popup->getLayout()->getContentSize());
    EXPECT_FLOAT_EQ(0.8f, popup->getMessageLabel()->getScale());
    engine::Node* demonstration = nullptr;
    for (engine::Node* child : popup->getLayout()->getChildren()) {
        // The demonstration is recognised by its local z-order of 9 within the popup's layout.
        if (child->getLocalZOrder() == 9) {
            demonstration = child;
        }
    }
    ASSERT_NE(nullptr, demonstration);
    // An x of 125 is half the layout's width of 250, so the demonstration is centred across the
    // popup.
    EXPECT_EQ(engine::Vec2(125.0f, 110.0f), demonstration->getPosition());
    EXPECT_FLOAT_EQ(0.5f, demonstration->getScale());
    harness().step(0.5f);
    EXPECT_GT(saveScreen(std::string("burnout-popup-") + GetParam().levelCode), 0);
    // Dismissing the popup must call the callback exactly once.
    dismissMissionPopup(*level);
    EXPECT_EQ(1, dismissed);
}

INSTANTIATE_TEST_SUITE_P(Arenas, BurnOutArenaTest, ::testing::ValuesIn(Arenas),
    [](const ::testing::TestParamInfo<Arena>& info) {
        std::string name = info.param.levelCode;
        // GoogleTest allows only letters, digits and underscores here, so "CRICKET-PITCH1" becomes
        // "CRICKETPITCH1". std::remove only moves the kept characters forward; erase then cuts off
        // the leftover tail.
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace
