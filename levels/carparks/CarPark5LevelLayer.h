#pragma once

#include "codes/CarPark5LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <vector>

class MissionSetUp;

// The police car park: nine police cars in three blocks and a light that follows the car.
// Its time trials run from "start" to "finish" or three or five laps of a two-gate course;
// police officers chase the car in survival and are the targets in demolition.
class CarPark5LevelLayer : public FramedLevelLayer, public CarPark5LevelCodes {
public:
    static CarPark5LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark5LevelLayer();

    // The car's start at the bottom middle facing up, then the frame's reset.
    void reset() override;

    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    const TwoGateCourse& course() const { return _course; }

    const std::vector<engine::Vec2>& getParkingBayPositions() const { return _parkingBayPositions; }

protected:
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark5LevelLayer>;

    void setUpTimeTrial(MissionSetUp& steps);
    void setUpSurvival(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);

    TwoGateCourse _course;
    std::vector<engine::Vec2> _parkingBayPositions;
};
