// The frame every level class shares: creation, the init steps, the shared contact hooks,
// the empty mission and the light that follows the car.
#include "tests/levels/LevelTestBed.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"
#include "game/objects/LightEffect.h"
#include "game/overlays/CheckPointLayer.h"
#include "codes/BaseballPitchLevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/MissionSetUp.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Fields not set here keep the defaults of LevelFrameSettings. The laps argument may also be
// KeepBaseLaps, which leaves the base layer's own count in force, as
// InitFollowsTheCarAndSetsTheLaps checks.
LevelFrameSettings litSettings(LevelFrameSettings::Light light, int laps)
{
    LevelFrameSettings settings;
    settings.light = light;
    // The two light tests read this height back as the z of getLightPos().
    settings.lightZ = 300.0f;
    settings.lapsRequired = laps;
    return settings;
}

// A level with a light of its own and two missions: the finish line and the mascot chase.
template <LevelFrameSettings::Light LightKind, int Laps>
class HookLevel : public FramedLevelLayer, public BaseballPitchLevelCodes {
public:
    // createFramedLevel is handed the world, the size and the rows but no settings, so the
    // settings have to be part of the type. That is why the light kind and the laps are template
    // arguments.
    HookLevel()
        : FramedLevelLayer(litSettings(LightKind, Laps))
    {
    }

    using FramedLevelLayer::ensureLevelLight;

protected:
    // Registers the missions for time trial, the game type that build() asks for. A mission is
    // found by the stage's code, so play() must be given one of these two codes to get gates.
    void createTimeTrialStageRules() override
    {
        using Mission = MissionRow<HookLevel>;
        // The first text is marked for its "%d" to be filled from the pass requirement, while the
        // second is a literal whose "%d" stays visible. Read in the order of MissionFlags, "1011"
        // lets the car hit obstacles and touch the boundary but not hit people.
        static const Mission missions[] = {
            {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", withPassRequirement("Within %d seconds"), 0, "1111",
                PassTest::WithinLimit, ContactHook::FinishLine, &HookLevel::gates},
            {TimeTrialStage8Code, "Mission 8 - Catch the mascot", literalText("Catch him within %d seconds"), 1,
                "1011", PassTest::WithinLimit, ContactHook::Mascot, &HookLevel::gates},
        };
        addMissions(missions);
    }

private:
    // The order of the two gates matters: the tests take checkPoints.at(0) as the halfway gate and
    // checkPoints.at(1) as the finish.
    void gates(MissionSetUp& steps)
    {
        addCheckPointToBackground("start", 0, halfwayCategoryBitmask, 1.0f, {100.0f, 100.0f}, 0.0f);
        addCheckPointToBackground("finish", 0, finishCategoryBitmask, 1.0f, {300.0f, 100.0f}, 0.0f);
        // The car starts away from the centres of both gates, so the test with real physics has to
        // move it onto the finish itself.
        steps.carStart({50.0f, 60.0f}, 0.0f);
    }
};

using LitLevel = HookLevel<LevelFrameSettings::Light::CreateAndMove, 1>;
using MoveOnlyLevel = HookLevel<LevelFrameSettings::Light::MoveOnly, LevelFrameSettings::KeepBaseLaps>;

class FrameTest : public LevelTestBed {
protected:
    // Returns null, with nothing added to the scene, when the level's init fails. The callbacks
    // are attached after creation, so lapReports and collisions hold what happens from then on,
    // not what happens during init.
    template <class T>
    T* build(const CarInfo& car)
    {
        T* level = createFramedLevel<T>(scene()->getPhysicsWorld(), engine::Color4B(0, 0, 0, 255),
            engine::Director::getInstance()->getVisibleSize(), GameType::TimeTrial, levelRow("BASEBALL1"), car);
        if (level != nullptr) {
            addLevel(level);
            level->setTimeTrialCallback([this](int done, int required) { lapReports.emplace_back(done, required); });
            level->setCarHittingSomethingCallback(
                [this](const GameType&, const CollisionInfo& info) { collisions.push_back(info); });
        }
        return level;
    }

    // Builds the stage by hand instead of reading a seeded row, so that a test can also pass a
    // code no mission has. The requirement is 30 for whichever code is played.
    void play(LevelLayer& level, const char* code)
    {
        Stage stage;
        stage.SetId(1);
        stage.SetCode(code);
        stage.SetPassRequirement(30);
        playStage(level, stage);
    }

    // A person's body as the mascot carries it.
    engine::PhysicsShape* mascot(LevelLayer& level)
    {
        engine::Node* person = engine::Node::create();
        person->setTag(LevelLayer::PersonTag);
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10.0f);
        body->setTag(69);
        person->setPhysicsBody(body);
        level.background->addChild(person);
        // A contact is made from two shapes, so the caller gets the shape; the tags on the person
        // and its body are set before that.
        return body->getFirstShape();
    }

    // Each pair is (laps done, laps required) as the level reported it; an empty list means no lap
    // was counted.
    std::vector<std::pair<int, int>> lapReports;
    std::vector<CollisionInfo> collisions;
};

TEST_F(FrameTest, ALevelWhoseInitFailsIsNotMade)
{
    // The rest of the row stays valid, so the unknown code alone is what makes the init fail.
    CarInfo noCar = carRow();
    noCar.SetCode("NO-SUCH-CAR");
    EXPECT_EQ(nullptr, build<LitLevel>(noCar));
}

