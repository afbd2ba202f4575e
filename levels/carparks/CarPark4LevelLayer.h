#pragma once

#include "codes/CarPark4LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <vector>

class CarParkLight;
class MissionSetUp;

// The night car park: a large lot of sixty bays, eight lamp posts and a light that follows
// the car. Every mission is played at night (the set-ups turn the night on, the reset turns
// it off): the lot tinted blue, the lamps glowing, the people carrying flash lights. Time
// trials run from "start" to "finish" or two laps of a two-gate course, some among 21 cars
// parked at random; guards chase the car in survival, pedestrians in columns, rows and
// groups wait to be run down in demolition.
class CarPark4LevelLayer : public FramedLevelLayer, public CarPark4LevelCodes {
public:
    static CarPark4LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark4LevelLayer();

    // The car's start at the bottom right, the night off, then the frame's reset.
    void reset() override;

    // On: the level layer's night, the level's light (made when missing) in blue, the lamps
    // glowing and the flash lights of everybody there. Off undoes it.
    void turnOnNightMode() override;
    void turnOffNightMode() override;

    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    const TwoGateCourse& course() const { return _course; }

    // Parks 21 random cars, one on a bay drawn from each of its groups; bays 16 and 54 stay free.
    void addCarsForDemolitionMode();

    const std::vector<CarParkLight*>& getCarParkLights() const { return _carParkLights; }
    const std::vector<engine::Vec2>& getParkingBayPositions() const { return _parkingBayPositions; }

protected:
    void addPropsOverOutline() override;
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark4LevelLayer>;

    void addLights();

    void setUpTimeTrial(MissionSetUp& steps);
    void guardsAtNight(MissionSetUp& steps, int guards, int shields, int nitros);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void targetsAmongParkedCars(MissionSetUp& steps, int pedestrians, int tyres, int nitros);
    void threeColumnsOfFive(MissionSetUp& steps);
    void fiveGroupsAtRandom(MissionSetUp& steps);
    void setUpDemolition1(MissionSetUp& steps);
    void setUpDemolition2(MissionSetUp& steps);
    void setUpDemolition3(MissionSetUp& steps);
    void setUpDemolition4(MissionSetUp& steps);
    void setUpDemolition5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    TwoGateCourse _course;
    std::vector<CarParkLight*> _carParkLights;
    std::vector<engine::Vec2> _parkingBayPositions;
};
