/*
 * Provides the set-up steps that sports-ground levels share, from ordered check-point courses to
 * crowds, chases and walkers. The constructor registers the course with the frame, and
 * fillPositionTables must have copied the ground's spots before gates are laid on them. A time
 * trial's layout number travels through layCourse to addCheckPointsStage, which picks the gates.
 * The set-ups refer to people by index, in the order they were added, so a method's addPeople
 * calls and its index ranges have to change together.
 */
#include "levels/frame/SportsGroundLevelLayer.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "game/objects/Person.h"
#include "levels/frame/MissionSetUp.h"
#include "levels/frame/WalkLines.h"

#include <string>

namespace {

// Built by a lambda so that the object can be const; settings not assigned here keep their
// defaults.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 300.0f;
    return settings;
}();

// The mascot chase.
constexpr int ChaseCrowd = 60;
constexpr int ChaseNitros = 10;
constexpr float MascotInset = 60.0f;
constexpr float MascotSwell = 1.25f;
constexpr float MascotSwellSeconds = 0.2f;
// Multiplied by a random number from 0 to 1 and added to the base time, which gives a pulse time
// between 0.2 and 0.3 seconds.
constexpr float MascotSwellSpread = 0.1f;
constexpr float ChaseCarX = 100.0f;
constexpr float ChaseCarRotation = 90.0f;

// The diagonal walkers.
constexpr int Walkers = 50;
constexpr int WalkersScattered = 10;
constexpr int WalkerNitros = 12;
constexpr int WalkerShields = 5;
constexpr float WalkBeyondEdge = 20.0f;
constexpr int WalkOffset = 12;

// Scattered crowds keep this far in from the edges.
constexpr float CrowdInset = 30.0f;
constexpr float RunDownInset = 50.0f;
constexpr int RunDownTyres = 3;
constexpr int RunDownMascots = 30;
constexpr int RunDownOthers = 10;

// The crowds in formations stand 30 apart; two rows of the last one turn to 140.
constexpr float FormationSpacing = 30.0f;
constexpr float TurnedRows = 140.0f;
using Row = FormationLine::Kind;

} // namespace

// The tables are kept by reference, not copied, so they must outlive the level.
SportsGroundLevelLayer::SportsGroundLevelLayer(const SportsGroundTables& tables)
    : FramedLevelLayer(Settings)
    , _tables(tables)
{
    // Done in the body because _course is a member: it is constructed only after the base class,
    // so the base constructor could not yet use it.
    useLapCourse(&_course);
}

// Has to run before addCheckPointsStage, which reads the level's copy of the spots. With that copy
// still empty, layoutOnSpots would put all eight gates at the origin.
void SportsGroundLevelLayer::fillPositionTables()
{
    powerUpPositions = _tables.powerUpPositions;
    checkPointPositions = _tables.checkPointPositions;
}

void SportsGroundLevelLayer::addCheckPointsStage(int layout)
{
    // Layouts are numbered from 1: a ground with three accepts 1 to 3, stored at indices 0 to 2.
    // Any other number adds no gates.
    if (layout < 1 || layout > static_cast<int>(_tables.layouts.size())) {
        return;
    }
    _course.addCheckPoints(OrderedCheckPointCourse::layoutOnSpots(
        checkPointPositions, _tables.layouts[static_cast<std::size_t>(layout - 1)]));
    // Hiding comes after the gates are added, because hideGates only reaches gates already in the
    // level's check-point list.
    if (_tables.gatesHidden) {
        _course.hideGates();
    }
}

void SportsGroundLevelLayer::addPowerUps()
{
    for (const engine::Vec2& spot : powerUpPositions) {
        addPowerUpToLevelAndAnimate(PowerUpType::Nitro, spot);
    }
}

void SportsGroundLevelLayer::addPeople()
{
    addEdgeWalkersWhoSetOffLater(*this);
}

void SportsGroundLevelLayer::layCourse(MissionSetUp& steps, int layout, float startRotation)
{
    steps.clearParkedCars();
    addCheckPointsStage(layout);
    // Runs last because the arrow and the car's start are looked up from the gates just laid.
    _course.aimAndStart(steps, startRotation);
}

// Each line takes perLine people starting at its first, with the end index excluded: first 50 with
// perLine 10 places people 50 to 59. The crowd must therefore hold at least the largest first plus
// perLine people, and must be added before this is called.
void SportsGroundLevelLayer::placeFormation(
    MissionSetUp& steps, int perLine, float spacing, std::initializer_list<FormationLine> lines)
{
    for (const FormationLine& line : lines) {
        if (line.kind == FormationLine::Kind::Row) {
            steps.lineAcross(line.first, line.first + perLine, spacing, line.rotation, line.x, line.y);
        } else {
            steps.lineUp(line.first, line.first + perLine, spacing, line.rotation, line.x, line.y);
        }
    }
}

