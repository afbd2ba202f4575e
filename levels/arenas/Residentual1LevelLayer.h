#pragma once

#include "codes/Residentual1LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/OrderedCheckPointCourse.h"

class MissionSetUp;

// The first residential street: courses of six numbered check points round the blocks
// between fourteen parked cars, with pedestrians walking back and forth along the four edges
// of the level (and out past them); in demolition the walkers are the targets. Nitros lie
// on fixed spots and a light follows the car. People pass through the level's edge.
class Residentual1LevelLayer : public FramedLevelLayer, public Residentual1LevelCodes {
public:
    static Residentual1LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    Residentual1LevelLayer();

    int currentCheckPointTag() const { return _course.currentCheckPointTag(); }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;

private:
    using Mission = MissionRow<Residentual1LevelLayer>;

    void addCars(MissionSetUp& steps);
    void addPowerUps(MissionSetUp& steps);
    void addPeople(MissionSetUp& steps);
    void timeTrial(MissionSetUp& steps, int mission);
    void demolition(MissionSetUp& steps, int mission);

    void setUpTimeTrial1(MissionSetUp& steps);
    void setUpTimeTrial2(MissionSetUp& steps);
    void setUpTimeTrial3(MissionSetUp& steps);
    void setUpTimeTrial4(MissionSetUp& steps);
    void setUpTimeTrial5(MissionSetUp& steps);
    void setUpTimeTrial6(MissionSetUp& steps);
    void setUpTimeTrial7(MissionSetUp& steps);
    void setUpDemolition1(MissionSetUp& steps);
    void setUpDemolition2(MissionSetUp& steps);
    void setUpDemolition3(MissionSetUp& steps);
    void setUpDemolition4(MissionSetUp& steps);
    void setUpDemolition5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    OrderedCheckPointCourse _course;
};
