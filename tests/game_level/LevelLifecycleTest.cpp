/*
 * Checks a level from its creation to its reset, along with the rules that hold in between:
 * camera, car heading, mission lookup, leaving the level, outlines, night mode and being covered
 * by another scene. Camera and heading run as tables, one test per row; the others are single
 * tests on the shared LevelTest fixture. Levels come from addLevel, whose callbacks record
 * collisions and dismissed missions in the fixture, and the tests compare those records with the
 * level's own fields.
 */
#include "LevelTestSupport.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include "engine/scene/Sprite.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/overlays/HealthLayer.h"

using namespace engine;

namespace {

// One row of the camera table: the size of the level, the kind of movement, the path of the car
// and where the background should end up. The camera works by shifting the background the opposite
// way, so expected values are zero or negative unless a narrow level is centred.
struct CameraCase {
    const char* name;
    int width;
    int height;
    CameraMovement movement;
    // The order matters for the dead zone, where the result depends on where the car was in
    // earlier updates.
    std::vector<Vec2> carPositions; // one camera update after each
    Vec2 expectedBackground;
};

class CameraTest : public LevelTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraTest, TheBackgroundEndsWhereTheCameraRulesPutIt)
{
    const CameraCase& row = GetParam();
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode, row.width, row.height);
    ASSERT_NE(level, nullptr);
    level->setCameraMovementType(row.movement);
    for (const Vec2& position : row.carPositions) {
        level->car->setPosition(position);
        // Called directly after each position, so the camera sees exactly the path in the row and
        // no extra frames.
        level->updatePositionOfCamera(1.0f / 60.0f);
    }
    // Following puts the car mid-window: a car at x 480 gives 240 - 480 = -240. The result is held
    // between 480 - 960 = -480 and 0, so no edge of the level comes into view. A level 400 wide is
    // centred instead, at (480 - 400) / 2 = 40. In the last dead zone row plain following would
    // give 240 - 600 = -360; the expected -310 is 50 short of that.
    EXPECT_FLOAT_EQ(level->background->getPositionX(), row.expectedBackground.x);
    EXPECT_FLOAT_EQ(level->background->getPositionY(), row.expectedBackground.y);
}

// The window is 480 x 320.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraTest,
    ::testing::Values(
        CameraCase{"LargerNearTheOrigin", 960, 640, CameraMovement::FollowCar, {Vec2(100, 100)}, Vec2(0, 0)},
        CameraCase{"LargerInTheMiddle", 960, 640, CameraMovement::FollowCar, {Vec2(480, 320)}, Vec2(-240, -160)},
        CameraCase{"LargerClampedAtTheFarCorner", 960, 640, CameraMovement::FollowCar, {Vec2(900, 600)},
                   Vec2(-480, -320)},
        CameraCase{"NarrowerIsCentredAcross", 400, 640, CameraMovement::FollowCar, {Vec2(200, 400)}, Vec2(40, -240)},
        CameraCase{"SmallerInBothNeverMoves", 300, 200, CameraMovement::FollowCar, {Vec2(10, 10), Vec2(290, 190)},
                   Vec2(0, 0)},
        CameraCase{"StaticNeverMoves", 960, 640, CameraMovement::Static, {Vec2(900, 600)}, Vec2(0, 0)},
        CameraCase{"DeadZoneStaysWithinTheDistance", 960, 640, CameraMovement::FollowCarBeyondDistance,
                   {Vec2(480, 320), Vec2(530, 320)}, Vec2(0, 0)},
        CameraCase{"DeadZoneTrailsOnceBeyondIt", 960, 640, CameraMovement::FollowCarBeyondDistance,
                   {Vec2(480, 320), Vec2(530, 320), Vec2(600, 320)}, Vec2(-310, -160)}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTest, ALevelNoLargerThanTheScreenLocksTheCamera)
{
    // Exactly the size of the screen still counts as locked. One more pixel across, with the
    // height unchanged, is enough to free the camera below.
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode, 480, 320);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->cameraLocked);
    LevelLayer* larger = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode, 481, 320);
    ASSERT_NE(larger, nullptr);
    EXPECT_FALSE(larger->cameraLocked);
}

