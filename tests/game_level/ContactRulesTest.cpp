/*
 * Checks what a level does when two physics bodies meet: whether the contact is solved, which
 * collision is reported, and what happens to lives, sounds, people and power-ups. A table of cases
 * builds one level per row and passes a handmade contact straight to onContactBegin, so no
 * simulation is needed. The Demolition tests then follow several hits in a row, including the
 * effect that points out the last people. The two closing tests move a body to the car and let the
 * physics engine find the contact itself.
 */
#include "LevelTestSupport.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "game/look/SoundManager.h"
#include "game/objects/Person.h"
#include "game/overlays/HealthLayer.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

// The parts a row can bring into contact. TakenPowerUp is a power-up node still on the level under
// a name that is not its own, and Other is a plain box that is none of the other kinds.
enum class Body { Car, Person, Obstacle, PowerUp, TakenPowerUp, Edge, Other };
// None leaves the rule's hook empty, GoesOn installs one that returns true, and Stops one that
// returns false, after which the remaining rules are not applied.
enum class Hook { None, GoesOn, Stops };
enum class Sound { None, RunOver, Crash, Caught, PowerUp };

// The permissions of a stage rule, in the order the helpers below fill them by position.
// Reordering the fields would silently change the meaning of each helper, since all four are bool.
struct Flags {
    bool canHitObstacles = true;
    bool canHitPeople = true;
    bool canTouchBoundary = true;
    bool peopleIgnoreBoundary = false;
};

// One row of the table: the situation first, then the expected outcome. Rows are filled by
// position, so a new field belongs at the end with a default, as with the last two. Their default
// of 2 means that nobody was removed and nothing was picked up.
struct ContactCase {
    const char* name;
    LevelTest::GameState state;
    LevelTest::GameType gameType;
    Flags flags;
    Hook hook;
    // Copied straight into the level. The rows with a value above 0 expect the car to keep its
    // lives and the stage to go on.
    int shieldSeconds;
    int livesLeft;
    Body a;
    Body b;
    // Expected:
    bool solved;
    // Empty when the level must report no collision, which is not the same as a report worth 0
    // points.
    std::optional<CollisionInfo> raised;
    int livesAfter;
    Sound sound;
    std::size_t peopleLeft = 2;
    std::size_t powerUpsLeft = 2;
};

// Nothing may be hit or touched, and people are held by the edge, because the last flag is false
// as well.
Flags strict() { return Flags{false, false, false, false}; }
Flags peopleThroughTheEdge() { return Flags{true, true, true, true}; }
Flags allowed() { return Flags{}; }
Flags noPeople() { return Flags{true, false, true, false}; }
Flags noObstacles() { return Flags{false, true, true, false}; }
Flags noEdge() { return Flags{true, true, false, false}; }

CollisionInfo hit(CarCollisionType type, double points, bool ends) { return CollisionInfo{type, points, ends}; }

using GS = LevelTest::GameState;
using GT = LevelTest::GameType;
constexpr auto Person_ = CarCollisionType::PersonHit;

// Puts at least one body of each kind on a level, so that a row only has to name the two that
// meet. The pointers refer to nodes on that level and are filled by build, which has to run before
// nodeFor or shapeOf.
class ContactRulesTest : public LevelTest, public ::testing::WithParamInterface<ContactCase> {
protected:
    Node* nodeFor(Body body)
    {
        switch (body) {
        case Body::Car: return level->car;
        case Body::Person: return level->people.begin()->second;
        case Body::Obstacle: return level->standardCars.begin()->second;
        // The first entry is the untouched power-up. The taken one is the last entry, so with two
        // on the level they are different nodes.
        case Body::PowerUp: return level->powerUps.begin()->second.node;
        case Body::TakenPowerUp: return takenPowerUp;
        case Body::Edge: return edge;
        case Body::Other: return other;
        }
        // Each enumerator returns above, so this is reached only by a value outside the enum.
        return nullptr;
    }

    PhysicsShape* shapeOf(Body body) { return nodeFor(body)->getPhysicsBody()->getFirstShape(); }

