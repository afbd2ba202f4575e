#pragma once

#include "engine/base/Vec2.h"
#include "game/records/PersonType.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/OrderedCheckPointCourse.h"

#include <initializer_list>
#include <vector>

class MissionSetUp;

// What a sports ground is made of: its fixed power-up spots (which no mission uses), the
// spots its gates stand on, its gate layouts over those spots (layout k at index k - 1),
// and whether its gates are hidden once laid.
struct SportsGroundTables {
    std::vector<engine::Vec2> powerUpPositions;
    std::vector<engine::Vec2> checkPointPositions;
    std::vector<OrderedCheckPointCourse::SpotLayout> layouts;
    bool gatesHidden = false;
};

// A line of a formation: people from `first` on, in a row (across) or a column (up) from
// the point, all turned to the rotation.
struct FormationLine {
    enum class Kind { Row, Column };
    int first;
    Kind kind;
    float x;
    float y;
    float rotation = 270.0f;
};

// The shape the sports grounds share (the baseball pitch, the basketball court, the track and
// field): no outline, a light that follows the car at height 300, one lap, time trials over
// an ordered check-point course laid on a spot table, a mascot chase, crowds in formations,
// walkers crossing the ground diagonally, and crowds to run down. A ground supplies its
// tables and its mission tables; its set-ups are written with the steps below.
class SportsGroundLevelLayer : public FramedLevelLayer {
public:
    // `addCheckPointsStage1` ... : the eight gates of layout k (from 1); nothing for a
    // layout the ground does not have.
    void addCheckPointsStage(int layout);
    // One nitro on each fixed power-up spot.
    void addPowerUps();
    // Fifty-five pedestrians who, after a moment, walk back and forth along the four sides:
    // the lines across start 2 s on, the lines up 1 s on, each with the people there then.
    void addPeople();

    const std::vector<engine::Vec2>& getCheckPointPositions() const { return checkPointPositions; }
    const std::vector<engine::Vec2>& getPowerUpPositions() const { return powerUpPositions; }
    const OrderedCheckPointCourse& getCourse() const { return _course; }

    static constexpr int MascotBodyTag = 69;

protected:
    explicit SportsGroundLevelLayer(const SportsGroundTables& tables);

    // The power-up spots, then the gate spots.
    void fillPositionTables() override;

    // --- Set-up steps the grounds share -------------------------------------------------
    // A time trial's course: parked cars cleared, the layout's gates, the arrow at gate "1",
    // the car on the "start" gate with the rotation.
    void layCourse(MissionSetUp& steps, int layout, float startRotation);
    // People of the formation, `perLine` to a line, `spacing` apart.
    static void placeFormation(MissionSetUp& steps, int perLine, float spacing, std::initializer_list<FormationLine> lines);
    // Crowds a time trial's course runs through, the crowd's people all turning to the car:
    // seventy with sixty in six columns of ten (40 to 49 nowhere) and 8 nitros; fifty in
    // rows and columns of five (25 to 29 and 40 to 44 nowhere) and 8 nitros; seventy-five in
    // rows and columns of five, two rows turned (10 to 14, 30 to 34, 45 to 49 nowhere) and
    // 13 nitros; seventy-five scattered 30 in from the edges with 5 nitros and 5 shields.
    void sixColumnsOfTen(MissionSetUp& steps, PersonType crowd, int layout, float startRotation);
    void rowsAndColumns(MissionSetUp& steps, PersonType crowd, int layout, float startRotation);
    void rowsColumnsAndTurnedRows(MissionSetUp& steps, PersonType crowd, int layout, float startRotation);
    void throughAScatteredCrowd(MissionSetUp& steps, PersonType crowd, int layout, float startRotation);
    // The mascot chase: the crowd of 60 of the type scattered, then the mascot (body tag 69)
    // pulsing on the far side, 10 nitros and the shields at random, everybody turning to
    // the car, the arrow at the mascot and the car on the near side.
    void mascotChase(MissionSetUp& steps, PersonType crowd, int shields);
    // Fifty of the type: forty walking back and forth across the ground's diagonals, ten
    // scattered, 12 nitros and 5 shields at random, everybody turning to the car.
    void diagonalWalkers(MissionSetUp& steps, PersonType crowd);
    // A demolition: the car at the centre, n of the type, 3 tyres and the nitros, all
    // scattered 50 in from the edges and turning to the car.
    // The first `chasers` of them run at the car from the start.
    void crowdToRunDown(MissionSetUp& steps, PersonType crowd, int n, int nitros, int chasers = 0);
    // A survival's start: the car at the centre facing up, n of the type, then the tyres,
    // shields and nitros 50 in from the edges.
    void chasersAtTheCentre(MissionSetUp& steps, PersonType crowd, int n, int tyres, int shields, int nitros);
    // The last demolition: as above with 30 mascots (plain bodies, no chase target) and then
    // 10 of the type, the mascots running at the car.
    void mascotsToRunDown(MissionSetUp& steps, PersonType crowd, int nitros);

    OrderedCheckPointCourse _course{*this};
    std::vector<engine::Vec2> powerUpPositions;
    std::vector<engine::Vec2> checkPointPositions;

private:
    void carAtCentre(MissionSetUp& steps, float rotation);

    const SportsGroundTables& _tables;
};