// One row of the heading table: a rotation of the car and the side it should count as facing.
struct DirectionCase {
    float carRotation; // clockwise degrees; 0 points up
    DirectionCarIsFacing expected;
};

class DirectionTest : public LevelTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DirectionTest, TheHeadingIsRoundedToASideWithinTheTolerance)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    level->car->setRotation(GetParam().carRotation);
    // With a tolerance of 30, rotation 29 is heading 61, which is 29 from up and counts; rotation
    // 31 is heading 59 and does not. Right has to match at both ends of the circle: rotation 61 is
    // heading 29, close to 0, while rotation 119 is heading -29 + 360 = 331, close to 360.
    // Rotation -59 is heading 149, 31 away from left, so it is Other.
    EXPECT_EQ(level->getDirectionCarIsFacing(30.0f), GetParam().expected);
}

// Heading (counter-clockwise from +x) = 90 - rotation; a heading of 0 or less counts 360 more.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectionTest,
    ::testing::Values(DirectionCase{0.0f, DirectionCarIsFacing::Up}, DirectionCase{29.0f, DirectionCarIsFacing::Up},
                      DirectionCase{-29.0f, DirectionCarIsFacing::Up},
                      DirectionCase{31.0f, DirectionCarIsFacing::Other},
                      DirectionCase{45.0f, DirectionCarIsFacing::Other},
                      DirectionCase{61.0f, DirectionCarIsFacing::Right},
                      DirectionCase{90.0f, DirectionCarIsFacing::Right},
                      DirectionCase{119.0f, DirectionCarIsFacing::Right},
                      DirectionCase{121.0f, DirectionCarIsFacing::Other},
                      DirectionCase{180.0f, DirectionCarIsFacing::Down},
                      DirectionCase{225.0f, DirectionCarIsFacing::Other},
                      DirectionCase{270.0f, DirectionCarIsFacing::Left},
                      DirectionCase{-90.0f, DirectionCarIsFacing::Left},
                      DirectionCase{-59.0f, DirectionCarIsFacing::Other}));

TEST_F(LevelTest, BeforeAnyMatchTheMissionIsTheEmptyOne)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    // An unknown code returns an empty rule here because no lookup has succeeded yet on this
    // level. After a successful one the answer would differ, as the next test shows.
    const StageRule rule = level->getStageRuleByCode("NO_SUCH_STAGE");
    EXPECT_EQ(rule.code, "");
    EXPECT_EQ(rule.title, "");
    EXPECT_EQ(rule.description, "");
    EXPECT_EQ(rule.numberOfPeople, 0);
    // The empty mission forbids nothing: the three permissions are on.
    EXPECT_TRUE(rule.canHitObstacles);
    EXPECT_TRUE(rule.canHitPeople);
    EXPECT_TRUE(rule.canTouchBoundary);
    EXPECT_FALSE(rule.peopleIgnoreBoundary);
    // The hooks are read as booleans, and one that was not set reads as false.
    EXPECT_FALSE(rule.passTest);
    EXPECT_FALSE(rule.setUp);
    EXPECT_FALSE(rule.onContact);
}

TEST_F(LevelTest, MissionsAreFoundByTheirExactCodeAndTheLastEqualOneWins)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    // Varies just the code and the title, so a title tells which of several rules was found.
    auto rule = [](const char* code, const char* title) {
        return StageRule(code, title, "", 0, true, true, true, false, {}, {}, {});
    };
    // Replaces the level's own missions. "S_1" appears twice, and "s_1" differs from it in case
    // alone.
    level->stageRules = {rule("S_1", "first"), rule("s_1", "lower case"), rule("S_2", "second"),
                         rule("S_1", "last")};

    EXPECT_EQ(level->getStageRuleByCode("S_1").title, "last");
    // The order of these lookups matters: this one succeeds last before the two failing ones, so
    // its rule is what they return.
    EXPECT_EQ(level->getStageRuleByCode("s_1").title, "lower case");
    // A code without a mission keeps the last one found.
    EXPECT_EQ(level->getStageRuleByCode("S_3").title, "lower case");
    // The trailing blank makes it a different code, since nothing is trimmed before comparing.
    EXPECT_EQ(level->getStageRuleByCode("S_1 ").title, "lower case");
    EXPECT_EQ(level->getStageRuleByCode("S_2").title, "second");
}