    void build(const ContactCase& row)
    {
        level = addLevel(row.gameType, "TEST_ContactRule");
        ASSERT_NE(level, nullptr);
        level->reset();
        // People and power-ups are added after the reset, two of each, which is the 2 that
        // peopleLeft and powerUpsLeft start from.
        level->addSinglePerson(PersonType::Pedestrian, "0");
        level->addSinglePerson(PersonType::Pedestrian, "1");
        level->createStandardCarForUseOnLevel(StandardCarType::Car3, 0.0f, Vec2(700, 500), 1.0f, nullptr, true);
        level->addPowerUpToLevelAndAnimate(PowerUpType::Shield, Vec2(300, 300));
        level->addPowerUpToLevelAndAnimate(PowerUpType::Tyre, Vec2(350, 300));
        takenPowerUp = level->powerUps.rbegin()->second.node;
        // Under this name the node passes for a power-up already picked up: the table expects it
        // to be driven through with no report and no sound, and both entries to stay in powerUps.
        takenPowerUp->setName("77");
        // The edge is recognised by the type of its first shape. If no child has such a shape,
        // edge stays null and the test stops at its own check.
        for (Node* child : level->background->getChildren()) {
            PhysicsBody* body = child->getPhysicsBody();
            if (body != nullptr && body->getFirstShape()->getType() == PhysicsShape::Type::EdgeBox)
                edge = child;
        }
        other = Node::create();
        other->setTag(7);
        other->setPhysicsBody(PhysicsBody::createBox(Size(10, 10)));
        level->background->addChild(other);

        StageRule::OnContact hook;
        if (row.hook != Hook::None) {
            const bool goOn = row.hook == Hook::GoesOn;
            // goOn is captured by value because the hook is kept in the rule and runs after this
            // block has ended.
            hook = [goOn](DirectionCarIsFacing, PhysicsContact&) { return goOn; };
        }
        // The only rule carries the same code as the level above, and it is put in after the reset
        // so that the row's flags and hook are in force for the contact.
        level->stageRules = {StageRule("TEST_ContactRule", "Rule", "", 3, row.flags.canHitObstacles,
                                       row.flags.canHitPeople, row.flags.canTouchBoundary,
                                       row.flags.peopleIgnoreBoundary, {}, {}, hook)};
        level->setCurrentGameState(row.state);
        level->shieldSeconds = row.shieldSeconds;
        // Lives can only be taken here, not given. A row with 1 left loses lives until one
        // remains, and a row asking for more than the level starts with would keep the starting
        // number.
        while (level->healthLayer->getNumberOfLivesLeft() > row.livesLeft)
            level->healthLayer->takeLife();
        // Forgets what the set-up played, so that soundPlayed sees only the sounds of the contact.
        audio().clearCalls();
    }

    // Sorts the played files into one kind of sound. The families are tried in a fixed order and
    // the first match wins, so if two kinds were played only the earlier one is returned.
    Sound soundPlayed() const
    {
        const std::vector<std::string> files = playedEffectFiles();
        // A saying counts if it is anywhere in its family, so the test does not depend on which
        // one was picked.
        auto any = [&files](const std::vector<std::string>& family) {
            return std::any_of(files.begin(), files.end(), [&family](const std::string& file) {
                return std::find(family.begin(), family.end(), file) != family.end();
            });
        };
        if (any(SoundManager::RunOverSayings())) return Sound::RunOver;
        if (any(SoundManager::CaughtInSurvivalSayings())) return Sound::Caught;
        if (std::find(files.begin(), files.end(), "crash.mp3") != files.end()) return Sound::Crash;
        if (std::find(files.begin(), files.end(), "powerup.mp3") != files.end()) return Sound::PowerUp;
        return Sound::None;
    }

    TestLevelLayer* level = nullptr;
    Node* takenPowerUp = nullptr;
    Node* edge = nullptr;
    Node* other = nullptr;
};

TEST_P(ContactRulesTest, TheRulesDecideTheContactAndReportTheCollision)
{
    const ContactCase& row = GetParam();
    build(row);
    // A failed ASSERT inside build leaves only build. As edge is then still null, this check stops
    // the test in that case too, before any shape is looked up.
    ASSERT_NE(edge, nullptr);
    // The shapes go in as the row orders them. Some rows put the car second, so the level has to
    // find it on either side.
    PhysicsContact contact(shapeOf(row.a), shapeOf(row.b));

    // True lets the engine solve the contact as a collision, while false lets the bodies pass
    // through each other.
    EXPECT_EQ(level->onContactBegin(contact), row.solved);

    if (row.raised) {
        ASSERT_EQ(collisions.size(), 1u);
        EXPECT_EQ(collisions[0].type, row.raised->type);
        EXPECT_EQ(collisions[0].points, row.raised->points);
        EXPECT_EQ(collisions[0].endsGame, row.raised->endsGame);
    } else {
        EXPECT_TRUE(collisions.empty());
    }
    EXPECT_EQ(level->healthLayer->getNumberOfLivesLeft(), row.livesAfter);
    EXPECT_EQ(soundPlayed(), row.sound);
    EXPECT_EQ(level->people.size(), row.peopleLeft);
    EXPECT_EQ(level->powerUps.size(), row.powerUpsLeft);
}

