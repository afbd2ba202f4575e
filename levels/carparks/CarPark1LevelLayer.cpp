/*
 * Runs a car park whose time trials go from a gate near the left edge to one near the right, with
 * survival and demolition missions on the same ground. Three methods hand tables of mission rows
 * to addMissions, and each row ties a stage code, a text, a people count and a pass test to a
 * set-up method. That set-up fills the level through MissionSetUp with the car, people, gates and
 * power-ups. The order of steps matters, because some steps read what earlier ones put there, such
 * as the car's position or the list of gates.
 */
#include "levels/carparks/CarPark1LevelLayer.h"

#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/frame/MissionSetUp.h"

namespace {

const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/carpark1.plist";
    settings.outlineBody = "carpark1";
    return settings;
}();

// The course's gates stand this far in from the left and right edges, at half height.
constexpr float GateInset = 60.0f;
constexpr float GateScaleY = 2.0f;

// The walkers of time trial 7 cross the course from top to bottom and back.
constexpr float WalkerInset = 60.0f;
constexpr float WalkerScale = 0.6f;
constexpr float WalkerLegSeconds = 4.0f;

} // namespace

CarPark1LevelLayer* CarPark1LevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<CarPark1LevelLayer>(world, color, size, gameType, level, carInfo);
}

CarPark1LevelLayer::CarPark1LevelLayer()
    : FramedLevelLayer(Settings)
{
}

// The start is set before the base reset because that reset ends by running the mission's set-up.
// The point is worked out anew on each reset, from the car and level size of the moment.
void CarPark1LevelLayer::reset()
{
    setStartingPositionForCar(startPoint(), _startRotation);
    FramedLevelLayer::reset();
}

// Half-way up the level and one car width in from the left: a car 40 wide in a level 320 high
// starts at (40, 160). With no car yet, x falls back to 0.
engine::Vec2 CarPark1LevelLayer::startPoint() const
{
    const float carWidth = car != nullptr ? car->getContentSize().width : 0.0f;
    return engine::Vec2(carWidth, getSizeOfLevel().height / 2.0f);
}

void CarPark1LevelLayer::carStart(MissionSetUp& steps)
{
    steps.carStart(startPoint(), _startRotation);
}

// The order of the two calls fixes the gate numbers, and the set-ups point their arrow at number
// 1. Another gate added ahead of "finish" would take that number. In a level 480 wide the gates
// stand at x 60 and 420.
void CarPark1LevelLayer::addCheckPoints()
{
    const engine::Size size = getSizeOfLevel();
    addCheckPointToBackground("start", 0, halfwayCategoryBitmask, GateScaleY,
        engine::Vec2(GateInset, size.height / 2.0f), 0.0f);
    addCheckPointToBackground("finish", 0, finishCategoryBitmask, GateScaleY,
        engine::Vec2(size.width - GateInset, size.height / 2.0f), 0.0f);
}

// --- Missions ------------------------------------------------------------------------------

void CarPark1LevelLayer::createTimeTrialStageRules()
{
    // The table is static, so it is built on the first call and later calls hand over the same
    // rows. Missions 1 to 6 share one set-up and differ in their pass test. Only texts holding a
    // %d go through withPassRequirement.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line",
            withPassRequirement("Using your finger drag the car over the finish line within %d seconds"), 0, "1111",
            PassTest::DragOnly, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::dragCar()},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            literalText("Use only the steering wheel to drive the car over the finish line"), 0, "1111",
            PassTest::WheelOnly, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::touchSteeringWheel(3.0f, false)},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            withoutArguments("Pass finish line after doing a burnout"), 0, "1111",
            PassTest::OneBurnout, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::burnOut()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withoutArguments("Pass finish line after doing a donut"), 0, "1111",
            PassTest::OneDonut, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::donut()},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the rear of the car"), 0, "1111",
            PassTest::WithinLimitRearFirst, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::dragCarOverFinishLine(0)},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds with the either side of the car"), 0, "1111",
            PassTest::WithinLimitSideFirst, ContactHook::FinishLine, &CarPark1LevelLayer::setUpPointToPoint,
            Demonstration::dragCarOverFinishLine(3)},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line",
            withPassRequirement("Pass finish line within %d seconds without hitting anyone"), 5, "1011",
            PassTest::WithinLimitNobodyHit, ContactHook::FinishLine, &CarPark1LevelLayer::setUpWalkersAcrossTheCourse},
    };
    addMissions(missions);
}

