// People: the frame and class of each type, the walk on the inner figure, the flash light,
// bodies, and the tap reaction.
#include "ObjectsTestSupport.h"

#include "game/objects/Person.h"
#include "game/objects/PersonFactory.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ActionManager.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <set>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameType;

// Makes people through the factory, or directly from a frame name, and checks what they show and
// how they react. A person is a node with an inner figure: the walking frames play on the figure,
// while scale, rotation and position are read from the person itself. Animation and touch tests
// add the person to the background and step the scene; the others inspect a new person straight
// away.
class PersonTest : public ObjectsTest {
protected:
    Person* make(PersonType type, GameType gameType = GameType::Survival, const std::string& name = "0")
    {
        return PersonFactory::getInstance()->create(type, gameType, name);
    }
    // The frames a person's figure shows over the given time.
    std::set<SpriteFrame*> framesShown(Person* person, float seconds)
    {
        // A set keeps the distinct frames, whatever their order or how long they show. The figure
        // is sampled after each step of 0.05 s, so a frame that lasts 0.3 s can't be missed.
        std::set<SpriteFrame*> shown;
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            harness().step(0.05f);
            shown.insert(person->getSprite()->getSpriteFrame());
        }
        return shown;
    }
};

TEST_F(PersonTest, EachTypeHasItsFrameAndClass)
{
    // A fixed seed makes the random choice among a type's frames the same in each run.
    harness().seedRandom(11);
    struct Case {
        PersonType type;
        std::set<std::string> frames;
        bool guard;
    };
    const std::vector<Case> cases{
        {PersonType::Pedestrian, {"person-1.png", "person-2.png", "person-3.png", "person-4.png"}, false},
        {PersonType::SecurityGuard, {"security-guard-1.png"}, true},
        {PersonType::PoliceOfficer, {"police-1.png"}, false},
        {PersonType::Paramedic, {"paramedic-1.png"}, false},
        {PersonType::Cheerleader, {"cheerleader-1.png", "cheerleader-2.png"}, false},
        {PersonType::Medic, {"paramedic-1.png"}, false},
        {PersonType::Mascot, {"mascot-1.png"}, false},
        {PersonType::Doctor, {"doctor-1.png"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::set<std::string> seen;
        // Sixty people give each of up to four variants ample chance to turn up. The sets are then
        // compared whole, so a variant that is missing fails the test just as an unexpected one
        // does.
        for (int i = 0; i < 60; ++i) {
            Person* person = make(c.type);
            ASSERT_NE(person, nullptr);
            seen.insert(person->getFrameName());
            EXPECT_EQ(dynamic_cast<SecurityGuard*>(person) != nullptr, c.guard);
        }
        EXPECT_EQ(seen, c.frames);
    }
    // The values just past both ends of the eight types must give null and not some default
    // person.
    EXPECT_EQ(make(static_cast<PersonType>(8)), nullptr);
    EXPECT_EQ(make(static_cast<PersonType>(-1)), nullptr);
}

TEST_F(PersonTest, ANewPersonWaitsOffTheLevelAtTheSheetScale)
{
    Person* person = make(PersonType::Doctor, GameType::Demolition, "12");
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->getName(), "12");
    EXPECT_FLOAT_EQ(person->getScale(), 0.6f);
    EXPECT_EQ(person->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(person->getPosition(), Vec2(-100.0f, -100.0f));
    EXPECT_EQ(person->getTag(), Person::PersonTag);
    // The actual width includes the scale, while the content size doesn't: a person 50 wide has an
    // actual width of 30.
    EXPECT_FLOAT_EQ(person->getActualWidth(), 0.6f * person->getContentSize().width);
}

TEST_F(PersonTest, BodiesAreCirclesInsideTheFigure)
{
    struct Case {
        PersonType type;
        float density, restitution, friction;
    };
    // The guard's body has some density, bounce and friction, while the pedestrian's has none of
    // the three. The checks after the material hold for both.
    for (const Case& c : {Case{PersonType::Pedestrian, 0.0f, 0.0f, 0.0f}, Case{PersonType::SecurityGuard, 0.1f, 0.5f, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Person* person = make(c.type);
        PhysicsBody* body = person->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->getShapes().size(), 1u);
        auto* circle = dynamic_cast<PhysicsShapeCircle*>(body->getShapes()[0]);
        ASSERT_NE(circle, nullptr);
        // The radius is half the figure's unscaled width less 3, so a figure 40 wide gets a circle
        // of radius 17.
        EXPECT_FLOAT_EQ(circle->getRadius(), person->getSprite()->getContentSize().width / 2.0f - 3.0f);
        EXPECT_FLOAT_EQ(circle->getDensity(), c.density);
        EXPECT_FLOAT_EQ(circle->getRestitution(), c.restitution);
        EXPECT_FLOAT_EQ(circle->getFriction(), c.friction);
        EXPECT_EQ(body->getTag(), Person::PersonTag);
        // -1 has all 32 bits set, so the body takes part in every category and mask.
        EXPECT_EQ(body->getContactTestBitmask(), -1);
        EXPECT_EQ(body->getCategoryBitmask(), -1);
        EXPECT_EQ(body->getCollisionBitmask(), -1);
        EXPECT_FLOAT_EQ(body->getLinearDamping(), 2.0f);
    }
}

TEST_F(PersonTest, TheWalkShowsTheTwoWalkingFramesOnTheFigure)
{
    const std::vector<std::pair<std::string, std::string>> names{
        {"cheerleader-2.png", "cheerleader-2-1.png"}, {"person-4.png", "person-4-1.png"}, {"doctor-1.png", "doctor-1-1.png"},
    };
    // The step number goes in front of the extension, after the variant's own number: person-4.png
    // becomes person-4-1.png.
    for (const auto& [frame, first] : names) EXPECT_EQ(Person::walkingFrameName(frame, 1), first);
    EXPECT_EQ(Person::walkingFrameName("cheerleader-2.png", 2), "cheerleader-2-2.png");

    Person* person = Person::create("cheerleader-2.png");
    ASSERT_NE(person, nullptr);
    background()->addChild(person);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Before any walk starts, the standing frame is the one frame shown.
    EXPECT_EQ(framesShown(person, 0.5f), std::set<SpriteFrame*>{cache->getSpriteFrameByName("cheerleader-2.png")});

    person->playWalkingAnimation();
    const std::set<SpriteFrame*> walking{cache->getSpriteFrameByName("cheerleader-2-1.png"),
        cache->getSpriteFrameByName("cheerleader-2-2.png")};
    // The standing frame isn't among the walking frames, so this also shows that the figure has
    // left its idle look.
    EXPECT_EQ(framesShown(person, 1.2f), walking);
    // Stopping the person's own actions leaves the figure walking; the idle animation stops it.
    person->stopAllActions();
    // The walk runs as an action on the inner figure, so stopping the actions of the outer node
    // can't reach it.
    EXPECT_EQ(framesShown(person, 0.7f), walking);
    person->playIdleAnimation();
    EXPECT_EQ(person->getSprite()->getNumberOfRunningActions(), 0u);
    const Vec2 where = person->getPosition();
    person->playWalkingAnimation();
    harness().stepSeconds(1.0f);
    EXPECT_EQ(person->getPosition(), where) << "walking moves only the legs";
}

TEST_F(PersonTest, TheFlashLightShinesAheadWhenSwitchedOn)
{
    Person* person = make(PersonType::SecurityGuard);
    background()->addChild(person);
    Sprite* light = person->getFlashLight();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(light->getTag(), Person::FlashLightTag);
    const Size size = person->getContentSize();
    // The light sits in the middle across and one and a half heights up, which is half a height
    // beyond the person's top edge.
    EXPECT_EQ(light->getPosition(), Vec2(size.width / 2.0f, 1.5f * size.height));
    person->turnOnFlashLight();
    harness().stepSeconds(0.2f);
    EXPECT_TRUE(light->isVisible());
    EXPECT_FLOAT_EQ(light->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(light->getScaleY(), 2.0f);
    person->turnOffFlashLight();
    EXPECT_FALSE(light->isVisible());
    // Switching off hides the light but keeps the scale it grew to.
    EXPECT_FLOAT_EQ(light->getScaleY(), 2.0f);
}

TEST_F(PersonTest, TapsGrowAndShrinkTheFigureOneAtATime)
{
    Person* person = make(PersonType::Pedestrian);
    person->setPosition(240.0f, 160.0f);
    background()->addChild(person);
    harness().step();

    // The background stays at the origin, so the person's position is also the screen point to
    // touch.
    harness().touchBegan(Vec2(240.0f, 160.0f));
    EXPECT_TRUE(person->isTouched());
    harness().touchEnded(Vec2(240.0f, 160.0f));
    // A second tap before the shrink has finished is declined.
    harness().touchBegan(Vec2(240.0f, 160.0f), 1);
    harness().touchEnded(Vec2(240.0f, 160.0f), 1);
    harness().stepSeconds(0.3f);
    EXPECT_FALSE(person->isTouched());
    // The two touches count as one tap, giving one shrink to 0.6 * 0.96 = 0.576.
    EXPECT_NEAR(person->getScale(), 0.6f * 0.96f, 1e-4f);

    for (int i = 0; i < 2; ++i) {
        harness().tap(Vec2(240.0f, 160.0f));
        // The wait lets the shrink finish. Without it the next tap would be declined and the scale
        // would miss a factor.
        harness().stepSeconds(0.3f);
    }
    // With the first tap that makes three, so the shrinks multiply up to about 0.531.
    EXPECT_NEAR(person->getScale(), 0.6f * 0.96f * 0.96f * 0.96f, 1e-4f);

    harness().tap(Vec2(20.0f, 20.0f));
    harness().stepSeconds(0.3f);
    EXPECT_NEAR(person->getScale(), 0.6f * 0.96f * 0.96f * 0.96f, 1e-4f) << "a tap beside the person does nothing";
}

TEST_F(PersonTest, ResetRestoresTheStartingRotation)
{
    Person* person = make(PersonType::Mascot);
    person->setRotation(123.0f);
    // Reset goes back to the rotation the person was created with, not to the last one set.
    person->reset();
    EXPECT_FLOAT_EQ(person->getRotation(), 0.0f);
}
