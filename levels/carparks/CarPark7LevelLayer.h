#pragma once

#include "codes/CarPark7LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <vector>

class MissionSetUp;

// The fast-food car park: a restaurant building over the lot, fifteen bays filled with random
// cars and ten walkers who cross the lot after a short wait. Five time trials run from
// "start" to "finish", four are two laps of a two-gate course; guards chase the car in
// survival, pedestrians wait to be run down in demolition. The level moves a light of its
// own but never makes one, so its parked cars stay unlit.
class CarPark7LevelLayer : public FramedLevelLayer, public CarPark7LevelCodes {
public:
    static CarPark7LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark7LevelLayer();

    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    const TwoGateCourse& course() const { return _course; }

    // A random car on every bay (a car the factory cannot make is left out).
    void addCars();
    // The cars, ten pedestrians, and 3 s later their walks up and down past the building.
    void addCarsAndPeopleForStage();

    const std::vector<engine::Vec2>& getParkingBayPositions() const { return _parkingBayPositions; }

protected:
    void addSpritesUnderOutline() override;
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark7LevelLayer>;

    void startTheWalks();

    void setUpTimeTrial(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);

    TwoGateCourse _course;
    std::vector<engine::Vec2> _parkingBayPositions;
};