TEST_F(LevelTest, SettingTheStageRebuildsTheMissionsWithItsRequirement)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::LapCode);
    ASSERT_NE(level, nullptr);
    // Emptied first, so the mission found below can only have come from setCurrentStage.
    level->stageRules.clear();
    level->setCurrentStage(stageRow(TestLevelLayer::LapCode, 45.0));
    // The stage's pass requirement of 45 is written into the text, which is why the missions must
    // be built again when the stage changes.
    EXPECT_EQ(level->getStageRuleByCode(TestLevelLayer::LapCode).description, "Do 2 laps within 45 seconds");

    QuindleStudios::Vellum2d::Client::Model::GamePlay play;
    play.TimePlayed = 44.0;
    // The same requirement reaches the pass test: 44 seconds is within the 45 and passes, 46 is
    // over and fails.
    EXPECT_TRUE(level->didPlayerSatisfyTheStageMissionObjectives(play));
    play.TimePlayed = 46.0;
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(play));
}

TEST_F(LevelTest, AMissionWithoutPassTestFailsEveryAttempt)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    // The mission of this stage has no pass test, and that counts as a failed attempt, not as one
    // with nothing to satisfy.
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives({}));
}

TEST_F(LevelTest, AnEmptyMissionIsDismissedAtOnceAndAnyOtherShowsItsPopup)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, "NO_SUCH_STAGE");
    ASSERT_NE(level, nullptr);
    // Counted beforehand, so an unchanged number shows that no popup was added.
    const std::size_t children = level->getChildrenCount();
    level->showMissionStatementToPlayer();
    // With nothing to read, the dismissed callback fires straight from the call, so whoever waits
    // for it is not left hanging.
    EXPECT_EQ(missionsDismissed, 1);
    EXPECT_EQ(level->getChildrenCount(), children);

    level->setCurrentStage(stageRow(TestLevelLayer::LapCode));
    level->showMissionStatementToPlayer();
    // Still 1: a mission with text waits for its popup to be dismissed before the callback is
    // raised.
    EXPECT_EQ(missionsDismissed, 1);
    ASSERT_EQ(level->getChildrenCount(), children + 1);
    EXPECT_EQ(level->getChildren().back()->getLocalZOrder(), 99999);
}

TEST_F(LevelTest, TheCarLeavingTheLevelEndsTheStage)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    // The level judges the car by its centre, not by its position. Subtracting this offset puts
    // the centre itself on the wanted point.
    const Vec2 centreOffset = level->car->getPositionOfCarCenter() - level->car->getPosition();

    // The centre is 1 inside the left edge at x 0. The second placing, at -1, is just past it, and
    // a collision is reported.
    level->car->setPosition(Vec2(1.0f, 320.0f) - centreOffset);
    level->update(1.0f / 60.0f);
    EXPECT_TRUE(collisions.empty());

    level->car->setPosition(Vec2(-1.0f, 320.0f) - centreOffset);
    level->update(1.0f / 60.0f);
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].type, CarCollisionType::LeftLevel);
    // Leaving carries no points but does end the game, so the receiver has to look at both fields.
    EXPECT_EQ(collisions[0].points, 0.0);
    EXPECT_TRUE(collisions[0].endsGame);
    // Raised again every frame while the car is out; the race scene counts it once.
    level->update(1.0f / 60.0f);
    EXPECT_EQ(collisions.size(), 2u);
}

