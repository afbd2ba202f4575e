/*
 * Supplies the airport's fixed positions, its mission tables and the set-up that each mission
 * runs. The three rule builders hand static tables to the frame through addMissions, and each row
 * names the member function that lays out its stage. Those set-ups share three helpers, timeTrial,
 * guards and pedestrians, which place the car and the common items before the mission adds its own
 * arrangement. Aeroplanes outlive a single set-up: they stay in the planes map until
 * removePlanesAddedToLevel runs, so a set-up that wants a fresh dozen must remove the old ones
 * before calling addPlanes.
 */
#include "levels/arenas/AirPortLevelLayer.h"

#include "engine/scene/Sprite.h"
#include "game/objects/AirPlane.h"
#include "game/objects/AirPlaneFactory.h"
#include "levels/frame/MissionSetUp.h"

#include <array>
#include <string>

namespace {

// A lambda run once fills the settings, so the object can be const and any field not named here
// keeps its default.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/airport.plist";
    settings.outlineBody = "airport";
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 300.0f;
    return settings;
}();

// Twelve stands in three rows of four: columns at x 142, 340, 544 and 743, rows at y 151, 431 and
// 712. The lanes between them are where the nitros and the lined-up pedestrians go, so moving a
// stand can block those.
const engine::Vec2 PlaneStands[] = {{142.0f, 151.0f}, {340.0f, 151.0f}, {544.0f, 151.0f}, {743.0f, 151.0f},
    {142.0f, 431.0f}, {340.0f, 431.0f}, {544.0f, 431.0f}, {743.0f, 431.0f}, {142.0f, 712.0f}, {340.0f, 712.0f},
    {544.0f, 712.0f}, {743.0f, 712.0f}};
// Runs parallel to PlaneStands: entry i is the look of the plane on stand i. addPlanes indexes it
// by stand without a check, so it needs at least as many entries as there are stands. The last
// three repeat looks 0, 2 and 0, as only nine exist.
const int PlaneTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 2, 0};
constexpr int PlaneTag = 50;
constexpr int PlaneZOrder = 3;

// These lie off the stands: x 245 and 640 fall between plane columns, y 300 and 575 between plane
// rows, and y 36 and 832 below and above all the planes.
const engine::Vec2 NitroSpots[] = {{245.0f, 300.0f}, {640.0f, 300.0f}, {245.0f, 575.0f}, {640.0f, 575.0f},
    {245.0f, 36.0f}, {640.0f, 36.0f}, {245.0f, 832.0f}, {640.0f, 832.0f}};

using Layout = OrderedCheckPointCourse::Layout;

// "start", "1" to "6", "finish": point and rotation. Layout 7 is layout 2 again.
const Layout LayoutTable[AirPortLevelLayer::Layouts] = {
    {{{{444, 44}, 180}, {{242, 44}, 180}, {{146, 303}, 0}, {{638, 303}, 0}, {{638, 576}, 180}, {{446, 576}, 180},
        {{146, 832}, 0}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{907, 780}, 90}, {{907, 170}, 90}, {{443, 303}, 180}, {{35, 303}, 270}, {{35, 576}, 270},
        {{444, 583}, 0}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{55, 825}, 90}, {{55, 304}, 90}, {{240, 40}, 180}, {{907, 170}, 270}, {{640, 576}, 270},
        {{444, 583}, 0}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{35, 576}, 270}, {{443, 303}, 180}, {{907, 780}, 90}, {{907, 170}, 90}, {{35, 303}, 270},
        {{444, 583}, 0}, {{400, 832}, 0}}},
    {{{{50, 50}, 180}, {{240, 40}, 180}, {{55, 825}, 90}, {{55, 304}, 90}, {{640, 576}, 270}, {{907, 170}, 270},
        {{444, 583}, 0}, {{444, 100}, 0}}},
    {{{{443, 40}, 180}, {{140, 255}, 90}, {{443, 340}, 90}, {{832, 260}, 180}, {{438, 540}, 270}, {{642, 576}, 270},
        {{145, 616}, 0}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{907, 780}, 90}, {{907, 170}, 90}, {{443, 303}, 180}, {{35, 303}, 270}, {{35, 576}, 270},
        {{444, 583}, 0}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{444, 583}, 0}, {{35, 303}, 270}, {{50, 50}, 180}, {{907, 170}, 90}, {{35, 576}, 270},
        {{907, 780}, 90}, {{400, 832}, 0}}},
    {{{{400, 832}, 180}, {{400, 832}, 90}, {{35, 303}, 90}, {{443, 303}, 180}, {{35, 576}, 270}, {{907, 170}, 270},
        {{444, 583}, 0}, {{400, 832}, 0}}},
};