TEST_F(FrameTest, InitFollowsTheCarAndSetsTheLaps)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(CameraMovement::FollowCar, level->cameraMovement);
    EXPECT_EQ(1, level->lapsRequired);
    MoveOnlyLevel* keeps = build<MoveOnlyLevel>(carRow());
    ASSERT_NE(nullptr, keeps);
    // KeepBaseLaps leaves the base layer's 3 laps, where LitLevel's setting of 1 replaces them.
    EXPECT_EQ(3, keeps->lapsRequired);
}

TEST_F(FrameTest, TheFinishLineHookCountsOnlyTheFinishGateAndLetsTheRulesGoOn)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    play(*level, LitLevel::TimeTrialStage1Code);
    // The car comes first here and second in the next touch, so the hook has to find the gate on
    // either side of the contact. The halfway gate must leave the lap count alone.
    touch(*level, carShape(*level), gateShape(level->checkPoints.at(0)));
    EXPECT_TRUE(lapReports.empty());
    touch(*level, gateShape(level->checkPoints.at(1)), carShape(*level));
    ASSERT_EQ(1u, lapReports.size());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(FrameTest, ThePhysicsWorldsContactsReachTheLevelsRules)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    play(*level, LitLevel::TimeTrialStage1Code);
    // This test does not go through touch(), which would set the state, so it sets Playing itself
    // before the physics runs.
    level->setCurrentGameState(QuindleStudios::Vellum2d::Client::Model::GameState::Playing);
    // Puts the car right on the finish gate, then lets five frames pass for the physics to find
    // the overlap. At least one report is required and the first is checked; how many follow is
    // left open.
    level->car->setPosition(level->checkPoints.at(1)->getPosition());
    harness().stepFrames(5);
    ASSERT_FALSE(lapReports.empty());
    EXPECT_EQ(std::make_pair(1, 1), lapReports[0]);
}

TEST_F(FrameTest, TheMascotCrossesTheFinishAndIsAHitThatEndsTheStage)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    play(*level, LitLevel::TimeTrialStage8Code);
    EXPECT_EQ("Catch him within %d seconds", level->getStageRuleByCode(LitLevel::TimeTrialStage8Code).description);
    // One contact has to do two things: count the lap, as the finish gate would, and report a
    // person hit worth 100 points that ends the game. The true result means the physics still
    // solves the contact.
    EXPECT_TRUE(touch(*level, carShape(*level), mascot(*level)));
    ASSERT_EQ(1u, lapReports.size());
    ASSERT_EQ(1u, collisions.size());
    EXPECT_EQ(CarCollisionType::PersonHit, collisions[0].type);
    EXPECT_DOUBLE_EQ(100.0, collisions[0].points);
    EXPECT_TRUE(collisions[0].endsGame);
}

TEST_F(FrameTest, UnderTheShieldTheMascotHitDoesNotEndTheStage)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    play(*level, LitLevel::TimeTrialStage8Code);
    // Set after play(), so that the reset in there cannot undo it. The hit is still reported; what
    // changes is endsGame.
    level->shieldActive = true;
    touch(*level, carShape(*level), mascot(*level));
    ASSERT_EQ(1u, collisions.size());
    EXPECT_FALSE(collisions[0].endsGame);
}

TEST_F(FrameTest, AStageWithoutAMissionSkipsThePopupAndFails)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    int dismissed = 0;
    // Must be set before the statement is shown: with no mission to show, the level calls it at
    // once in place of a popup, so whoever waits for the dismissal is not left waiting.
    level->setMissionStatementDismissedCallback([&dismissed] { ++dismissed; });
    play(*level, "NO_SUCH_STAGE");
    level->showMissionStatementToPlayer();
    EXPECT_EQ(1, dismissed);
    EXPECT_TRUE(level->checkPoints.empty());
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(LevelLayer::GamePlay()));
}

TEST_F(FrameTest, TheLightFollowsTheCarAtTheLevelsHeight)
{
    LitLevel* level = build<LitLevel>(carRow());
    ASSERT_NE(nullptr, level);
    play(*level, LitLevel::TimeTrialStage1Code);
    EXPECT_EQ(nullptr, level->getLevelLight()); // the first set-up runs before the first frame
    harness().step();
    ASSERT_NE(nullptr, level->getLevelLight());
    // The car's position is in the background's coordinates and the light's in world space.
    // Converting after the step takes in any move of the background during that frame.
    const engine::Vec2 car = level->background->convertToWorldSpace(level->car->getPosition());
    EXPECT_FLOAT_EQ(car.x, level->getLevelLight()->getLightPos().x);
    EXPECT_FLOAT_EQ(car.y, level->getLevelLight()->getLightPos().y);
    EXPECT_FLOAT_EQ(300.0f, level->getLevelLight()->getLightPos().z);
}

TEST_F(FrameTest, AMoveOnlyLightWaitsForTheLevelToMakeIt)
{
    MoveOnlyLevel* level = build<MoveOnlyLevel>(carRow());
    ASSERT_NE(nullptr, level);
    // A step with no light must leave it null: this kind of level moves a light but does not
    // create one. After ensureLevelLight() the next step has a light to work on.
    harness().step();
    EXPECT_EQ(nullptr, level->getLevelLight());
    level->ensureLevelLight();
    harness().step();
    ASSERT_NE(nullptr, level->getLevelLight());
    EXPECT_FLOAT_EQ(300.0f, level->getLevelLight()->getLightPos().z);
}

} // namespace