void CarPark1LevelLayer::createTimeSurvivalStageRules()
{
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    constexpr Demonstration wheel = Demonstration::touchSteeringWheel(4.0f, true);
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the security guards get you", text, 5, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvival1, wheel},
        {SurvivalStage2Code, "Mission 2 - Don't let the security guards get you", text, 10, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvival2, wheel},
        {SurvivalStage3Code, "Mission 3 - Don't let the security guards get you", text, 15, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvival3, wheel},
        {SurvivalStage4Code, "Mission 4 - Don't let the security guards get you", text, 20, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvivalTwoColumns},
        {SurvivalStage5Code, "Mission 5 - Don't let the security guards get you", text, 25, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvivalTwoColumns},
        {SurvivalStage6Code, "Mission 6 - Don't let the security guards get you", text, 50, "1011",
            PassTest::LastedLimit, ContactHook::None, &CarPark1LevelLayer::setUpSurvival6},
    };
    addMissions(missions);
}

void CarPark1LevelLayer::createDemolitionTrialStageRules()
{
    // Stages 1 to 4 share a set-up that reads the row's count, so their 5, 10, 15 and 20
    // pedestrians are changed in this table alone. Stages 5 and 6 differ only in formation.
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    constexpr Demonstration wheel = Demonstration::touchSteeringWheel(3.0f, true);
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpPedestriansLookingOn, wheel},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpPedestriansLookingOn, wheel},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 15, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpPedestriansLookingOn, wheel},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpPedestriansLookingOn},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpBlockOf40},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &CarPark1LevelLayer::setUpBlockOf40InRowsOf10},
    };
    addMissions(missions);
}

// --- Set-ups -------------------------------------------------------------------------------

void CarPark1LevelLayer::setUpPointToPoint(MissionSetUp& steps)
{
    // The gates have to be in the list before the arrow can be pointed at entry 1, the finish.
    addCheckPoints();
    steps.arrowAtGate(1);
    carStart(steps);
}

void CarPark1LevelLayer::setUpWalkersAcrossTheCourse(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, 5);
    addCheckPoints();
    steps.arrowAtGate(1);

    // One walker per column at w/n, 2w/n, ... w, from near the top to near the bottom.
    const int n = steps.peopleCount();
    // With nobody present the divisor falls back to 1, which keeps the division defined although
    // the loop then does nothing. With 5 walkers and a width of 500 the columns stand at 100, 200,
    // 300, 400 and 500, the last one beyond the finish gate at 440.
    const float step = steps.w / static_cast<float>(n > 0 ? n : 1);
    for (int c = 1; c <= n; ++c) {
        Person* walker = steps.person(c - 1);
        // A missing person leaves a gap; the others keep their columns, because x depends on c
        // alone.
        if (walker == nullptr) {
            continue;
        }
        const float x = step * static_cast<float>(c);
        walker->setPosition(x, steps.top - WalkerInset);
        // Has to come before the animation and the walk are started, or it could stop those as
        // well.
        walker->stopAllActions();
        walker->setRotation(180.0f);
        walker->setScale(WalkerScale);
        walker->playWalkingAnimation();
        steps.moveToAndBack(walker, 0.0f, WalkerLegSeconds, walker->getPosition(),
            engine::Vec2(x, steps.bottom + WalkerInset), 180.0f, 360.0f, true);
    }
    carStart(steps);
}