// Starting headings in degrees, on the same scale as DirectionCarIsFacing.
constexpr float Up = 90.0f;
constexpr float Down = 270.0f;
constexpr float GuardsFace = 270.0f;
// The random rectangle of the survivals and demolitions keeps 50 in from the edges.
constexpr float Inset = 50.0f;
// Demolitions start the car near the bottom edge, while survivals start it in the middle of the
// level.
constexpr float DemolitionCarY = 50.0f;
constexpr int DemolitionTyres = 10;

} // namespace

AirPortLevelLayer* AirPortLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<AirPortLevelLayer>(world, color, size, gameType, level, carInfo);
}

AirPortLevelLayer::AirPortLevelLayer()
    : FramedLevelLayer(Settings)
{
    // The base part is built before _course, so the course can be handed over only here, once it
    // exists. The frame gets a pointer to a member, which lives as long as this layer does.
    useLapCourse(&_course);
}

void AirPortLevelLayer::fillPositionTables()
{
    // assign replaces the old contents, so filling the tables again does not double them. Until
    // this has run, addPlanes and addPowerUps loop over empty vectors and place nothing.
    planePositions.assign(std::begin(PlaneStands), std::end(PlaneStands));
    powerUpPositions.assign(std::begin(NitroSpots), std::end(NitroSpots));
}

void AirPortLevelLayer::addCheckPointsStage(int layout)
{
    // Layouts count from 1 and the table from 0, so layout 9 reads entry 8. Any number outside 1
    // to 9 adds no gates.
    if (layout >= 1 && layout <= Layouts) {
        _course.addCheckPoints(LayoutTable[layout - 1]);
    }
}

void AirPortLevelLayer::addPowerUps()
{
    for (const engine::Vec2& spot : powerUpPositions) {
        addPowerUpToLevelAndAnimate(PowerUpType::Nitro, spot);
    }
}

// --- Aeroplanes ----------------------------------------------------------------------------

void AirPortLevelLayer::addPlanes()
{
    // Nothing is removed first: a second call without a removal would put another plane on each
    // stand, under keys 12 to 23. A plane the factory fails to make leaves its stand empty and the
    // loop goes on.
    for (std::size_t stand = 0; stand < planePositions.size(); ++stand) {
        createAirPlaneForUseOnLevelAndAddLightSourceToIt(
            static_cast<AirPlaneType>(PlaneTypes[stand]), 0.0f, planePositions[stand], 1.0f, getLevelLight());
    }
}

void AirPortLevelLayer::removePlanesAddedToLevel()
{
    for (const auto& [key, plane] : planes) {
        plane->removeFromParentAndCleanup(true);
    }
    // The map holds plain pointers, so it is emptied as soon as the planes have left their parent.
    // The key must be reset together with it: emplace does not replace an existing key, so
    // restarting from 0 with old entries left would keep new planes out of the map.
    planes.clear();
    nextPlaneKey = 0;
}

AirPlane* AirPortLevelLayer::createAirPlaneForUseOnLevelAndAddLightSourceToIt(
    AirPlaneType type, float rotation, const engine::Vec2& point, float scale, LightEffect* light)
{
    // The name is the key as text, so the first plane after a removal is called "0".
    AirPlane* plane = AirPlaneFactory::getInstance()->create(type, light, rotation, scale, std::to_string(nextPlaneKey));
    if (plane == nullptr) {
        return nullptr;
    }
    plane->setTag(PlaneTag);
    plane->setPosition(point);
    // The position is in the background's coordinates, so the plane moves with the background when
    // the view follows the car.
    background->addChild(plane, PlaneZOrder);
    planes.emplace(nextPlaneKey, plane);
    // Counted up only after the plane is stored, which keeps the keys free of gaps even when an
    // earlier creation failed.
    nextPlaneKey += 1;
    return plane;
}

// --- Missions ------------------------------------------------------------------------------

