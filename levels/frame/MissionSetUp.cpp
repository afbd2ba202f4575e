/*
 * Turns the steps of a mission's set-up into calls on the level layer, which holds the people,
 * gates, power-ups and parked cars. No list is kept here: a step that places or moves people
 * fetches them from the level afresh, so people must be added before the step that arranges them.
 * The formations and the edge lines work out spacings and index ranges, then pass them down
 * through lineUp, lineAcross and scatter. Level size and screen anchors are read once, at
 * construction, and stay fixed for the life of the object.
 */
#include "levels/frame/MissionSetUp.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Rect.h"
#include "game/look/VisibleRect.h"
#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/frame/FramedLevelLayer.h"

#include <string>
#include <utility>

namespace {

// The level layer's random rectangles use their size fields as the upper ends of the spans.
engine::Rect spansAsRect(const MissionSetUp::Span& x, const MissionSetUp::Span& y)
{
    // The last two arguments are end coordinates, not a width and height: x from 50 to 400 with y
    // from 20 to 300 becomes Rect(50, 20, 400, 300). Passing 350 as a true width would cut the x
    // range short.
    return engine::Rect(x.from, y.from, x.to, y.to);
}

} // namespace

// The measures are declared before _level and so are initialised first, which is why they read the
// parameter and not the member. Level and mission are kept as references and must outlive this
// object.
MissionSetUp::MissionSetUp(FramedLevelLayer& level, const StageRule& mission)
    : w(level.getSizeOfLevel().width)
    , h(level.getSizeOfLevel().height)
    , cx(VisibleRect::center().x)
    , cy(VisibleRect::center().y)
    , top(VisibleRect::top().y)
    , bottom(VisibleRect::bottom().y)
    , _level(level)
    , _mission(mission)
{
}

float MissionSetUp::carContentWidth() const
{
    // Without a car the width is 0, so spacing computed from it collapses to nothing.
    return _level.car != nullptr ? _level.car->getContentSize().width : 0.0f;
}

engine::Vec2 MissionSetUp::carPosition() const
{
    return _level.car != nullptr ? _level.car->getPosition() : engine::Vec2();
}

void MissionSetUp::clearParkedCars()
{
    _level.removeCarsAddedToLevel();
}

void MissionSetUp::carStart(const engine::Vec2& point, float angle)
{
    _level.setStartingPositionForCar(point, angle);
}

engine::Node* MissionSetUp::gate(int k) const
{
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (k < 0 || k >= static_cast<int>(_level.checkPoints.size())) {
        return nullptr;
    }
    return _level.checkPoints[static_cast<std::size_t>(k)];
}

void MissionSetUp::arrowAtGate(int k)
{
    // A missing gate leaves the arrow's present target untouched, whereas arrowAt hands on
    // whatever it is given, null included.
    if (engine::Node* target = gate(k)) {
        arrowAt(target);
    }
}

void MissionSetUp::arrowAt(engine::Node* node)
{
    _level.setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(node);
}

void MissionSetUp::lapsRequired(int laps)
{
    _level.lapsRequired = laps;
}

void MissionSetUp::addPeople(PersonType type, int n)
{
    for (int i = 0; i < n; ++i) {
        // The name is read from the level's counter on each turn, not from i, so a second call
        // does not start again at "0".
        _level.addSinglePerson(type, std::to_string(_level.nextPersonId));
    }
}

int MissionSetUp::peopleCount() const
{
    return static_cast<int>(_level.people.size());
}

Person* MissionSetUp::person(int k) const
{
    return LevelLayer::personAt(people(), k);
}

std::vector<Person*> MissionSetUp::people() const
{
    return _level.getPersonMapAsVector();
}

void MissionSetUp::lineUp(int from, int to, float spacing, float rotation, float x, float y0)
{
    auto all = people();
    _level.positionRangeOfPeopleVertically(all, from, to, spacing, rotation, x, y0);
}

