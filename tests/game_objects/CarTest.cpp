// The player's car: damping by state, full turns, tyre marks, lights, shield, engine sounds
// and the reset that ends an attempt.
#include "ObjectsTestSupport.h"

#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/EffectSprite.h"
#include "game/objects/PoliceCar.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsShapeBox.h"

#include <cmath>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Car;
using QuindleStudios::Vellum2d::Client::Model::CarInfo;
using QuindleStudios::Vellum2d::Client::Model::PoliceCar;

// Checks the player's car by calling its driving methods directly and then reading what they leave
// behind: the body's damping, the callbacks raised, the tyre mark sprites and the recorded audio
// calls. Most cases build a fresh car on the background through makeCar. The engine sound ids are
// static on Car and so shared by all cars, which is why reset has to clear them as well as the
// car's own state. Tyre marks depend on order: a position is recorded first, the car is moved, and
// the marks are then drawn between the two places.
class CarTest : public ObjectsTest {
protected:
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. A failed
    // creation therefore still returns null, and a caller that wants to stop there has to assert
    // for itself.
    Car* makeCar(const CarInfo& info = freeCar())
    {
        Car* car = Car::createAndAddToParent(background(), nullptr, info);
        EXPECT_NE(car, nullptr);
        return car;
    }

    std::vector<AudioCall> calls(AudioPlayerKind player, AudioOp op) { return audio().calls(player, op); }
};

TEST_F(CarTest, DampingFollowsTheDrivingState)
{
    // One action on the car and the linear and angular damping its body must show right after it.
    struct Step {
        const char* what;
        std::function<void(Car*)> act;
        float linear;
        float angular;
    };
    // Accelerating gives 2 and 2, coasting 3 and 3, braking 4 and 3. Letting go of the brake gives
    // 2 and 2 even when the car was coasting before, not the coasting values. In burn-out mode the
    // brake changes nothing, so the wheels can spin with the brake held.
    const std::vector<std::vector<Step>> sequences{
        {{"accelerate", [](Car* c) { c->startAccelerating(); }, 2, 2},
            {"stop", [](Car* c) { c->stopAccelerating(); }, 3, 3}},
        {{"accelerate", [](Car* c) { c->startAccelerating(); }, 2, 2},
            {"brake", [](Car* c) { c->applyBreaks(true); }, 4, 3},
            {"release", [](Car* c) { c->applyBreaks(false); }, 2, 2}},
        {{"accelerate", [](Car* c) { c->startAccelerating(); }, 2, 2},
            {"stop", [](Car* c) { c->stopAccelerating(); }, 3, 3},
            {"brake while coasting", [](Car* c) { c->applyBreaks(true); }, 4, 3},
            {"release while coasting", [](Car* c) { c->applyBreaks(false); }, 2, 2}},
        {{"burn-out mode", [](Car* c) { c->setBurnOutMode(true); }, 2, 2},
            {"accelerate", [](Car* c) { c->startAccelerating(); }, 2, 2},
            {"brake in burn-out mode", [](Car* c) { c->applyBreaks(true); }, 2, 2},
            {"release", [](Car* c) { c->applyBreaks(false); }, 2, 2}},
    };
    for (const auto& sequence : sequences) {
        // A new car for each sequence, so that a brake or burn-out mode left on by one can't
        // colour the next.
        Car* car = makeCar();
        ASSERT_NE(car, nullptr);
        PhysicsBody* body = car->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        for (const Step& step : sequence) {
            SCOPED_TRACE(step.what);
            step.act(car);
            EXPECT_FLOAT_EQ(body->getLinearDamping(), step.linear);
            EXPECT_FLOAT_EQ(body->getAngularDamping(), step.angular);
        }
        car->removeFromParent();
    }
}

