#pragma once

#include "codes/RaceTrack1LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

class MissionSetUp;

// The first race track: three-lap races between a start/finish gate and a halfway gate, two
// of them on the reverse grid, watched by a hundred spectators along the edges; survival
// sets the spectators on the car, demolition sets the car on them. No parked cars and no
// light of its own.
class RaceTrack1LevelLayer : public FramedLevelLayer, public RaceTrack1LevelCodes {
public:
    static RaceTrack1LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    RaceTrack1LevelLayer();

    // The two gates of the current mission (lap mode: "start/finish" then "halfway").
    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }

    bool hasPassedHalfway() const { return _course.hasPassedHalfway(); }
    bool hasPassedStartFinish() const { return _course.hasPassedStartFinish(); }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<RaceTrack1LevelLayer>;

    void raceWatchedByTheRing(MissionSetUp& steps, bool reverseGrid);
    void twoColumnsOfFive(MissionSetUp& steps, float offset);
    void scatteredWithShieldBeside(MissionSetUp& steps, int people, int nitros);
    void scatteredRunDown(MissionSetUp& steps, int chasers);

    void setUpRace(MissionSetUp& steps);
    void setUpReverseGridRace(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);
    void setUpDemolitionWithChasers(MissionSetUp& steps);

    TwoGateCourse _course;
};