// carStart comes first because the shield is placed from the car's position, 50 to the right at
// the same height. Each range stops short of its second number, so people 0-4, 5-9 and 10-14 form
// three columns and nobody is placed twice.
void CarPark1LevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::SecurityGuard, 15);
    const engine::Vec2 car = steps.carPosition();
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(car.x + 50.0f, car.y));
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(100.0f));
    steps.lineUp(0, 5, 50.0f, 270.0f, steps.cx, steps.bottom);
    steps.lineUp(5, 10, 50.0f, 270.0f, steps.cx + 50.0f, steps.bottom);
    steps.lineUp(10, 15, 50.0f, 270.0f, steps.cx + 100.0f, steps.bottom);
}

// The spacing shares the level's height among the row's people: 10 of them at a height of 320
// stand 32 apart. The 10 added here repeats the row's count, so the two have to change together.
void CarPark1LevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::SecurityGuard, 10);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    const int n = steps.numberOfPeople();
    steps.lineUp(0, n, steps.h / static_cast<float>(n), 270.0f, steps.cx, steps.bottom);
}

void CarPark1LevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::SecurityGuard, 15);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(100.0f));
    const engine::Vec2 car = steps.carPosition();
    // Both lie on the car's own line towards the right, so driving straight on meets the shield
    // before the nitro.
    steps.powerUpAt(PowerUpType::Nitro, engine::Vec2(car.x + 100.0f, car.y));
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(car.x + 50.0f, car.y));
    const int n = steps.numberOfPeople();
    steps.lineUp(0, n, steps.h / static_cast<float>(n), 270.0f, steps.cx, steps.bottom);
}

// Serves stages 4 and 5 with the 20 or 25 guards of their rows. Integer division leaves an odd
// guard to the second column, so 25 splits into 12 and 13. The spacing divides the height by all
// n, so each column fills only about half of it.
void CarPark1LevelLayer::setUpSurvivalTwoColumns(MissionSetUp& steps)
{
    carStart(steps);
    const int n = steps.numberOfPeople();
    steps.addPeople(PersonType::SecurityGuard, n);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 4, steps.acrossInset(50.0f), steps.upInset(50.0f));
    const int half = n / 2;
    const float spacing = steps.h / static_cast<float>(n);
    steps.lineUp(0, half, spacing, 270.0f, steps.cx, steps.bottom);
    steps.lineUp(half, n, spacing, 270.0f, steps.cx + 30.0f, steps.bottom);
}

void CarPark1LevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::SecurityGuard, 50);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 10, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Shield, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    const int n = steps.numberOfPeople();
    // Has to stay half of the 50 guards. The step is w / 50, so 25 guards starting from x 0 reach
    // about half-way across, one line at y 220 and the other at y 80.
    const int half = 25;
    const float step = steps.w / static_cast<float>(n);
    steps.lineAcross(0, half, step, 180.0f, 0.0f, 220.0f);
    steps.lineAcross(half, n, step, 0.0f, 0.0f, 80.0f);
}

// Everybody is turned last, once the car and the scattered people are in their places, so that the
// headings fit the final positions.
void CarPark1LevelLayer::setUpPedestriansLookingOn(MissionSetUp& steps)
{
    carStart(steps);
    const int n = steps.numberOfPeople();
    steps.addPeople(PersonType::Pedestrian, n);
    steps.scatter(0, n, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.everybodyLooksAtCar();
}

void CarPark1LevelLayer::setUpBlockOf40(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::Pedestrian, 40);
    // At 20 to a row, 40 people make two rows. The 40 repeats the mission row's count and has to
    // change with it.
    steps.block(0, 40, 20, 20.0f, 20.0f, 90.0f, 100.0f, 100.0f);
    steps.everybodyLooksAtCar();
}

void CarPark1LevelLayer::setUpBlockOf40InRowsOf10(MissionSetUp& steps)
{
    carStart(steps);
    steps.addPeople(PersonType::Pedestrian, 40);
    steps.block(0, 40, 10, 50.0f, 20.0f, 90.0f, 75.0f, 75.0f);
    steps.everybodyLooksAtCar();
}