TEST_F(CarTest, StartingTwiceRaisesTheCallbackAndPlaysTheBurnOnce)
{
    Car* car = makeCar();
    // Keeps each value in order, so a callback raised twice shows up as an extra entry and not
    // just as the same final state.
    std::vector<bool> raised;
    car->setAcceleratingCallback([&](bool on) { raised.push_back(on); });
    car->startAccelerating();
    car->startAccelerating();
    EXPECT_EQ(raised, std::vector<bool>{true});
    // The burn is looked for on the engine player. The idle sound goes to the effects player and
    // wouldn't appear here.
    auto burns = calls(AudioPlayerKind::Engine, AudioOp::Play);
    ASSERT_EQ(burns.size(), 1u);
    EXPECT_EQ(burns[0].file, "engine_burn.mp3");
    EXPECT_TRUE(burns[0].loop);
    EXPECT_FLOAT_EQ(burns[0].gain, 1.0f);

    car->stopAccelerating();
    car->stopAccelerating();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // The recorded calls add up, so entry 0 is still the burn from the start and entry 1 is the
    // stopping sound. A second stopping sound would make three.
    burns = calls(AudioPlayerKind::Engine, AudioOp::Play);
    ASSERT_EQ(burns.size(), 2u);
    EXPECT_EQ(burns[1].file, "engine_stop.mp3");
    EXPECT_FALSE(burns[1].loop);
    const auto stops = calls(AudioPlayerKind::Engine, AudioOp::Stop);
    ASSERT_EQ(stops.size(), 1u);
    // The burn loops and wouldn't end by itself, so it has to be stopped by the id it was given
    // when played.
    EXPECT_EQ(stops[0].id, burns[0].id);
}

TEST_F(CarTest, FullTurnsAreCountedFromTheUnwrappedRotation)
{
    Car* car = makeCar();
    int turns = 0;
    car->setCarRotatedCallback([&] { ++turns; });
    // 370 is past one full turn and counts 1. Going back to 350 and on to 370 again must not count
    // that turn twice. 725 is 2 x 360 + 5, so the total becomes 2. This works because the rotation
    // isn't wrapped: 370 stored as 10 would look like no turn at all.
    const std::vector<std::pair<float, int>> path{{0.0f, 0}, {370.0f, 1}, {350.0f, 1}, {370.0f, 1}, {725.0f, 2}};
    for (const auto& [rotation, expected] : path) {
        SCOPED_TRACE(rotation);
        car->setRotation(rotation);
        // Setting the rotation alone isn't relied on to count; the test raises the event itself
        // after each change.
        car->raiseRotationEvent();
        EXPECT_EQ(turns, expected);
    }
}

TEST_F(CarTest, TyreMarksArePaintedPerUnitDrivenWhileAccelerating)
{
    // Brushes are whole units of the way driven: 5.6 gives 5 and 12 gives 12. A move of just 1.0
    // is still expected to paint none.
    const std::vector<std::pair<float, std::size_t>> moves{{0.8f, 0u}, {1.0f, 0u}, {5.6f, 5u}, {12.0f, 12u}};
    for (const auto& [distance, brushes] : moves) {
        SCOPED_TRACE(distance);
        Car* car = makeCar();
        car->setPosition(480.0f, 320.0f);
        car->update(0.0f); // not accelerating: the tyres' positions are only recorded
        EXPECT_EQ(car->getRightMarks().size(), 0u);
        car->startAccelerating();
        car->setPosition(480.0f + distance, 320.0f);
        // Called directly and not through update, so there is a single drawing pass over a known
        // distance.
        car->drawTyreMarks();
        EXPECT_EQ(car->getRightMarks().size(), brushes);
        EXPECT_EQ(car->getLeftMarks().size(), brushes);
        // Clears the marks and the static burn sound id before the car goes, so the next row
        // starts from nothing.
        car->reset();
        car->removeFromParent();
    }
}

