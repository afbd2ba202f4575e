#pragma once

#include "codes/RaceTrack2LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

class MissionSetUp;

// The second race track: three-lap races between a start/finish gate and a halfway gate,
// two of them on the reverse grid, watched by a hundred spectators in a row along the bottom
// and in four crowds at the corners; nine cars stand parked round the track, every mission
// parking them afresh, and a light follows the car.
class RaceTrack2LevelLayer : public FramedLevelLayer, public RaceTrack2LevelCodes {
public:
    static RaceTrack2LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    RaceTrack2LevelLayer();

    // The two gates of the current mission (lap mode: "start/finish" then "halfway").
    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }

    bool hasPassedHalfway() const { return _course.hasPassedHalfway(); }
    bool hasPassedStartFinish() const { return _course.hasPassedStartFinish(); }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<RaceTrack2LevelLayer>;

    void addSpectators(MissionSetUp& steps);
    void addCars(MissionSetUp& steps);
    void startRace(MissionSetUp& steps, bool reverseGrid);
    void arrowAndCarOnStartFinish(MissionSetUp& steps);
    void raceSpectatorsFirst(MissionSetUp& steps, bool reverseGrid);
    void raceWithPowerUps(MissionSetUp& steps, bool reverseGrid);
    void survivalStart(MissionSetUp& steps, const engine::Vec2& start, float rotation, int people, int shields,
        int nitros);
    void runDown(MissionSetUp& steps, int mission);

    void setUpRace(MissionSetUp& steps);
    void setUpReverseGridRace(MissionSetUp& steps);
    void setUpRaceWithPowerUps(MissionSetUp& steps);
    void setUpRaceSpectatorsFirst(MissionSetUp& steps);
    void setUpReverseGridRaceWithPowerUps(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpDemolition1(MissionSetUp& steps);
    void setUpDemolition2(MissionSetUp& steps);
    void setUpDemolition3(MissionSetUp& steps);
    void setUpDemolition4(MissionSetUp& steps);
    void setUpDemolition5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    TwoGateCourse _course;
};