void AirPortLevelLayer::createTimeTrialStageRules()
{
    // Missions 1 to 6 share the first text, let the car hit planes and pass with Always. Missions
    // 7 to 9 forbid it, and three things change together for that: the text, the first flag, which
    // turns to 0, and the pass test, which becomes NoCrash.
    constexpr MissionText anything = literalText("Pass through each check point. Who cares what you hit!");
    constexpr MissionText noPlanes = literalText("Pass through each check point without hitting any planes");
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse1},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse2},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse3},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse4},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse5},
        {TimeTrialStage6Code, "Mission 6 - Pass Finish Line", anything, 0, "1111", PassTest::Always,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse6},
        {TimeTrialStage7Code, "Mission 7 - Pass Finish Line", noPlanes, 0, "0011", PassTest::NoCrash,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse7},
        {TimeTrialStage8Code, "Mission 8 - Pass Finish Line", noPlanes, 0, "0011", PassTest::NoCrash,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse8},
        {TimeTrialStage9Code, "Mission 9 - Pass Finish Line", noPlanes, 0, "0011", PassTest::NoCrash,
            ContactHook::LapGates, &AirPortLevelLayer::setUpCourse9},
    };
    addMissions(missions);
}

void AirPortLevelLayer::createTimeSurvivalStageRules()
{
    // The %d stands for the stage's pass requirement, so the limit is not written in this table.
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    constexpr const char* title[] = {"Mission 1 - Don't let the security guards get you",
        "Mission 2 - Don't let the security guards get you", "Mission 3 - Don't let the security guards get you",
        "Mission 4 - Don't let the security guards get you", "Mission 5 - Don't let the security guards get you",
        "Mission 6 - Don't let the security guards get you"};
    // The table is static and built once, on the first call. It may take its titles from the local
    // array because the pointers lead to string literals, which last for the whole run. The people
    // number is not always the number of guards: mission 1 says 5 and places 15, mission 5 says 25
    // and places 100.
    static const Mission missions[] = {
        {SurvivalStage1Code, title[0], text, 5, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsInAColumnAndTwoRows},
        {SurvivalStage2Code, title[1], text, 20, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsInTwoColumns},
        {SurvivalStage3Code, title[2], text, 30, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsOnFiveSpotsAndARow},
        {SurvivalStage4Code, title[3], text, 40, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsInFourColumnsAndTwoRows},
        {SurvivalStage5Code, title[4], text, 25, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsOnTheEdges},
        {SurvivalStage6Code, title[5], text, 100, "1011", PassTest::LastedLimit, ContactHook::None,
            &AirPortLevelLayer::setUpGuardsScattered},
    };
    addMissions(missions);
}

void AirPortLevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // Here the people number equals the count each set-up passes to pedestrians, for example 30 in
    // missions 3 and 4. Change both together, since the task is to hit everyone.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpFiveScattered},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 10, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpTenScattered},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpThreeRows},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpThreeColumns},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpFortyScattered},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &AirPortLevelLayer::setUpFortyScatteredThirtyRunning},
    };
    addMissions(missions);
}

// --- Time-trial set-ups --------------------------------------------------------------------

void AirPortLevelLayer::timeTrial(MissionSetUp& steps, int layout, float startRotation)
{
    // Planes from the previous attempt go first, or addPlanes below would double them.
    removePlanesAddedToLevel();
    addCheckPointsStage(layout);
    // The gates are already laid at this point, so the course that is aimed and started is the one
    // for this mission.
    _course.aimAndStart(steps, startRotation);
    addPlanes();
    addPowerUps();
}

void AirPortLevelLayer::setUpCourse1(MissionSetUp& steps) { timeTrial(steps, 1, Up); }
void AirPortLevelLayer::setUpCourse2(MissionSetUp& steps) { timeTrial(steps, 2, Up); }
// Courses 3 and 4 are the only ones that start the car facing down.
void AirPortLevelLayer::setUpCourse3(MissionSetUp& steps) { timeTrial(steps, 3, Down); }
void AirPortLevelLayer::setUpCourse4(MissionSetUp& steps) { timeTrial(steps, 4, Down); }
void AirPortLevelLayer::setUpCourse5(MissionSetUp& steps) { timeTrial(steps, 5, Up); }
void AirPortLevelLayer::setUpCourse6(MissionSetUp& steps) { timeTrial(steps, 6, Up); }
// Gates and heading are those of course 2, so mission 7 differs from mission 2 only in its table
// row.
void AirPortLevelLayer::setUpCourse7(MissionSetUp& steps) { timeTrial(steps, 7, Up); }
void AirPortLevelLayer::setUpCourse8(MissionSetUp& steps) { timeTrial(steps, 8, Up); }
void AirPortLevelLayer::setUpCourse9(MissionSetUp& steps) { timeTrial(steps, 9, Up); }

