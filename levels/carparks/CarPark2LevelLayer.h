#pragma once

#include "codes/CarPark2LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"

#include <initializer_list>

class MissionSetUp;

// The second car park, the one with the roundabout. Its first five time trials run from a
// "start" gate near the left edge to a "finish" gate near the right edge past pedestrians
// walking back and forth; the sixth sends the car five times round the roundabout, counted
// by two sensor gates, before the finish opens. Survival sets security guards on the car,
// demolition sets pedestrians running at it.
class CarPark2LevelLayer : public FramedLevelLayer, public CarPark2LevelCodes {
public:
    static CarPark2LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark2LevelLayer();

    // The level layer's reset (which ends with the set-up), then the roundabout state.
    void reset() override;

    // The course: "start" (a marking only), with the roundabout its two sensors, then "finish".
    void addCheckPoints(bool roundabout);

    // The hook of the roundabout mission: a lap at sensor 1 once sensor 2 has been passed
    // since the last; the finish opens at the fifth lap.
    bool onRoundaboutContact(DirectionCarIsFacing direction, engine::PhysicsContact& contact);

    bool isFinishEnabled() const { return _finishEnabled; }
    bool hasPassedFirstSensor() const { return _firstSensorPassed; }
    int getRoundaboutLaps() const { return _roundaboutLaps; }
    int getFirstSensorCategory() const { return _firstSensorCategory; }
    int getSecondSensorCategory() const { return _secondSensorCategory; }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark2LevelLayer>;

    engine::Vec2 leftStart() const;
    engine::Vec2 middleStart() const;
    void walkBottomAndTopLines(MissionSetUp& steps, float legSeconds);
    void walkAllLines(MissionSetUp& steps, float legSeconds);
    void guardsWithPowerUps(MissionSetUp& steps, const engine::Vec2& start, int guards, int shields);
    void guardColumnsOfFive(MissionSetUp& steps, std::initializer_list<float> columnsX);
    void pedestriansRunningAtCar(MissionSetUp& steps, int tyres, int nitros, int chasers);

    void setUpPastTwoWalkers(MissionSetUp& steps);
    void setUpPastTwentyWalkers(MissionSetUp& steps);
    void setUpRoundabout(MissionSetUp& steps);
    void setUpGuardsInALine(MissionSetUp& steps);
    void setUpGuardsOnFiveSpots(MissionSetUp& steps);
    void setUpGuardsInFiveColumns(MissionSetUp& steps);
    void setUpGuardsInFourColumns(MissionSetUp& steps);
    void setUpGuardsScattered(MissionSetUp& steps);
    void setUpDemolition1(MissionSetUp& steps);
    void setUpDemolition2(MissionSetUp& steps);
    void setUpDemolition3To5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    bool _finishEnabled = false;
    bool _firstSensorPassed = false;
    int _roundaboutLaps = 0;
    int _firstSensorCategory = 1000;
    int _secondSensorCategory = 1001;
};
