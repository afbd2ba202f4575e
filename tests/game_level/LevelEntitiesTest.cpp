/*
 * Checks what a level puts on its background and how it behaves there: people and their
 * formations, walkers, chasers, power-ups, the shield, parked cars, gates and the arrow. The
 * fixture builds a Demolition level on the running scene and resets it, so a test body begins with
 * fresh counters. Tests call the level's methods directly and read its fields back; where timers
 * or actions matter, they step the harness first. People, power-ups and cars take their ids from
 * counters starting at 0, so the expected ids and names depend on the order of the calls within a
 * test.
 */
#include "LevelTestSupport.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Label.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"

using namespace engine;

namespace {

class LevelEntitiesTest : public LevelTest {
protected:
    // The base set-up has to run first, because addLevel puts the level on the scene made there. A
    // null level is a fatal failure here, and GoogleTest then skips the test body, so the tests
    // use the pointer without checking it.
    void SetUp() override
    {
        LevelTest::SetUp();
        level = addLevel(GameType::Demolition, TestLevelLayer::NoHookCode);
        ASSERT_NE(level, nullptr);
        level->reset();
    }

    // Names a person after the id the counter is about to hand out, so name, map key and vector
    // index agree: three calls on a fresh level give "0", "1" and "2". The result holds all the
    // people on the level, not just the ones added by this call.
    std::vector<Person*> addPeople(int count)
    {
        for (int i = 0; i < count; ++i)
            level->addSinglePerson(PersonType::Pedestrian, std::to_string(level->nextPersonId));
        return level->getPersonMapAsVector();
    }