// --- Survival set-ups: every guard chases the car once play starts --------------------------

void AirPortLevelLayer::guards(MissionSetUp& steps, int n, int tyres, int shields, int nitros)
{
    // This leaves the level without planes. Missions 1 and 2 keep it so; the others call addPlanes
    // at their end, which cannot double anything after this removal.
    removePlanesAddedToLevel();
    steps.carStart(engine::Vec2(steps.w / 2.0f, steps.h / 2.0f), Up);
    steps.addPeople(PersonType::SecurityGuard, n);
    const MissionSetUp::Span x = steps.acrossInset(Inset);
    const MissionSetUp::Span y = steps.upInset(Inset);
    // Tyres, shields and nitros share one rectangle, which leaves out a border of 50 on each side.
    steps.powerUpsAtRandom(PowerUpType::Tyre, tyres, x, y);
    steps.powerUpsAtRandom(PowerUpType::Shield, shields, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
}

// The column is sized by the mission's people count (5), though 15 guards come; the last row
// starts across at the level's height less 50.
void AirPortLevelLayer::setUpGuardsInAColumnAndTwoRows(MissionSetUp& steps)
{
    guards(steps, 15, 15, 0, 10);
    // n divides the height, so it must not be 0. It also has to stay 5: the column takes guards 0
    // to n - 1 and the rows take 5 to 14, so a larger n would overlap the first row and a smaller
    // one would leave guards unplaced.
    const int n = steps.numberOfPeople();
    steps.lineUp(0, n, steps.h / static_cast<float>(n), GuardsFace, steps.cx, steps.bottom);
    steps.lineAcross(5, 10, 40.0f, GuardsFace, 50.0f, 30.0f);
    steps.lineAcross(10, 15, 40.0f, GuardsFace, steps.h - 50.0f, 30.0f);
}

void AirPortLevelLayer::setUpGuardsInTwoColumns(MissionSetUp& steps)
{
    guards(steps, 20, 15, 0, 10);
    // Each column takes ten guards, a tenth of the level's height apart; the second stands 200
    // further right.
    steps.lineUp(0, 10, steps.h / 10.0f, GuardsFace, steps.cx, steps.bottom);
    steps.lineUp(10, 20, steps.h / 10.0f, GuardsFace, steps.cx + 200.0f, steps.top);
}

void AirPortLevelLayer::setUpGuardsOnFiveSpotsAndARow(MissionSetUp& steps)
{
    guards(steps, 30, 15, 0, 10);
    // Three guards on each of the five spots.
    for (int first : {0, 5, 10}) {
        steps.lineUp(first, first + 5, 40.0f, GuardsFace, steps.cx, 30.0f);
    }
    // The other fifteen guards, 15 to 29, form a row with gaps of 50.
    steps.lineAcross(15, 30, 50.0f, GuardsFace, 0.0f, 30.0f);
    addPlanes();
}

void AirPortLevelLayer::setUpGuardsInFourColumnsAndTwoRows(MissionSetUp& steps)
{
    guards(steps, 40, 15, 4, 10);
    // Guards 0 to 19 make a tight block of four columns, 20 apart and five guards each. The fourth
    // column uses gaps of 30 instead of 40, so it is shorter than its neighbours.
    steps.lineUp(0, 5, 40.0f, GuardsFace, steps.cx, 30.0f);
    steps.lineUp(5, 10, 40.0f, GuardsFace, steps.cx + 20.0f, 30.0f);
    steps.lineUp(10, 15, 40.0f, GuardsFace, steps.cx + 40.0f, 30.0f);
    steps.lineUp(15, 20, 30.0f, GuardsFace, steps.cx + 60.0f, 30.0f);
    // The two rows take guards 30 to 39 and 20 to 29. The ranges do not overlap, so the order of
    // these two calls does not matter.
    steps.lineAcross(30, 40, 60.0f, GuardsFace, 0.0f, 0.0f);
    steps.lineAcross(20, 30, 60.0f, GuardsFace, 0.0f, steps.h);
    addPlanes();
}

void AirPortLevelLayer::setUpGuardsOnTheEdges(MissionSetUp& steps)
{
    guards(steps, 100, 15, 5, 15);
    steps.lineTheEdges(25, 5.0f, GuardsFace);
    addPlanes();
}

void AirPortLevelLayer::setUpGuardsScattered(MissionSetUp& steps)
{
    guards(steps, 100, 15, 5, 15);
    // Read after guards has put the car on its start, since the extra shield is placed 30 to the
    // right of it. With the five random ones that makes six shields.
    const engine::Vec2 car = steps.carPosition();
    steps.powerUpAt(PowerUpType::Shield, engine::Vec2(car.x + 30.0f, car.y));
    steps.scatter(0, 100, steps.acrossInset(Inset), steps.upInset(Inset));
    addPlanes();
}

// --- Demolition set-ups --------------------------------------------------------------------

void AirPortLevelLayer::pedestrians(MissionSetUp& steps, int n, int nitros)
{
    // Unlike guards, this helper does not touch the aeroplanes, so each demolition decides for
    // itself what happens to them.
    steps.carStart(engine::Vec2(steps.w / 2.0f, DemolitionCarY), 0.0f);
    steps.addPeople(PersonType::Pedestrian, n);
    const MissionSetUp::Span x = steps.acrossInset(Inset);
    const MissionSetUp::Span y = steps.upInset(Inset);
    steps.powerUpsAtRandom(PowerUpType::Tyre, DemolitionTyres, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
}

void AirPortLevelLayer::planesAgain()
{
    // Removing first makes this safe to repeat on every reset: there are never two planes on a
    // stand, and the keys run from 0 again.
    removePlanesAddedToLevel();
    addPlanes();
}

// Whatever aeroplanes the last mission left stay where they are.
void AirPortLevelLayer::setUpFiveScattered(MissionSetUp& steps)
{
    pedestrians(steps, 5, 10);
    steps.scatter(0, 5, steps.acrossInset(Inset), steps.upInset(Inset));
    // Turning comes after placing, because the direction to the car depends on where each person
    // stands.
    steps.everybodyLooksAtCar();
}

void AirPortLevelLayer::setUpTenScattered(MissionSetUp& steps)
{
    pedestrians(steps, 10, 10);
    steps.scatter(0, 10, steps.acrossInset(Inset), steps.upInset(Inset));
    steps.everybodyLooksAtCar();
    planesAgain();
}

void AirPortLevelLayer::setUpThreeRows(MissionSetUp& steps)
{
    pedestrians(steps, 30, 10);
    // Ten people per row, 80 apart from x 32, so the last stands at 32 + 9 * 80 = 752. The rows at
    // y 300 and 585 run between the plane rows, and the one at 820 above them. The rotation of 0
    // is only a start value, as everybody is turned to the car below.
    steps.lineAcross(0, 10, 80.0f, 0.0f, 32.0f, 300.0f);
    steps.lineAcross(10, 20, 80.0f, 0.0f, 32.0f, 585.0f);
    steps.lineAcross(20, 30, 80.0f, 0.0f, 32.0f, 820.0f);
    steps.everybodyLooksAtCar();
    planesAgain();
}

void AirPortLevelLayer::setUpThreeColumns(MissionSetUp& steps)
{
    pedestrians(steps, 30, 10);
    // The same pattern upright: from y 20 to 20 + 9 * 80 = 740, at x 243, 444 and 640, which are
    // the three lanes between the four plane columns.
    steps.lineUp(0, 10, 80.0f, 0.0f, 243.0f, 20.0f);
    steps.lineUp(10, 20, 80.0f, 0.0f, 444.0f, 20.0f);
    steps.lineUp(20, 30, 80.0f, 0.0f, 640.0f, 20.0f);
    steps.everybodyLooksAtCar();
    planesAgain();
}

void AirPortLevelLayer::setUpFortyScattered(MissionSetUp& steps)
{
    pedestrians(steps, 40, 15);
    steps.scatter(0, 40, steps.acrossInset(Inset), steps.upInset(Inset));
    steps.everybodyLooksAtCar();
    planesAgain();
}

void AirPortLevelLayer::setUpFortyScatteredThirtyRunning(MissionSetUp& steps)
{
    pedestrians(steps, 40, 20);
    steps.scatter(0, 40, steps.acrossInset(Inset), steps.upInset(Inset));
    // Only people 0 to 29 are set to chase; the last ten, 30 to 39, are scattered and turned to
    // the car like the rest but get no chase order.
    steps.chaseCar(0, 30);
    steps.everybodyLooksAtCar();
    planesAgain();
}
