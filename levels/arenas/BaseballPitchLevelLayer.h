#pragma once

#include "codes/BaseballPitchLevelCodes.h"
#include "levels/frame/SportsGroundLevelLayer.h"

// The baseball pitch. Its time trials run from base to base over hidden gates, the player
// following the arrow, past pedestrians in formations or walking the diagonals; the last
// one chases the mascot through a crowd. Its demolitions fill the pitch with people to run
// down. It has no survival missions.
class BaseballPitchLevelLayer : public SportsGroundLevelLayer, public BaseballPitchLevelCodes {
public:
    static BaseballPitchLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    BaseballPitchLevelLayer();

protected:
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;

private:
    using Mission = MissionRow<BaseballPitchLevelLayer>;

    void setUpAroundTheBases(MissionSetUp& steps);
    void setUpPastThreeColumnsOfFive(MissionSetUp& steps);
    void setUpPastThreeColumnsOfTen(MissionSetUp& steps);
    void setUpPastRowsAndColumns(MissionSetUp& steps);
    void setUpPastMoreRowsAndColumns(MissionSetUp& steps);
    void setUpThroughAScatteredCrowd(MissionSetUp& steps);
    void setUpThroughDiagonalWalkers(MissionSetUp& steps);
    void setUpMascotChase(MissionSetUp& steps);
    void setUpFivePedestrians(MissionSetUp& steps);
    void setUpTenPedestrians(MissionSetUp& steps);
    void setUpFifteenPedestrians(MissionSetUp& steps);
    void setUpTwentyPedestrians(MissionSetUp& steps);
    void setUpFortyPedestrians(MissionSetUp& steps);
    void setUpMascotsAndPedestrians(MissionSetUp& steps);
};