TEST_F(CarTest, TyreMarkBrushesLieBetweenTheTwoPositions)
{
    harness().seedRandom(21);
    Car* car = makeCar();
    car->setPosition(400.0f, 300.0f);
    car->update(0.0f);
    // Must be read before the car moves: this is the place the update has just recorded, and the
    // marks run back to it.
    const Vec2 q = car->getPositionOfRightTyrePlaceHolder();
    car->startAccelerating();
    car->setPosition(405.6f, 300.0f);
    const Vec2 p = car->getPositionOfRightTyrePlaceHolder();
    car->drawTyreMarks();
    const auto& marks = car->getRightMarks();
    ASSERT_EQ(marks.size(), 5u);
    const float d = p.distance(q);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        // Brush i lies i units from the new place p back toward the old place q. With a move of
        // 5.6, brush 0 sits on p and brush 4 is 4 / 5.6, about 0.71, of the way to q.
        const Vec2 expected = p + (q - p) * (static_cast<float>(i) / d);
        EXPECT_NEAR(marks[i]->getPositionX(), expected.x, 1e-3f);
        EXPECT_NEAR(marks[i]->getPositionY(), expected.y, 1e-3f);
        EXPECT_EQ(marks[i]->getColor(), Color3B::BLACK);
        EXPECT_EQ(marks[i]->getOpacity(), 90);
        // Size and turn are random, so ranges are checked: the lower end may be reached, the upper
        // end may not.
        EXPECT_GE(marks[i]->getScale(), 0.25f);
        EXPECT_LT(marks[i]->getScale(), 1.25f);
        EXPECT_GE(marks[i]->getRotation(), 0.0f);
        EXPECT_LT(marks[i]->getRotation(), 360.0f);
    }
    // The tyre's place is recorded: standing still paints no more.
    car->drawTyreMarks();
    EXPECT_EQ(car->getRightMarks().size(), 5u);
    car->reset();
    EXPECT_TRUE(car->getRightMarks().empty());
}

TEST_F(CarTest, AMissingOrIncompletePhysicsFileGivesTheBox)
{
    CarInfo noFile = freeCar();
    noFile.SetPathToPhysicsFile("");
    // This row fails when the file is loaded, while missingBody keeps the good file and fails when
    // the name is looked up. The car must come out the same either way.
    CarInfo missingFile = freeCar();
    missingFile.SetPathToPhysicsFile("physics/no-such-cars.plist");
    CarInfo missingBody = freeCar();
    missingBody.SetPhysicObjectName("car99");
    for (const CarInfo& info : {noFile, missingFile, missingBody}) {
        SCOPED_TRACE(info.PathToPhysicsFile() + " " + info.PhysicObjectName());
        Car* car = makeCar(info);
        ASSERT_NE(car, nullptr);
        PhysicsBody* body = car->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->getShapes().size(), 1u);
        auto* box = dynamic_cast<PhysicsShapeBox*>(body->getShapes()[0]);
        ASSERT_NE(box, nullptr);
        const Size size = car->getContentSize();
        // 0.85 is the car's scale and 3 is taken off each side length: a picture 100 wide would
        // give a box 82 wide.
        EXPECT_NEAR(box->getSize().width, 0.85f * size.width - 3.0f, 1e-3f);
        EXPECT_NEAR(box->getSize().height, 0.85f * size.height - 3.0f, 1e-3f);
        EXPECT_FLOAT_EQ(box->getDensity(), 0.1f);
        EXPECT_EQ(body->getTag(), Car::BodyTag);
        EXPECT_EQ(body->getCategoryBitmask(), -1);
        EXPECT_EQ(body->getCollisionBitmask(), -1);
        EXPECT_EQ(body->getContactTestBitmask(), -1);
        EXPECT_FLOAT_EQ(body->getLinearDamping(), 2.0f);
        car->removeFromParent();
    }
}

TEST_F(CarTest, TheFamilyFileGivesTheNamedBodyAndItsAnchor)
{
    Car* car = makeCar();
    PhysicsBody* body = car->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getShapes().size(), 1u);
    // A single shape alone wouldn't prove the file was used, since the fallback box is a single
    // shape too.
    EXPECT_EQ(dynamic_cast<PhysicsShapeBox*>(body->getShapes()[0]), nullptr);
    EXPECT_EQ(car->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(body->getTag(), Car::BodyTag);
    EXPECT_FLOAT_EQ(car->getScale(), 0.85f);
}

TEST_F(CarTest, LightsAndShieldAreAddedOnce)
{
    Car* car = makeCar();
    car->turnOnHeadLights();
    car->turnOnHeadLights();
    car->turnOnShield();
    car->turnOnShield();
    int lights = 0, shields = 0;
    // The extras hang on the car's inner sprite, not on the car node. All children are counted
    // because a lookup by tag returns one node and would hide a duplicate.
    for (Node* child : car->getSprite()->getChildren()) {
        lights += child->getTag() == Car::HeadLightTag;
        shields += child->getTag() == Car::ShieldTag;
    }
    EXPECT_EQ(lights, 1);
    EXPECT_EQ(shields, 1);
    car->turnOffHeadLights();
    car->turnOffShield();
    EXPECT_EQ(car->getSprite()->getChildByTag(Car::HeadLightTag), nullptr);
    EXPECT_EQ(car->getSprite()->getChildByTag(Car::ShieldTag), nullptr);
}

