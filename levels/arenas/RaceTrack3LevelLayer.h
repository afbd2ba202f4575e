#pragma once

#include "codes/RaceTrack3LevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

class MissionSetUp;

// The third race track: three-lap races between a start/finish gate and a halfway gate, two
// of them on the reverse grid, with eleven nitros on fixed spots and a hundred spectators
// along the edges; survival sets people on the car, demolition sets the car on them. No
// parked cars and no light of its own.
class RaceTrack3LevelLayer : public FramedLevelLayer, public RaceTrack3LevelCodes {
public:
    static RaceTrack3LevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    RaceTrack3LevelLayer();

    // The two gates of the current mission (lap mode: "start/finish" then "halfway").
    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }
    // One nitro on each of the eleven fixed spots.
    void addPowerUps();

    bool hasPassedHalfway() const { return _course.hasPassedHalfway(); }
    bool hasPassedStartFinish() const { return _course.hasPassedStartFinish(); }

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<RaceTrack3LevelLayer>;

    void race(MissionSetUp& steps, bool reverseGrid);
    void survivalStart(MissionSetUp& steps, int people, int shields, int nitros);
    void runDown(MissionSetUp& steps, const engine::Vec2& start, int chasers);

    void setUpRace(MissionSetUp& steps);
    void setUpReverseGridRace(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpDemolition(MissionSetUp& steps);
    void setUpDemolition5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    TwoGateCourse _course;
};