void SportsGroundLevelLayer::sixColumnsOfTen(MissionSetUp& steps, PersonType crowd, int layout, float startRotation)
{
    layCourse(steps, layout, startRotation);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 8);
    // Seventy are needed although sixty are placed: the starts jump from 30 to 50, and the last
    // column takes people 60 to 69.
    steps.addPeople(crowd, 70);
    placeFormation(steps, 10, FormationSpacing,
        {{0, Row::Column, 128.0f, 92.0f}, {10, Row::Column, 238.0f, 92.0f}, {20, Row::Column, 338.0f, 92.0f},
            {30, Row::Column, 438.0f, 92.0f}, {50, Row::Column, 538.0f, 92.0f}, {60, Row::Column, 638.0f, 92.0f}});
    steps.everybodyLooksAtCar();
}

void SportsGroundLevelLayer::rowsAndColumns(MissionSetUp& steps, PersonType crowd, int layout, float startRotation)
{
    layCourse(steps, layout, startRotation);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 8);
    // The last row starts at 45 and takes five, so its end, 50, matches the crowd size exactly.
    steps.addPeople(crowd, 50);
    placeFormation(steps, 5, FormationSpacing,
        {{0, Row::Row, 60.0f, 380.0f}, {5, Row::Row, 60.0f, 92.0f}, {10, Row::Row, 338.0f, 400.0f},
            {15, Row::Row, 338.0f, 70.0f}, {20, Row::Column, 338.0f, 170.0f}, {30, Row::Column, 438.0f, 170.0f},
            {35, Row::Row, 590.0f, 380.0f}, {45, Row::Row, 590.0f, 92.0f}});
    steps.everybodyLooksAtCar();
}

void SportsGroundLevelLayer::rowsColumnsAndTurnedRows(
    MissionSetUp& steps, PersonType crowd, int layout, float startRotation)
{
    layCourse(steps, layout, startRotation);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 13);
    // The last row takes people 70 to 74, so fewer than 75 would leave it short. Only the rows
    // starting at 65 and 70 override the line's default rotation.
    steps.addPeople(crowd, 75);
    placeFormation(steps, 5, FormationSpacing,
        {{0, Row::Row, 60.0f, 380.0f}, {5, Row::Row, 60.0f, 92.0f}, {15, Row::Row, 60.0f, 300.0f},
            {20, Row::Row, 60.0f, 170.0f}, {25, Row::Row, 338.0f, 400.0f}, {35, Row::Row, 338.0f, 70.0f},
            {40, Row::Column, 338.0f, 170.0f}, {50, Row::Column, 438.0f, 170.0f}, {55, Row::Row, 590.0f, 380.0f},
            {60, Row::Row, 590.0f, 92.0f}, {65, Row::Row, 590.0f, 300.0f, TurnedRows},
            {70, Row::Row, 590.0f, 170.0f, TurnedRows}});
    steps.everybodyLooksAtCar();
}

void SportsGroundLevelLayer::throughAScatteredCrowd(
    MissionSetUp& steps, PersonType crowd, int layout, float startRotation)
{
    layCourse(steps, layout, startRotation);
    steps.addPeople(crowd, 75);
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5);
    steps.powerUpsAtRandom(PowerUpType::Shield, 5);
    // The range covers the whole crowd just added, so the 75 here and in addPeople must stay
    // equal.
    steps.scatter(0, 75, steps.acrossInset(30.0f), steps.upInset(30.0f));
    steps.everybodyLooksAtCar();
}

void SportsGroundLevelLayer::mascotChase(MissionSetUp& steps, PersonType crowd, int shields)
{
    steps.clearParkedCars();
    steps.addPeople(crowd, ChaseCrowd);
    // Added after the crowd, so the mascot gets index 60, one past the people 0 to 59 that are
    // scattered below. Adding it earlier would scatter the mascot and make person(ChaseCrowd)
    // return someone from the crowd.
    steps.addPeople(PersonType::Mascot, 1);
    steps.powerUpsAtRandom(PowerUpType::Nitro, ChaseNitros);
    steps.powerUpsAtRandom(PowerUpType::Shield, shields);
    steps.scatter(0, ChaseCrowd, steps.acrossInset(CrowdInset), steps.upInset(CrowdInset));
    Person* mascot = steps.person(ChaseCrowd);
    if (mascot != nullptr) {
        mascot->setPosition(steps.w - MascotInset, steps.h / 2.0f);
        steps.pulse(mascot, MascotSwell, MascotSwellSeconds + MascotSwellSpread * engine::randomFloat(0.0f, 1.0f));
        if (mascot->getPhysicsBody() != nullptr) {
            // The tag sets this mascot's body apart from the others; mascotsToRunDown leaves its
            // mascots without it.
            mascot->getPhysicsBody()->setTag(MascotBodyTag);
        }
    }
    steps.everybodyLooksAtCar();
    steps.arrowAt(mascot);
    // The car starts at the mascot's height, 100 from the left edge, while the mascot stands 60
    // from the right one, so the chase opens across the full width.
    steps.carStart(engine::Vec2(ChaseCarX, steps.h / 2.0f), ChaseCarRotation);
}

