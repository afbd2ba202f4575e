#pragma once

#include "engine/base/Vec2.h"
#include "levels/frame/BayCar.h"
#include "game/records/PersonType.h"
#include "game/records/PowerUpType.h"
#include "game/records/StandardCarType.h"
#include "game/records/StageRule.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {
class Node;
class Sprite;
}
class FramedLevelLayer;
class Person;

// The steps a mission's set-up is written in. A set-up runs at the end of every level reset,
// after the level layer has removed every person, power-up and gate, reset the car and put
// it at the centre; parked cars stay until a set-up clears them. Points are in background
// coordinates, angles in degrees; people are counted from 0 in the order they were added
// (their names "0", "1", ... are their keys), and a range of people [from, to) is cut to the
// people there are, so a person the factory could not make never costs more than a place.
class MissionSetUp {
public:
    // How the chasers of a survival stand before the chase (see the steps of the same names).
    enum class Formation { LineUpTheMiddle, FiveSpotsThreeDeep, FiveColumnsFromTheMiddle, FourColumnsAroundTheMiddle, ScatterAll };

    // A span of random values; a span whose end is below its start draws between the two.
    struct Span {
        float from;
        float to;
    };

    MissionSetUp(FramedLevelLayer& level, const StageRule& mission);

    // The level's size and the screen's anchors, as set-ups read them.
    const float w; // the background's width
    const float h; // the background's height
    const float cx; // x of the visible centre
    const float cy; // y of the visible centre
    const float top; // y of the visible top edge
    const float bottom; // y of the visible bottom edge

    // "x from m to w - m", "y from m to h - m".
    Span acrossInset(float margin) const { return {margin, w - margin}; }
    Span upInset(float margin) const { return {margin, h - margin}; }

    FramedLevelLayer& level() const { return _level; }
    const StageRule& mission() const { return _mission; }
    int numberOfPeople() const { return _mission.numberOfPeople; }
    float carContentWidth() const;
    engine::Vec2 carPosition() const;

    // Clear parked cars.
    void clearParkedCars();

    // Car start: the car's start heading and its place.
    void carStart(const engine::Vec2& point, float angle);

    // Arrow target: gate k of the check-point list (counted from 0; nothing when missing), or
    // any node.
    void arrowAtGate(int k);
    void arrowAt(engine::Node* node);
    // Gate k of the check-point list, or null.
    engine::Node* gate(int k) const;

    // Laps required.
    void lapsRequired(int laps);

    // People: n people of the type, named by the level's person counter.
    void addPeople(PersonType type, int n);
    int peopleCount() const;
    Person* person(int k) const; // null when missing

    // Placements of a range [from, to) of people.
    void lineUp(int from, int to, float spacing, float rotation, float x, float y0);     // k-th at (x, y0 + k spacing)
    void lineAcross(int from, int to, float spacing, float rotation, float x0, float y); // k-th at (x0 + k spacing, y)
    void block(int from, int to, int perRow, float rowGap, float spacing, float rotation, float x0, float y0);
    void scatter(int from, int to, const Span& x, const Span& y); // random points, random rotations
    // People 0 to 4n - 1 along the four edges, n to an edge, each edge in n equal steps
    // from 0: up the left (x inset) and the right (x w - inset), along the bottom (y 0) and
    // the top (y h - inset).
    void lineTheEdges(int perEdge, float inset, float rotation);

    // Walking back and forth: people first..last (counted from 1, both included), each with
    // both ends shifted back by a whole random (dx, dy) between the two offsets.
    void walkBackAndForth(int first, int last, const engine::Vec2& from, const engine::Vec2& to, float duration,
        float rotationThere, float rotationBack, int leastOffset, int greatestOffset);
    void moveToAndBack(engine::Node* node, float delay, float duration, const engine::Vec2& from,
        const engine::Vec2& to, float rotationThere, float rotationBack, bool repeat);

    // The chasers' formations: a line of n up the visible centre from the visible bottom
    // (spacing h / n, facing down); three fives on the same five spots of the centre column;
    // five columns of five from the centre rightwards, 20 apart; four columns of five at 100
    // and 120 either side of the level's middle; or all n at random in the level less the
    // margin.
    void lineUpTheMiddle(int n);
    void fiveSpotsThreeDeep();
    void fiveColumnsFromTheMiddle();
    void fourColumnsAroundTheMiddle();
    void scatterAll(int n, float margin);
    // One of those, for n people (the scatter keeps the margin).
    void form(Formation formation, int n, float margin);

    // The guards' columns: five people a column from `first` on, column j at x of the list,
    // the k-th of a column at y 30 + 40 k, facing down.
    void columnsOfFive(int first, std::initializer_list<float> columnsX);

    // Behaviours.
    // Swells the node by the factor over the seconds and back, without end.
    void pulse(engine::Node* node, float factor, float seconds);
    void everybodyLooksAtCar();
    void chaseCar(int from, int to);

    // Power-ups: n at random points with x in the x span and y in the y span, or across the
    // whole level (10 to w - 10, 10 to h - 10), or one at a point.
    void powerUpsAtRandom(PowerUpType type, int n, const Span& x, const Span& y);
    void powerUpsAtRandom(PowerUpType type, int n);
    void powerUpAt(PowerUpType type, const engine::Vec2& point);
    // Tyres, then shields, then nitros, at random points of the spans.
    struct PowerUpMix {
        int tyres = 0;
        int shields = 0;
        int nitros = 0;
    };
    void powerUpsAtRandom(const PowerUpMix& mix, const Span& x, const Span& y);

    // Light: the level's night mode on or off (lamps are the level's own).
    void nightMode(bool on);

    // Parked cars: one of the type, lit by the level's light unless plain; null when the car
    // factory makes none.
    engine::Sprite* parkCar(StandardCarType type, float rotation, const engine::Vec2& point, float scale, bool plain = false);
    static StandardCarType randomCarType();
    // Parked cars on a level's bays, made in the order given: each at its bay's point with its
    // rotation, of the type given or, without one, of a random ordinary type drawn for each.
    using BayCar = ::BayCar;
    void parkOnBays(const std::vector<engine::Vec2>& bays, const std::vector<BayCar>& cars, float scale,
        std::optional<StandardCarType> type = std::nullopt);

    // A call the level makes after the delay (an action of the level: a reset stops none).
    void later(float seconds, std::function<void()> call);

private:
    std::vector<Person*> people() const;

    FramedLevelLayer& _level;
    const StageRule& _mission;
};