TEST_F(CarTest, TheIdleSoundLoopsOnTheEffectsPlayerAtTheRowsPitch)
{
    Car* car = makeCar();
    car->startEngine();
    const auto plays = playedEffects();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "engine_idle.mp3");
    EXPECT_TRUE(plays[0].loop);
    // The pitch isn't set in this test; it comes with the car info from freeCar().
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(plays[0].gain, 0.5f);
    car->stopEngine();
    const auto stops = calls(AudioPlayerKind::Effects, AudioOp::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, plays[0].id);
}

TEST_F(CarTest, AResetEndsTheAccelerationOfTheLastAttempt)
{
    Car* car = makeCar();
    car->setDirectionCarFacesWhenStarting(90.0f);
    std::vector<bool> raised;
    car->setAcceleratingCallback([&](bool on) { raised.push_back(on); });
    car->startEngine();
    car->startAccelerating();
    car->applyBreaks(true);
    car->setBurnOutMode(true);
    car->turnOnHeadLights();
    car->turnOnShield();
    // More than a full turn and away from the starting 90, so the reset has to restore the
    // starting direction and not merely wrap the angle.
    car->setRotation(400.0f);
    // Taken before the reset, which sets the static id back to 0. The check for 0 below makes sure
    // there is a burn to stop.
    const SoundId burn = Car::engineBurnSoundId();
    ASSERT_NE(burn, 0u);

    car->reset();

    EXPECT_FALSE(car->isAccelerating());
    EXPECT_FALSE(car->isBreaking());
    EXPECT_FALSE(car->isCarIsInBurnOutMode());
    EXPECT_FALSE(car->areHeadLightsOn());
    EXPECT_FALSE(car->isShieldOn());
    EXPECT_FLOAT_EQ(car->getRotation(), 90.0f);
    // The reset must report the end of acceleration through the callback, as an ordinary stop
    // does, so listeners don't think the car is still driving.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    bool burnStopped = false;
    // Searches for the burn's id instead of counting stops, so other sounds stopped by the reset
    // don't matter.
    for (const AudioCall& stop : calls(AudioPlayerKind::Engine, AudioOp::Stop)) burnStopped |= stop.id == burn;
    EXPECT_TRUE(burnStopped);
    EXPECT_EQ(Car::engineBurnSoundId(), 0u);
    EXPECT_EQ(Car::engineIdleSoundId(), 0u);
}

TEST_F(CarTest, DriftPushesOnlyWhileAcceleratingAndBraking)
{
    Car* car = makeCar();
    car->setPosition(480.0f, 320.0f);
    harness().step();
    PhysicsBody* body = car->getPhysicsBody();
    car->applyDrift();
    EXPECT_FLOAT_EQ(body->getVelocity().length(), 0.0f);
    car->startAccelerating();
    car->applyBreaks(true);
    car->applyDrift();
    // The velocity is read with no step in between, so the drift has to change it at once. A force
    // that waits for the next step would still show 0 here.
    EXPECT_GT(body->getVelocity().length(), 0.0f);
}

TEST_F(CarTest, SetMassIsSeenThroughTheCarInfo)
{
    Car* car = makeCar();
    // The mass goes into the car info, which is where the pin's pulling force is worked out from
    // in CarPhysicsTest. 80 is exact as a float, so the double comparison holds.
    car->setMassOfCar(80.0f);
    EXPECT_DOUBLE_EQ(car->getCarInfo().Mass(), 80.0);
}

TEST_F(CarTest, AMissingPictureGivesNoCarAndAddsNothing)
{
    CarInfo info = freeCar();
    info.SetImageUrl("cars/free/no-such-car.png");
    AssetErrors::getInstance()->setQuiet(true);
    EXPECT_EQ(Car::createAndAddToParent(background(), nullptr, info), nullptr);
    // Null isn't enough: a failed car must not leave a half-built node on the background.
    EXPECT_EQ(background()->getChildrenCount(), 0u);
    AssetErrors::getInstance()->setQuiet(false);
}