void MissionSetUp::lineAcross(int from, int to, float spacing, float rotation, float x0, float y)
{
    auto all = people();
    _level.positionRangeOfPeopleHorizonally(all, from, to, spacing, rotation, x0, y);
}

void MissionSetUp::block(int from, int to, int perRow, float rowGap, float spacing, float rotation, float x0, float y0)
{
    auto all = people();
    _level.positionRangeOfPeopleInABlock(all, from, to, perRow, rowGap, spacing, rotation, x0, y0);
}

void MissionSetUp::scatter(int from, int to, const Span& x, const Span& y)
{
    auto all = people();
    _level.positionRangeOfPeopleRandomly(all, from, to, spansAsRect(x, y));
}

void MissionSetUp::walkBackAndForth(int first, int last, const engine::Vec2& from, const engine::Vec2& to,
    float duration, float rotationThere, float rotationBack, int leastOffset, int greatestOffset)
{
    // Numbering here starts at 1 with the last included: the people placed by lineUp(0, 5, ...)
    // are first 1, last 5.
    auto all = people();
    _level.movePeopleBackAndForthFromPositions(all, first, last, from, to, duration, rotationThere, rotationBack,
        leastOffset, greatestOffset);
}

void MissionSetUp::moveToAndBack(engine::Node* node, float delay, float duration, const engine::Vec2& from,
    const engine::Vec2& to, float rotationThere, float rotationBack, bool repeat)
{
    if (node != nullptr) {
        _level.playMoveToAndBackAnimation(node, delay, duration, from, to, rotationThere, rotationBack, repeat);
    }
}

void MissionSetUp::lineUpTheMiddle(int n)
{
    // Guards the division. With h 480, n 4 and bottom 0 the spacing is 120, giving y 0, 120, 240
    // and 360.
    if (n > 0) {
        lineUp(0, n, h / static_cast<float>(n), 270.0f, cx, bottom);
    }
}

void MissionSetUp::fiveSpotsThreeDeep()
{
    // Repeating the same x stacks the columns: people 0, 5 and 10 share one spot, as do 1, 6 and
    // 11.
    columnsOfFive(0, {cx, cx, cx});
}

void MissionSetUp::fiveColumnsFromTheMiddle()
{
    columnsOfFive(0, {cx, cx + 20.0f, cx + 40.0f, cx + 60.0f, cx + 80.0f});
}

void MissionSetUp::fourColumnsAroundTheMiddle()
{
    const float middle = w / 2.0f;
    // The list order decides who stands where: with w 480, people 0 to 4 are at x 340, 5 to 9 at
    // 360, 10 to 14 at 140 and 15 to 19 at 120.
    columnsOfFive(0, {middle + 100.0f, middle + 120.0f, middle - 100.0f, middle - 120.0f});
}

void MissionSetUp::scatterAll(int n, float margin)
{
    scatter(0, n, acrossInset(margin), upInset(margin));
}

void MissionSetUp::form(Formation formation, int n, float margin)
{
    // Only the line and the scatter use n; the column formations have fixed sizes of 15, 25 and 20
    // people. The margin matters to the scatter alone.
    switch (formation) {
    case Formation::LineUpTheMiddle: lineUpTheMiddle(n); break;
    case Formation::FiveSpotsThreeDeep: fiveSpotsThreeDeep(); break;
    case Formation::FiveColumnsFromTheMiddle: fiveColumnsFromTheMiddle(); break;
    case Formation::FourColumnsAroundTheMiddle: fourColumnsAroundTheMiddle(); break;
    case Formation::ScatterAll: scatterAll(n, margin); break;
    }
}

void MissionSetUp::columnsOfFive(int first, std::initializer_list<float> columnsX)
{
    constexpr int PerColumn = 5;
    constexpr float Foot = 30.0f;
    constexpr float Spacing = 40.0f;
    constexpr float FacingDown = 270.0f;
    for (const float x : columnsX) {
        lineUp(first, first + PerColumn, Spacing, FacingDown, x, Foot);
        // Moves on to the next five people, so columns take consecutive ranges: 0 to 4, then 5 to
        // 9 when first starts at 0.
        first += PerColumn;
    }
}

