#pragma once

#include "codes/CarPark6LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <vector>

class MissionSetUp;

// The hospital car park: 28 bays in rows, up to 28 parked cars, 25 pedestrians walking back
// and forth across the lot in every time trial, and paramedics and doctors who chase the car
// in survival and are the targets in demolition. Time trials run from "start" to "finish" or
// two laps of a two-gate course. The level moves a light of its own but never makes one, so
// its parked cars stay unlit.
class CarPark6LevelLayer : public FramedLevelLayer, public CarPark6LevelCodes {
public:
    static CarPark6LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark6LevelLayer();

    // The car's start at the bottom right facing down, then the frame's reset.
    void reset() override;

    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    const TwoGateCourse& course() const { return _course; }

    // Random cars on the seventeen bays of the demolitions.
    void addCarsForDemolitionMode();

    const std::vector<engine::Vec2>& getParkingBayPositions() const { return _parkingBayPositions; }

protected:
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark6LevelLayer>;

    void walkTheFiveLines(MissionSetUp& steps);
    void medicsWithPowerUps(MissionSetUp& steps, int paramedics, int doctors, int shields, int nitros);

    void setUpTimeTrial(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);

    TwoGateCourse _course;
    std::vector<engine::Vec2> _parkingBayPositions;
};