TEST_F(LevelTest, ResetClearsTheAttemptKeepsParkedCarsAndRunsTheSetUpLast)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::LapCode);
    ASSERT_NE(level, nullptr);
    level->car->getCarInfo().SetMass(1000.0);
    // From here to the touch, the test leaves something behind in each kind of state that reset
    // deals with, so a value that reads as clean afterwards was really cleared.
    level->addSinglePerson(PersonType::Pedestrian, "0");
    level->addPowerUpToLevelAndAnimate(PowerUpType::Tyre, Vec2(50, 50));
    // The one thing added here that should survive the reset.
    level->createStandardCarForUseOnLevel(StandardCarType::Car2, 0.0f, Vec2(700, 500), 1.0f, nullptr, true);
    level->addCheckPointToBackground("Old", 9, 1000, 1.0f, Vec2(600, 300), 0.0f);
    level->applyShieldToCar();
    level->lapsDone = 1;
    level->peopleHit = 3;
    level->healthLayer->takeLife();
    harness().touchBegan(carOnScreen(level), 0);
    // Without a drag under way, finding none after the reset would prove nothing.
    ASSERT_TRUE(level->dragActive);

    level->reset();

    // Exactly one run after one reset also shows that building the level and setting its stage do
    // not run the set-up themselves.
    EXPECT_EQ(level->setUpRuns, 1);
    // The set-up hook noted what it found when it ran. Empty lists and zero counts here prove the
    // clearing came first; run in the other order, reset would wipe out what the hook had just
    // placed.
    EXPECT_EQ(level->peopleSeenBySetUp, 0u);
    EXPECT_EQ(level->lapsSeenBySetUp, 0);
    EXPECT_EQ(level->shieldSecondsSeenBySetUp, 0);
    EXPECT_EQ(level->gatesSeenBySetUp, 0u);
    EXPECT_EQ(level->parkedCarsSeenBySetUp, 1u);
    // The life taken above has been given back before the hook runs.
    EXPECT_EQ(level->livesSeenBySetUp, 5);
    // The hook finds the car at the middle of the 960 x 640 level. It then moves the car to its
    // own start, which is the position checked further down.
    EXPECT_EQ(level->carPositionSeenBySetUp, Vec2(480, 320));

    EXPECT_TRUE(level->powerUps.empty());
    EXPECT_EQ(level->nextPowerUpId, 0);
    EXPECT_EQ(level->nextPersonId, 0);
    EXPECT_EQ(level->peopleHit, 0);
    EXPECT_FALSE(level->shieldActive);
    EXPECT_FALSE(level->dragActive);
    EXPECT_TRUE(level->dragNodes.empty());
    EXPECT_EQ(level->standardCars.size(), 1u);
    // What the set-up placed.
    EXPECT_EQ(level->checkPoints.size(), 2u);
    // The car keeps the place and rotation given by the hook, so nothing in reset moves it
    // afterwards.
    EXPECT_EQ(level->car->getPosition(), Vec2(TestLevelLayer::CarStartX, TestLevelLayer::CourseY));
    EXPECT_FLOAT_EQ(level->car->getRotation(), 90.0f);
    // The arrow's target is the second of the new gates, so the target set by the hook also
    // survives to the end of reset.
    EXPECT_EQ(level->arrowTarget, static_cast<Node*>(level->checkPoints[1]));
}

TEST_F(LevelTest, ACarRowNoCarAnswersToBuildsNoLevel)
{
    CarInfo unknown = carRow();
    unknown.SetCode("FREECAR11");
    // Calls create directly, because addLevel would report the expected null as a test failure.
    // The first call fails on the car code alone; the second has a good car row and a background
    // picture that does not exist.
    EXPECT_EQ(TestLevelLayer::create(world(), Color4B::BLACK, Size(480, 320), GameType::TimeTrial,
                                     levelRow(backgroundOfSize(600, 400)), unknown),
              nullptr);
    EXPECT_EQ(TestLevelLayer::create(world(), Color4B::BLACK, Size(480, 320), GameType::TimeTrial,
                                     levelRow("levels/no-such-picture.png"), carRow()),
              nullptr);
}