void MissionSetUp::everybodyLooksAtCar()
{
    auto all = people();
    _level.makeAllPeopleLookAtCar(all);
}

void MissionSetUp::chaseCar(int from, int to)
{
    auto all = people();
    _level.makeRangeOfPeopleMoveTowardsCar(all, from, to);
}

void MissionSetUp::powerUpsAtRandom(PowerUpType type, int n, const Span& x, const Span& y)
{
    _level.addPowerUpsRandomlyToBackGround(type, n, spansAsRect(x, y));
}

void MissionSetUp::powerUpsAtRandom(PowerUpType type, int n)
{
    _level.addPowerUpsRandomlyToBackGround(type, n);
}

void MissionSetUp::powerUpAt(PowerUpType type, const engine::Vec2& point)
{
    _level.addPowerUpToLevelAndAnimate(type, point);
}

void MissionSetUp::powerUpsAtRandom(const PowerUpMix& mix, const Span& x, const Span& y)
{
    // The array order fixes the order in which the kinds are added.
    const std::pair<PowerUpType, int> kinds[] = {
        {PowerUpType::Tyre, mix.tyres}, {PowerUpType::Shield, mix.shields}, {PowerUpType::Nitro, mix.nitros}};
    for (const auto& [type, n] : kinds) {
        if (n > 0) {
            powerUpsAtRandom(type, n, x, y);
        }
    }
}

void MissionSetUp::nightMode(bool on)
{
    if (on) {
        _level.turnOnNightMode();
    } else {
        _level.turnOffNightMode();
    }
}

engine::Sprite* MissionSetUp::parkCar(StandardCarType type, float rotation, const engine::Vec2& point, float scale, bool plain)
{
    // The light is read at the moment of the call, so a car parked before the level's light exists
    // is given null.
    return _level.createStandardCarForUseOnLevel(type, rotation, point, scale, _level.getLevelLight(), plain);
}

StandardCarType MissionSetUp::randomCarType()
{
    return CarFactory::generateRandomCarType();
}

void MissionSetUp::parkOnBays(const std::vector<engine::Vec2>& bays, const std::vector<BayCar>& cars, float scale,
    std::optional<StandardCarType> type)
{
    _level.parkCarsOnBays(bays, cars, scale, type);
}

void MissionSetUp::later(float seconds, std::function<void()> call)
{
    // The call may run after a later reset, so whatever it captures must still be valid then.
    _level.runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::Call::create(std::move(call))));
}

void MissionSetUp::pulse(engine::Node* node, float factor, float seconds)
{
    if (node == nullptr) {
        return;
    }
    auto* swell = engine::ScaleBy::create(seconds, factor);
    // The reverse undoes the swell before each repeat, so the node returns to its starting scale
    // instead of growing with every round.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(swell, swell->reverse())));
}

void MissionSetUp::lineTheEdges(int perEdge, float inset, float rotation)
{
    // Keeps the two divisions below away from zero.
    if (perEdge <= 0) {
        return;
    }
    const float up = h / static_cast<float>(perEdge);
    const float across = w / static_cast<float>(perEdge);
    // With perEdge 5, h 500 and w 800, people 0 to 4 go up the left at y 0 to 400 and 5 to 9 up
    // the right; 10 to 14 follow the bottom at x 0 to 640 and 15 to 19 the top. With fewer than 20
    // people, the later edges are the ones left short.
    lineUp(0, perEdge, up, rotation, inset, 0.0f);
    lineUp(perEdge, 2 * perEdge, up, rotation, w - inset, 0.0f);
    lineAcross(2 * perEdge, 3 * perEdge, across, rotation, 0.0f, 0.0f);
    lineAcross(3 * perEdge, 4 * perEdge, across, rotation, 0.0f, h - inset);
}
