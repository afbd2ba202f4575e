#pragma once

#include "codes/CarPark3LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <string>
#include <vector>

class MissionSetUp;

// The third car park: thirteen bays in three columns and a light that follows the car. Its
// time trials run from "start" to "finish" or three laps of a two-gate course, some among
// parked cars; one sends three rows of walkers across the lot on one-second timers. Security
// guards chase the car in survival, pedestrians wait to be run down in demolition.
class CarPark3LevelLayer : public FramedLevelLayer, public CarPark3LevelCodes {
public:
    static CarPark3LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark3LevelLayer();

    // The walker rows' counters back to their first walkers, then the frame's reset.
    void reset() override;

    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    const TwoGateCourse& course() const { return _course; }

    // The walker rows: each sends its next walker every second under its own key until its
    // last. The mission is not read.
    void runFirstRowOfPeopleAnimationForTimeTrialMode(const StageRule& mission);
    void runSecondRowOfPeopleAnimationForTimeTrialMode(const StageRule& mission);
    void runThirdRowOfPeopleAnimationForTimeTrialMode(const StageRule& mission);

    int getFirstRowCounter() const { return _rowCounters[0]; }
    int getSecondRowCounter() const { return _rowCounters[1]; }
    int getThirdRowCounter() const { return _rowCounters[2]; }

    const std::vector<engine::Vec2>& getParkingBayPositions() const { return _parkingBayPositions; }

protected:
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark3LevelLayer>;

    void runRow(int row);
    void tickRow(int row);

    void setUpTimeTrial(MissionSetUp& steps);
    void setUpSurvival(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);

    TwoGateCourse _course;
    int _rowCounters[3];
    std::vector<engine::Vec2> _parkingBayPositions;
};