TEST_F(LevelTest, AnOutlineIsAddedOnlyWhenTheFileHasTheNamedBody)
{
    // A minimal outline file holding one body, "arena", with a single triangle. It is marked as
    // not dynamic, which the test reads back from the built body.
    const std::string outline = files().write("outline.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>bodies</key><dict><key>arena</key><dict>
  <key>anchorpoint</key><string>{0.5,0.5}</string>
  <key>is_dynamic</key><false/><key>affected_by_gravity</key><false/><key>allows_rotation</key><false/>
  <key>linear_damping</key><real>0</real><key>angular_damping</key><real>0</real>
  <key>velocity_limit</key><real>0</real><key>angular_velocity_limit</key><real>0</real>
  <key>fixtures</key><array><dict>
    <key>density</key><real>1</real><key>restitution</key><real>0</real><key>friction</key><real>0</real>
    <key>tag</key><integer>0</integer><key>group</key><integer>0</integer>
    <key>category_mask</key><integer>1</integer><key>collision_mask</key><integer>-1</integer>
    <key>contact_test_mask</key><integer>-1</integer>
    <key>fixture_type</key><string>POLYGON</string>
    <key>polygons</key><array><array><string>{0,0}</string><string>{40,0}</string><string>{40,40}</string></array></array>
  </dict></array>
</dict></dict>
<key>metadata</key><dict><key>format</key><integer>1</integer></dict>
</dict></plist>)");
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    // A copy of the list, so later additions to the background do not change it.
    const std::vector<Node*> before = level->background->getChildren();

    // A missing file and a file without the named body are both passed over: the background's
    // children stay exactly as they were.
    level->addPhysicsWorldToLevel(files().file("missing.plist"), "arena");
    level->addPhysicsWorldToLevel(outline, "no-such-body");
    EXPECT_EQ(level->background->getChildren(), before);

    level->addPhysicsWorldToLevel(outline, "arena");
    std::vector<Node*> added;
    // Picks out whatever was not there before, since the level gives no handle to the node it
    // adds.
    for (Node* child : level->background->getChildren()) {
        if (std::find(before.begin(), before.end(), child) == before.end())
            added.push_back(child);
    }
    ASSERT_EQ(added.size(), 1u);
    PhysicsBody* body = added[0]->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    // The node carrying the outline takes the size of the background, so the two cover the same
    // area.
    EXPECT_EQ(added[0]->getContentSize(), level->background->getContentSize());
}

TEST_F(LevelTest, NightModeAddsOneOverlayAndTakesItAway)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    level->turnOnNightMode();
    // Turning it on twice must not stack overlays, or turning it off once could leave one behind.
    level->turnOnNightMode();
    EXPECT_EQ(harness().findAllByTag(level->nightOverlayTag, level->background).size(), 1u);
    level->turnOffNightMode();
    EXPECT_EQ(level->background->getChildByTag(level->nightOverlayTag), nullptr);
}

} // namespace

namespace {

TEST_F(LevelTest, AScenePushedOverTheRaceFindsTheLevelAsItWasWhenPopped)
{
    LevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    level->reset();
    // Starts three things that must survive the pause: the engine sound, the shield's count-down
    // and the timer that identifies people.
    level->turnOnCarEngine();
    level->applyShieldToCar();
    level->addIdentifyPeopleEffectsOnLevel(1, 3, 5);
    // One tick passes, taking the shield from 5 to 4 before the race is covered.
    harness().stepSeconds(1.05f);
    ASSERT_EQ(level->shieldSeconds, 4);

    Director::getInstance()->pushScene(Scene::create());
    // Long enough for three more ticks, which would leave 1 if the count-down kept running.
    harness().stepSeconds(3.0f);
    // Off the screen the count-down waits, and the engine is silent.
    EXPECT_EQ(level->shieldSeconds, 4);
    EXPECT_EQ(audio().calls(AudioPlayerKind::Effects, AudioOp::Stop).empty(), false);
    // Forgets the earlier sounds, so the list checked below holds just what is played after the
    // return.
    audio().clearCalls();

    Director::getInstance()->popScene();
    // Gives the director a frame to bring the race scene back before its timers and sounds are
    // checked.
    harness().step();
    EXPECT_TRUE(level->isScheduled("carshield"));
    EXPECT_TRUE(level->isScheduled("identifypeople"));
    // The idling engine is the one effect started again on return.
    EXPECT_EQ(playedEffectFiles(), std::vector<std::string>{"engine_idle.mp3"});
    harness().stepSeconds(1.05f);
    // The count-down carries on from 4 where it stopped, neither restarted nor cut short by the
    // three seconds away.
    EXPECT_EQ(level->shieldSeconds, 3);
}

} // namespace