void SportsGroundLevelLayer::diagonalWalkers(MissionSetUp& steps, PersonType crowd)
{
    const float w = steps.w;
    const float h = steps.h;
    const float e = WalkBeyondEdge;
    // Scales with the ground's width, so a ground 480 wide gives 16 seconds for each leg.
    const float legSeconds = w / 30.0f;
    steps.addPeople(crowd, Walkers);
    steps.powerUpsAtRandom(PowerUpType::Nitro, WalkerNitros);
    steps.powerUpsAtRandom(PowerUpType::Shield, WalkerShields);
    // People 10, 20 and 30 are in two groups and walk the later one's line.
    steps.walkBackAndForth(1, 10, {-e, h + e}, {w + e, -e}, legSeconds, 135.0f, 315.0f, WalkOffset, WalkOffset);
    // Uses the first group's diagonal with its ends and rotations swapped, so the two groups walk
    // it in opposite directions. The next two groups do the same on the other diagonal. The ends
    // lie 20 beyond the corners, so walkers turn round outside the ground.
    steps.walkBackAndForth(10, 20, {w + e, -e}, {-e, h + e}, legSeconds, 315.0f, 135.0f, WalkOffset, WalkOffset);
    steps.walkBackAndForth(20, 30, {w + e, h + e}, {-e, -e}, legSeconds, 135.0f, 315.0f, WalkOffset, WalkOffset);
    steps.walkBackAndForth(30, 40, {-e, -e}, {w + e, h + e}, legSeconds, 315.0f, 135.0f, WalkOffset, WalkOffset);
    // Covers indices 40 to 49, the last ten of the fifty people.
    steps.scatter(Walkers - WalkersScattered, Walkers, steps.acrossInset(CrowdInset), steps.upInset(CrowdInset));
    steps.everybodyLooksAtCar();
}

void SportsGroundLevelLayer::carAtCentre(MissionSetUp& steps, float rotation)
{
    steps.carStart(engine::Vec2(steps.w / 2.0f, steps.h / 2.0f), rotation);
}

void SportsGroundLevelLayer::crowdToRunDown(MissionSetUp& steps, PersonType crowd, int n, int nitros, int chasers)
{
    carAtCentre(steps, 0.0f);
    steps.addPeople(crowd, n);
    // One pair of spans serves both the power-ups and the crowd, so everything lands inside the
    // same area.
    const MissionSetUp::Span x = steps.acrossInset(RunDownInset);
    const MissionSetUp::Span y = steps.upInset(RunDownInset);
    steps.powerUpsAtRandom(PowerUpType::Tyre, RunDownTyres, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
    steps.scatter(0, n, x, y);
    // With the default of 0 nobody is sent after the car; otherwise the runners are the lowest
    // indices, and chasers should not exceed n.
    if (chasers > 0) {
        steps.chaseCar(0, chasers);
    }
    steps.everybodyLooksAtCar();
}

// Unlike crowdToRunDown, this neither scatters the crowd nor turns it to the car nor starts a
// chase; a mission that wants any of these has to add the steps after this call.
void SportsGroundLevelLayer::chasersAtTheCentre(
    MissionSetUp& steps, PersonType crowd, int n, int tyres, int shields, int nitros)
{
    carAtCentre(steps, 90.0f);
    steps.addPeople(crowd, n);
    const MissionSetUp::Span x = steps.acrossInset(RunDownInset);
    const MissionSetUp::Span y = steps.upInset(RunDownInset);
    steps.powerUpsAtRandom(PowerUpType::Tyre, tyres, x, y);
    steps.powerUpsAtRandom(PowerUpType::Shield, shields, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
}

void SportsGroundLevelLayer::mascotsToRunDown(MissionSetUp& steps, PersonType crowd, int nitros)
{
    carAtCentre(steps, 0.0f);
    // Mascots go first so that they hold indices 0 to 29, the range chaseCar is given below. The
    // others follow as 30 to 39 and are scattered but do not chase.
    steps.addPeople(PersonType::Mascot, RunDownMascots);
    steps.addPeople(crowd, RunDownOthers);
    const MissionSetUp::Span x = steps.acrossInset(RunDownInset);
    const MissionSetUp::Span y = steps.upInset(RunDownInset);
    steps.powerUpsAtRandom(PowerUpType::Tyre, RunDownTyres, x, y);
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, x, y);
    steps.scatter(0, RunDownMascots + RunDownOthers, x, y);
    steps.chaseCar(0, RunDownMascots);
    steps.everybodyLooksAtCar();
}
