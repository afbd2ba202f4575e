#pragma once

#include "codes/TrackAndFieldLevelCodes.h"
#include "levels/frame/SportsGroundLevelLayer.h"

// The athletics field. Its time trials run over visible gates between athletes standing in
// formations, scattered or walking the diagonals, the last one a mascot chase; in survival
// the athletes (and at last a mixed crowd round the edges) chase the car; in demolition they
// are to be run down.
class TrackAndFieldLevelLayer : public SportsGroundLevelLayer, public TrackAndFieldLevelCodes {
public:
    static TrackAndFieldLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    TrackAndFieldLevelLayer();

protected:
    void createTimeTrialStageRules() override;
    void createTimeSurvivalStageRules() override;
    void createDemolitionTrialStageRules() override;

private:
    using Mission = MissionRow<TrackAndFieldLevelLayer>;

    void setUpColumnsCourse1(MissionSetUp& steps);
    void setUpColumnsCourse2(MissionSetUp& steps);
    void setUpColumnsCourse3(MissionSetUp& steps);
    void setUpRowsAndColumns(MissionSetUp& steps);
    void setUpRowsColumnsAndTurnedRows(MissionSetUp& steps);
    void setUpThroughAScatteredCrowd(MissionSetUp& steps);
    void setUpThroughDiagonalWalkers(MissionSetUp& steps);
    void setUpMascotChase(MissionSetUp& steps);

    void setUpTwoColumnsOfTwentyFive(MissionSetUp& steps);
    void setUpTwoColumnsOfTen(MissionSetUp& steps);
    void setUpTwoColumnsAndARow(MissionSetUp& steps);
    void setUpTwentyScatteredTenComingIn(MissionSetUp& steps);
    void setUpFortyScattered(MissionSetUp& steps);
    void setUpEveryoneOnTheEdges(MissionSetUp& steps);

    void setUpFiveAthletes(MissionSetUp& steps);
    void setUpTenAthletes(MissionSetUp& steps);
    void setUpFifteenAthletes(MissionSetUp& steps);
    void setUpTwentyAthletes(MissionSetUp& steps);
    void setUpFortyAthletes(MissionSetUp& steps);
    void setUpFortyAthletesThirtyRunning(MissionSetUp& steps);
};