// In a time trial where people may not be hit, a hit with 5 lives leaves 4 and reports nothing.
// With 1 life it leaves 0 and reports 100 points and the end of the stage. With 3 shield seconds
// all 5 lives stay, and the 100 points are reported without an end. A trailing 1 after the sound
// is peopleLeft, and a trailing 2, 1 is peopleLeft and powerUpsLeft. Names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactRulesTest,
    ::testing::Values(
        ContactCase{"PeopleStopAtTheEdgeEvenBeforePlay", GS::Ready, GT::TimeTrial, allowed(), Hook::None, 0, 5,
                    Body::Person, Body::Edge, true, std::nullopt, 5, Sound::None},
        ContactCase{"PeopleMayWalkThroughTheEdge", GS::Ready, GT::TimeTrial, peopleThroughTheEdge(), Hook::None, 0,
                    5, Body::Edge, Body::Person, false, std::nullopt, 5, Sound::None},
        ContactCase{"ObstaclesStopAtTheEdge", GS::Playing, GT::TimeTrial, peopleThroughTheEdge(), Hook::None, 0, 5,
                    Body::Obstacle, Body::Edge, true, std::nullopt, 5, Sound::None},
        ContactCase{"NothingCountsBeforePlay", GS::Ready, GT::TimeTrial, strict(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, std::nullopt, 5, Sound::None},
        ContactCase{"NothingCountsWithoutTheCar", GS::Playing, GT::TimeTrial, strict(), Hook::None, 0, 5,
                    Body::Person, Body::Obstacle, true, std::nullopt, 5, Sound::None},
        ContactCase{"AHookThatStopsMakesAPlainCollision", GS::Playing, GT::TimeTrial, strict(), Hook::Stops, 0, 5,
                    Body::Car, Body::Person, true, std::nullopt, 5, Sound::None},
        ContactCase{"AHookThatGoesOnLetsTheRulesRun", GS::Playing, GT::TimeTrial, strict(), Hook::GoesOn, 0, 5,
                    Body::Car, Body::Edge, true, hit(CarCollisionType::BoundaryCrash, 0, true), 5, Sound::None},
        ContactCase{"TheForbiddenEdgeEndsTheStage", GS::Playing, GT::TimeTrial, noEdge(), Hook::None, 0, 5,
                    Body::Edge, Body::Car, true, hit(CarCollisionType::BoundaryCrash, 0, true), 5, Sound::None},
        ContactCase{"AnAllowedEdgeIsAWall", GS::Playing, GT::TimeTrial, allowed(), Hook::None, 0, 5, Body::Car,
                    Body::Edge, true, std::nullopt, 5, Sound::None},
        ContactCase{"TimeTrialPersonCostsALife", GS::Playing, GT::TimeTrial, noPeople(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, std::nullopt, 4, Sound::RunOver},
        ContactCase{"TimeTrialLastLifeOnAPersonEndsTheStage", GS::Playing, GT::TimeTrial, noPeople(), Hook::None, 0,
                    1, Body::Person, Body::Car, true, hit(Person_, 100, true), 0, Sound::RunOver},
        ContactCase{"TimeTrialShieldKeepsTheLives", GS::Playing, GT::TimeTrial, noPeople(), Hook::None, 3, 5,
                    Body::Car, Body::Person, true, hit(Person_, 100, false), 5, Sound::RunOver},
        ContactCase{"TimeTrialPeopleAllowed", GS::Playing, GT::TimeTrial, allowed(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, std::nullopt, 5, Sound::RunOver},
        ContactCase{"DemolitionCountsTheHit", GS::Playing, GT::Demolition, strict(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, hit(Person_, 50, false), 5, Sound::RunOver, 1},
        ContactCase{"BurnoutPersonEndsTheStage", GS::Playing, GT::BurnOut, noPeople(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, hit(Person_, 0, true), 5, Sound::RunOver},
        ContactCase{"BurnoutPeopleAllowed", GS::Playing, GT::BurnOut, allowed(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, std::nullopt, 5, Sound::RunOver},
        ContactCase{"SurvivalCaught", GS::Playing, GT::Survival, allowed(), Hook::None, 0, 5, Body::Car,
                    Body::Person, true, hit(Person_, 100, true), 5, Sound::Caught},
        ContactCase{"SurvivalShielded", GS::Playing, GT::Survival, allowed(), Hook::None, 2, 5, Body::Car,
                    Body::Person, true, hit(Person_, 100, false), 5, Sound::None},
        ContactCase{"DrivingSchoolPeopleAreWalls", GS::Playing, GT::DrivingShool, strict(), Hook::None, 0, 5,
                    Body::Car, Body::Person, true, std::nullopt, 5, Sound::None},
        ContactCase{"ObstacleCostsALife", GS::Playing, GT::Survival, noObstacles(), Hook::None, 0, 5, Body::Car,
                    Body::Obstacle, true, std::nullopt, 4, Sound::Crash},
        ContactCase{"LastLifeOnAnObstacleEndsTheStage", GS::Playing, GT::TimeTrial, noObstacles(), Hook::None, 0, 1,
                    Body::Obstacle, Body::Car, true, hit(CarCollisionType::ObstacleCrash, 0, true), 0, Sound::Crash},
        ContactCase{"AllowedObstacleStillCrashes", GS::Playing, GT::TimeTrial, allowed(), Hook::None, 0, 5, Body::Car,
                    Body::Obstacle, true, std::nullopt, 5, Sound::Crash},
        ContactCase{"APowerUpIsPickedUpAndDrivenThrough", GS::Playing, GT::TimeTrial, strict(), Hook::None, 0, 5,
                    Body::Car, Body::PowerUp, false, hit(CarCollisionType::PowerUpCollected, 50, false), 5,
                    Sound::PowerUp, 2, 1},
        ContactCase{"ATakenPowerUpIsDrivenThroughSilently", GS::Playing, GT::TimeTrial, strict(), Hook::None, 0, 5,
                    Body::TakenPowerUp, Body::Car, false, std::nullopt, 5, Sound::None},
        ContactCase{"AnythingElseCollides", GS::Playing, GT::TimeTrial, strict(), Hook::None, 0, 5, Body::Car,
                    Body::Other, true, std::nullopt, 5, Sound::None}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

// Adds nothing to LevelTest and only groups the tests below, whose levels are built one by one
// instead of from the table.
class DemolitionTest : public LevelTest {};

TEST_F(DemolitionTest, EveryHitScoresAndTheLastEndsTheStage)
{
    TestLevelLayer* level = addLevel(GameType::Demolition, "TEST_ThreePeople");
    ASSERT_NE(level, nullptr);
    level->stageRules = {StageRule("TEST_ThreePeople", "Rule", "", 3, false, false, true, false, {}, {}, {})};
    level->reset();
    for (int i = 0; i < 3; ++i)
        level->addSinglePerson(PersonType::Pedestrian, std::to_string(level->nextPersonId));
    level->setCurrentGameState(GameState::Playing);

    // Looks the person up by id at the time of the call. A second hit on the same id would throw
    // from at, because a hit person leaves the map.
    auto hitPerson = [&](int id) {
        PhysicsContact contact(level->car->getPhysicsBody()->getFirstShape(),
                               level->people.at(id)->getPhysicsBody()->getFirstShape());
        return level->onContactBegin(contact);
    };
    EXPECT_TRUE(hitPerson(1));
    EXPECT_EQ(level->people.count(1), 0u);
    EXPECT_EQ(level->peopleHit, 1);
    // Three people or fewer: the remaining ones are pointed out from the first hit.
    EXPECT_TRUE(level->identifyEffectActive);
    EXPECT_TRUE(level->isScheduled("identifypeople"));

    harness().stepSeconds(2.1f);
    for (auto& entry : level->people)
        EXPECT_NE(entry.second->getChildByTag(level->identifyPersonEffectTag), nullptr);
    // Taken once the effect is on the person, so that a second round adding another child would
    // show up as a higher count.
    const std::size_t childrenOfFirst = level->people.at(0)->getChildrenCount();
    harness().stepSeconds(2.1f);
    // The effect found by its tag is restarted, not added again.
    EXPECT_EQ(level->people.at(0)->getChildrenCount(), childrenOfFirst);

    EXPECT_TRUE(hitPerson(0));
    EXPECT_TRUE(hitPerson(2));
    ASSERT_EQ(collisions.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(collisions[i].type, CarCollisionType::PersonHit);
        EXPECT_EQ(collisions[i].points, 50.0);
        // The people are hit in the order 1, 0, 2. Each hit is worth 50 points, and only the
        // third, at index 2, leaves nobody and ends the stage.
        EXPECT_EQ(collisions[i].endsGame, i == 2);
    }
    EXPECT_FALSE(level->isScheduled("identifypeople"));
    EXPECT_TRUE(level->people.empty());
}

TEST_F(DemolitionTest, TheIdentifyEffectStartsWhenFiveAreLeft)
{
    TestLevelLayer* level = addLevel(GameType::Demolition, TestLevelLayer::PeopleCode);
    ASSERT_NE(level, nullptr);
    // 4 hits out of 10 leave 6 people, which is still too many; the fifth leaves 5 and starts the
    // effect.
    level->addIdentifyPeopleEffectsOnLevel(4, 10, 5);
    EXPECT_FALSE(level->identifyEffectActive);
    level->addIdentifyPeopleEffectsOnLevel(5, 10, 5);
    EXPECT_TRUE(level->identifyEffectActive);
    level->reset();
    EXPECT_FALSE(level->isScheduled("identifypeople"));
}

TEST_F(DemolitionTest, NamesThatAreNotIdsRemoveNothing)
{
    TestLevelLayer* level = addLevel(GameType::Demolition, TestLevelLayer::PeopleCode);
    ASSERT_NE(level, nullptr);
    level->reset();
    const std::size_t people = level->people.size();
    // A lenient parser would read "1x" and " 1" as 1, and "" and "x" as 0, and so remove the wrong
    // person. "99" and "-1" are proper numbers, but nobody on the level has them as an id.
    for (const char* name : {"", "x", "1x", " 1", "99", "-1"})
        level->findAndRemovePersonFromLevel(name);
    EXPECT_EQ(level->people.size(), people);
    // A proper id does remove its person, so the unchanged count above is not just a call that
    // never does anything.
    level->findAndRemovePersonFromLevel("3");
    EXPECT_EQ(level->people.count(3), 0u);
}

} // namespace

namespace {

TEST_F(DemolitionTest, APersonRunOverInTheSimulationIsTakenOffTheLevel)
{
    TestLevelLayer* level = addLevel(GameType::Demolition, TestLevelLayer::PeopleCode, 480, 320);
    ASSERT_NE(level, nullptr);
    level->reset();
    level->setCurrentGameState(GameState::Playing);
    harness().step();
    const std::size_t before = level->people.size();
    ASSERT_GT(before, 0u);
    // The first person steps right in front of the car.
    level->people.begin()->second->setPosition(level->car->getPosition() + Vec2(0.0f, 20.0f));
    harness().stepFrames(3);
    // Exactly one person goes, however many of the three frames had the two bodies touching.
    EXPECT_EQ(level->people.size(), before - 1);
    ASSERT_FALSE(collisions.empty());
    EXPECT_EQ(collisions[0].type, CarCollisionType::PersonHit);
    EXPECT_EQ(collisions[0].points, 50.0);
    // The simulation has to keep running after a body was removed because of its own contact, so a
    // few more frames follow with nothing further to check.
    harness().stepFrames(10);
}

} // namespace

namespace {

TEST_F(DemolitionTest, APowerUpDrivenOverInTheSimulationIsPickedUp)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::PowerUpCode, 480, 320);
    ASSERT_NE(level, nullptr);
    level->reset();
    level->setCurrentGameState(GameState::Playing);
    harness().step();
    ASSERT_EQ(level->powerUps.size(), 2u);
    // The entry moved onto the car is the first one, and the shield expected below comes from
    // picking it up.
    level->powerUps.begin()->second.node->setPosition(level->car->getPosition());
    harness().stepFrames(3);
    EXPECT_EQ(level->powerUps.size(), 1u);
    EXPECT_TRUE(level->shieldActive);
    // One report only, although the car stays where the power-up was for all three frames.
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].type, CarCollisionType::PowerUpCollected);
    harness().stepFrames(10);
}

} // namespace