    TestLevelLayer* level = nullptr;
};

TEST_F(LevelEntitiesTest, PeopleAreKeyedAndNamedInTheOrderTheyCame)
{
    std::vector<Person*> people = addPeople(3);
    ASSERT_EQ(people.size(), 3u);
    EXPECT_EQ(level->nextPersonId, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(people[i], level->people.at(i));
        EXPECT_EQ(people[i]->getName(), std::to_string(i));
        EXPECT_EQ(people[i]->getParent(), level->background);
        EXPECT_EQ(people[i]->getLocalZOrder(), 2);
    }
    // A type the factory does not know adds nothing and leaves the counter.
    level->addSinglePerson(static_cast<PersonType>(8), "3");
    // Still 3, so a refused type uses up no id and the next person would be keyed 3 without a gap.
    EXPECT_EQ(level->nextPersonId, 3);
    EXPECT_EQ(level->people.size(), 3u);
}

TEST_F(LevelEntitiesTest, RowsAndColumnsPlaceTheRangeAndNothingOutsideTheList)
{
    std::vector<Person*> people = addPeople(5);
    // The range runs past both ends of the list: the people there are placed as if it did not.
    level->positionRangeOfPeopleHorizonally(people, -2, 20, 10.0f, 45.0f, 100.0f, 50.0f);
    // The spacing counts from the start of the range, even when that start is negative. With a
    // start of -2, person 0 is two steps along at 100 + 2 * 10 = 120, and person 4 is at 160.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(people[i]->getPosition(), Vec2(100.0f + (i + 2) * 10.0f, 50.0f));
        EXPECT_FLOAT_EQ(people[i]->getRotation(), 45.0f);
    }
    // The end of the range is exclusive: 1 to 3 moves persons 1 and 2 to y 60 and 80. Person 3
    // keeps its place from the row above, 100 + 5 * 10 = 150.
    level->positionRangeOfPeopleVertically(people, 1, 3, 20.0f, 90.0f, 300.0f, 60.0f);
    EXPECT_EQ(people[1]->getPosition(), Vec2(300.0f, 60.0f));
    EXPECT_EQ(people[2]->getPosition(), Vec2(300.0f, 80.0f));
    EXPECT_EQ(people[3]->getPosition(), Vec2(150.0f, 50.0f));
    // Empty and reversed ranges do nothing.
    level->positionRangeOfPeopleVertically(people, 3, 3, 20.0f, 0.0f, 0.0f, 0.0f);
    level->positionRangeOfPeopleVertically(people, 4, 1, 20.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(people[3]->getPosition(), Vec2(150.0f, 50.0f));
}

TEST_F(LevelEntitiesTest, ABlockPlacesWholeRowsOnly)
{
    std::vector<Person*> people = addPeople(10);
    // Puts everybody on a spot the block does not use, so a person left out can be told from one
    // that was placed.
    for (Person* person : people)
        person->setPosition(-100.0f, -100.0f);
    // Ten people at four to a row make 10 / 4 = 2 whole rows, so eight are placed and the last two
    // stay put. Person 5, for instance, is in column 1 of row 1 and lands on (120, 230).
    level->positionRangeOfPeopleInABlock(people, 0, 10, 4, 30.0f, 20.0f, 0.0f, 100.0f, 200.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(people[i]->getPosition(), Vec2(100.0f + (i % 4) * 20.0f, 200.0f + (i / 4) * 30.0f)) << i;
    EXPECT_EQ(people[8]->getPosition(), Vec2(-100.0f, -100.0f));
    EXPECT_EQ(people[9]->getPosition(), Vec2(-100.0f, -100.0f));
    // More rows than people: the rows past the list are skipped.
    level->positionRangeOfPeopleInABlock(people, 8, 16, 2, 30.0f, 20.0f, 0.0f, 0.0f, 0.0f);
    // The range 8 to 16 asks for four rows of two, but the list ends after the first. Person 9 is
    // the second in that row, one column gap of 20 from the start.
    EXPECT_EQ(people[9]->getPosition(), Vec2(20.0f, 0.0f));
}

TEST_F(LevelEntitiesTest, RandomPlacesUseTheSizeFieldsAsUpperBounds)
{
    std::vector<Person*> people = addPeople(20);
    // The third and fourth numbers of the Rect are read as the largest x and y, not as a width and
    // height. Here x stays within 50 to 150; read as a width, 150 would allow x up to 200. The
    // range end of 40 is also past the 20 people.
    level->positionRangeOfPeopleRandomly(people, 0, 40, Rect(50.0f, 60.0f, 150.0f, 70.0f));
    for (Person* person : people) {
        EXPECT_GE(person->getPositionX(), 50.0f);
        EXPECT_LE(person->getPositionX(), 150.0f);
        EXPECT_GE(person->getPositionY(), 60.0f);
        EXPECT_LE(person->getPositionY(), 70.0f);
        // The rotation is drawn in whole degrees, so rounding it down changes nothing.
        EXPECT_EQ(person->getRotation(), std::floor(person->getRotation()));
        EXPECT_GE(person->getRotation(), -360.0f);
        EXPECT_LE(person->getRotation(), 360.0f);
    }
    // A bound below its start draws between the two.
    level->positionRangeOfPeopleRandomly(people, 0, 1, Rect(200.0f, 200.0f, 100.0f, 150.0f));
    // The upper bound of 100 lies below the start of 200, so the draw covers 100 to 200 instead of
    // failing.
    EXPECT_GE(people[0]->getPositionX(), 100.0f);
    EXPECT_LE(people[0]->getPositionX(), 200.0f);
}

TEST_F(LevelEntitiesTest, WalkersSkipPositionsPastTheListAndTheLaterLineWins)
{
    std::vector<Person*> people = addPeople(3);
    // Positions count from 1 here and the last one is included, unlike the ranges of the placing
    // methods above. Positions 1 to 10 therefore cover all three people, and the ones past the
    // third are skipped.
    level->movePeopleBackAndForthFromPositions(people, 1, 10, Vec2(100, 100), Vec2(300, 100), 2.0f, 90.0f, 270.0f,
                                               0, 0);
    for (Person* person : people) {
        EXPECT_EQ(person->getPosition(), Vec2(100, 100));
        EXPECT_EQ(person->getNumberOfRunningActions(), 1u);
    }
    // Position 2 is people[1]. The final pair of 5s shifts its start from (50, 50) to (45, 45).
    level->movePeopleBackAndForthFromPositions(people, 2, 2, Vec2(50, 50), Vec2(60, 60), 2.0f, 0.0f, 0.0f, 5, 5);
    EXPECT_EQ(people[1]->getPosition(), Vec2(45, 45));
    // The count stays at 1 because the second walk replaces the first; were both left running,
    // they would pull the person along two lines.
    EXPECT_EQ(people[1]->getNumberOfRunningActions(), 1u);
    // Person 1 waits 0.4 s, turns for 0.5 s, then walks its 2 s line.
    harness().stepSeconds(1.9f);
    // Of the 1.9 s, 0.9 s go on waiting and turning, which leaves 1 s of the 2 s walk. The person
    // is then about halfway, clear of both ends of the line.
    EXPECT_GT(people[0]->getPositionX(), 100.0f);
    EXPECT_LT(people[0]->getPositionX(), 300.0f);
}

TEST_F(LevelEntitiesTest, ChasersStepTowardsTheCarAndShareOneSpeed)
{
    std::vector<Person*> people = addPeople(2);
    // One chaser is level with the car and the other straight below it, so each should move along
    // a single axis while its other coordinate stays the same.
    level->car->setPosition(500.0f, 300.0f);
    people[0]->setPosition(100.0f, 300.0f);
    people[1]->setPosition(500.0f, 100.0f);
    level->makeRangeOfPeopleMoveTowardsCar(people, 0, 5);
    // The speed belongs to the level, not to a person: it starts at 5 and grows by 0.007 for each
    // of the two chasers, giving 5.014.
    EXPECT_FLOAT_EQ(level->chaseSpeed, 5.0f + 2 * 0.007f);
    // Each step of 0.3 s moves a chaser by the speed of its time straight towards the car.
    harness().stepSeconds(0.35f);
    // One step of a little over 5 has been made after 0.35 s. The upper bound of 110 rules out a
    // second one.
    EXPECT_GT(people[0]->getPositionX(), 105.0f);
    EXPECT_LT(people[0]->getPositionX(), 110.0f);
    EXPECT_NEAR(people[0]->getPositionY(), 300.0f, 0.01f);
    EXPECT_GT(people[1]->getPositionY(), 105.0f);
    EXPECT_NEAR(people[1]->getPositionX(), 500.0f, 0.01f);
    // The shared speed keeps growing as the chasers step, so the check is for more than the
    // starting 5.014.
    EXPECT_GT(level->chaseSpeed, 5.0f + 2 * 0.007f);
    // Reset has to restore the starting speed, or the next attempt would begin with faster
    // chasers.
    level->reset();
    EXPECT_FLOAT_EQ(level->chaseSpeed, 5.0f);
}

TEST_F(LevelEntitiesTest, TheAngleBetweenTwoNodesUsesTwentyTwoSevenths)
{
    Node* a = Node::create();
    Node* b = Node::create();
    // The second node stays at the origin, so the arguments are the first node's offset from it.
    auto angle = [&](float ax, float ay) {
        a->setPosition(ax, ay);
        b->setPosition(0.0f, 0.0f);
        return LevelLayer::calculateAngleBetweenTwoNodes(a, b);
    };
    // An offset of zero on either axis gives 0, even for a node straight to the side, where the
    // formula for the other cases is not used.
    EXPECT_EQ(angle(0.0f, 50.0f), 0.0f);
    EXPECT_EQ(angle(50.0f, 0.0f), 0.0f);
    // With 22/7 in place of pi, the 45 degree angle comes out as about 44.98. The expected values
    // have to use the same fraction, since the exact 45 would fail the float comparison.
    const float t = std::atan(1.0f) * 180.0f * 7.0f / 22.0f;
    EXPECT_FLOAT_EQ(angle(10.0f, 10.0f), 90.0f - t);
    EXPECT_FLOAT_EQ(angle(-10.0f, 10.0f), -90.0f + t);
    EXPECT_FLOAT_EQ(angle(-10.0f, -10.0f), 270.0f - t);
}

TEST_F(LevelEntitiesTest, PowerUpsOfTheFourTypesPulseWithTheirSensorBodies)
{
    // Type 9 is not a known power-up: it adds no entry and takes no id, so four entries remain
    // with ids 0 to 3 for types 1 to 4.
    for (int type : {1, 2, 3, 4, 9})
        level->addPowerUpToLevelAndAnimate(static_cast<PowerUpType>(type), Vec2(100.0f * type, 100.0f));
    ASSERT_EQ(level->powerUps.size(), 4u);
    EXPECT_EQ(level->nextPowerUpId, 4);
    for (int id = 0; id < 4; ++id) {
        const LevelLayer::PowerUpTypeInfo& info = level->powerUps.at(id);
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(static_cast<int>(info.type), id + 1);
        EXPECT_EQ(info.node->getName(), std::to_string(id));
        // The node's tag, the body's tag and the three bit masks all carry the same number, so
        // they have to be changed together.
        EXPECT_EQ(info.node->getTag(), 89);
        EXPECT_EQ(info.node->getParent(), level->background);
        PhysicsBody* body = info.node->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getTag(), 89);
        EXPECT_EQ(body->getCategoryBitmask(), 89);
        EXPECT_EQ(body->getCollisionBitmask(), 89);
        EXPECT_EQ(body->getContactTestBitmask(), 89);
        EXPECT_EQ(info.node->getNumberOfRunningActions(), 1u);
    }
    // As with random people, the Rect gives the largest x and y: x runs from 50 to 80 and y from
    // 50 to 90. These five get ids 4 to 8.
    level->addPowerUpsRandomlyToBackGround(PowerUpType::Tyre, 5, Rect(50.0f, 50.0f, 80.0f, 90.0f));
    level->addPowerUpsRandomlyToBackGround(PowerUpType::Nitro, 5);
    EXPECT_EQ(level->powerUps.size(), 14u);
    for (int id = 4; id < 9; ++id) {
        const Vec2 p = level->powerUps.at(id).node->getPosition();
        EXPECT_TRUE(p.x >= 50.0f && p.x <= 80.0f && p.y >= 50.0f && p.y <= 90.0f) << id;
    }
    // Without a Rect the places span the whole 960 x 640 level, less a margin of 10 on each side.
    for (int id = 9; id < 14; ++id) {
        const Vec2 p = level->powerUps.at(id).node->getPosition();
        EXPECT_TRUE(p.x >= 10.0f && p.x <= 950.0f && p.y >= 10.0f && p.y <= 630.0f) << id;
    }
    level->removeAllPowerUpsFromLevel();
    EXPECT_TRUE(level->powerUps.empty());
    // The counter goes back along with the map, so the next power-up would be 0 again.
    EXPECT_EQ(level->nextPowerUpId, 0);
}

TEST_F(LevelEntitiesTest, TheShieldCountsDownAndASecondOneAddsFiveSeconds)
{
    level->applyShieldToCar();
    EXPECT_TRUE(level->shieldActive);
    EXPECT_EQ(level->shieldSeconds, 5);
    ASSERT_NE(level->shieldLabel, nullptr);
    EXPECT_EQ(level->shieldLabel->getString(), "5");
    // The extra 0.05 s makes sure the second one-second tick has run without coming near the
    // third: 5 becomes 3.
    harness().stepSeconds(2.05f);
    EXPECT_EQ(level->shieldSeconds, 3);
    EXPECT_EQ(level->shieldLabel->getString(), "3");

    // Kept to show that a second shield reuses the label on screen instead of adding another.
    Label* label = level->shieldLabel;
    level->applyShieldToCar();
    // The new five seconds are added to the three still left, not started afresh.
    EXPECT_EQ(level->shieldSeconds, 8);
    EXPECT_EQ(level->shieldLabel, label);
    EXPECT_EQ(label->getString(), "8");

    // Eight more ticks bring the count to 0, which ends the shield, hides the label and stops the
    // timer.
    harness().stepSeconds(8.05f);
    EXPECT_FALSE(level->shieldActive);
    EXPECT_FALSE(level->shieldLabel->isVisible());
    EXPECT_FALSE(level->isScheduled("carshield"));
}

TEST_F(LevelEntitiesTest, TheShieldEndsWithinASecondOfAReset)
{
    level->applyShieldToCar();
    level->reset();
    // Reset clears the count and the flag at once. The timer and the label are checked after the
    // next one-second tick, which finds no time left and tidies both away.
    EXPECT_EQ(level->shieldSeconds, 0);
    EXPECT_FALSE(level->shieldActive);
    harness().stepSeconds(1.05f);
    EXPECT_FALSE(level->isScheduled("carshield"));
    EXPECT_FALSE(level->shieldLabel->isVisible());
}

TEST_F(LevelEntitiesTest, ParkedCarsStayUntilRemovedAndAreNamedByTheirIds)
{
    Sprite* first = level->createStandardCarForUseOnLevel(StandardCarType::Car1, 30.0f, Vec2(200, 200), 0.8f,
                                                         nullptr, false);
    Sprite* second = level->createStandardCarForUseOnLevel(StandardCarType::PoliceCar, 0.0f, Vec2(300, 200), 1.0f,
                                                          nullptr, true);
    // An unknown type returns null and takes no id, which is why nextCarId is still 2 below.
    EXPECT_EQ(level->createStandardCarForUseOnLevel(static_cast<StandardCarType>(9), 0.0f, Vec2(), 1.0f, nullptr,
                                                    true),
              nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getName(), "0");
    EXPECT_EQ(second->getName(), "1");
    EXPECT_EQ(first->getTag(), 50);
    EXPECT_EQ(first->getPosition(), Vec2(200, 200));
    EXPECT_EQ(first->getLocalZOrder(), 2);
    EXPECT_EQ(level->nextCarId, 2);
    // Parked cars outlive a reset, unlike people, power-ups and gates. Removing them takes the
    // explicit call below, which also sends their ids back to 0.
    level->reset();
    EXPECT_EQ(level->standardCars.size(), 2u);
    level->removeCarsAddedToLevel();
    EXPECT_TRUE(level->standardCars.empty());
    EXPECT_EQ(level->nextCarId, 0);
}

TEST_F(LevelEntitiesTest, GatesAreSensorsOfTheirCategoryInTheOrderAdded)
{
    // Added before "Start" although its numbers are higher, so finding it at index 0 shows that
    // the list keeps the order of adding and is not sorted.
    CheckPointLayer* gate = level->addCheckPointToBackground("Finish", 3, 4, 2.0f, Vec2(400, 300), 90.0f);
    level->addCheckPointToBackground("Start", 1, 2, 1.0f, Vec2(100, 300), 0.0f);
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(level->checkPoints.size(), 2u);
    EXPECT_EQ(level->checkPoints[0], gate);
    EXPECT_EQ(gate->getParent(), level->background);
    EXPECT_EQ(gate->getPosition(), Vec2(400, 300));
    EXPECT_FLOAT_EQ(gate->getRotation(), 90.0f);
    EXPECT_EQ(gate->getAnchorPoint(), Vec2(0.5f, 0.5f));
    level->reset();
    EXPECT_TRUE(level->checkPoints.empty());
}

TEST_F(LevelEntitiesTest, TheArrowStandsBesideTheCarOnTheTargetsSide)
{
    level->car->setPosition(480, 320);
    Node* target = Node::create();
    level->background->addChild(target);

    target->setPosition(100, 320);
    level->setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(target);
    // Called by hand with a zero time step, so the result depends on the positions just set and
    // not on when a frame runs.
    level->updatePositionOfArrowPointingToObject(0.0f);
    ASSERT_NE(level->arrow, nullptr);
    EXPECT_TRUE(level->arrow->isVisible());
    // The arrow stands 100 from the car along each axis on which the target is off to one side.
    // This target is to the left at the same height, so x is 480 - 100 = 380 and y is unchanged.
    EXPECT_EQ(level->arrow->getPosition(), Vec2(380, 320));
    EXPECT_FLOAT_EQ(level->arrow->getRotation(), 90.0f);

    target->setPosition(900, 900);
    level->updatePositionOfArrowPointingToObject(0.0f);
    // Now the target is to the right and above, so both axes shift by 100.
    EXPECT_EQ(level->arrow->getPosition(), Vec2(580, 420));

    target->setPosition(900, 320);
    level->updatePositionOfArrowPointingToObject(0.0f);
    EXPECT_FLOAT_EQ(level->arrow->getRotation(), 270.0f);

    // A target taken off the level leaves the arrow pointing where it was.
    target->removeFromParent();
    harness().step();
    level->updatePositionOfArrowPointingToObject(0.0f);
    level->setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(nullptr);
    // Setting a null target does not hide the arrow by itself as far as this test relies on it;
    // the check follows an update made with no target.
    level->updatePositionOfArrowPointingToObject(0.0f);
    EXPECT_FALSE(level->arrow->isVisible());
}

} // namespace
