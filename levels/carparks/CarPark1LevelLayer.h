#pragma once

#include "codes/CarPark1LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"

class MissionSetUp;

// The first car park, the one that teaches the controls. Its time trials run from a "start"
// gate near the left edge to a "finish" gate near the right edge, the first six each
// teaching one control with a demonstration in the popup; survival sets security guards on
// the car and demolition lines pedestrians up to be run down.
class CarPark1LevelLayer : public FramedLevelLayer, public CarPark1LevelCodes {
public:
    static CarPark1LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
        const GameType& gameType, const Level& level, const CarInfo& carInfo);

    CarPark1LevelLayer();

    // The car back at its start, then the level layer's reset (which ends with the set-up).
    void reset() override;

    // The course: "start" at (60, h/2), "finish" at (w - 60, h/2), the finish is entry 1.
    void addCheckPoints();

    float getStartRotation() const { return _startRotation; }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<CarPark1LevelLayer>;

    engine::Vec2 startPoint() const;
    void carStart(MissionSetUp& steps);

    void setUpPointToPoint(MissionSetUp& steps);
    void setUpWalkersAcrossTheCourse(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvivalTwoColumns(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpPedestriansLookingOn(MissionSetUp& steps);
    void setUpBlockOf40(MissionSetUp& steps);
    void setUpBlockOf40InRowsOf10(MissionSetUp& steps);

    float _startRotation = 90.0f;
};
