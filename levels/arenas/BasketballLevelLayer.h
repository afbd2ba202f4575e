#pragma once

#include "codes/BasketballLevelCodes.h"
#include "levels/frame/SportsGroundLevelLayer.h"

// The basketball court, crowded with cheer leaders. Its time trials run over visible gates
// between cheer leaders standing in formations or walking the diagonals, the last one a
// mascot chase; in survival the cheer leaders (and at last a hundred mascots) chase the car;
// in demolition they are to be run down.
class BasketballLevelLayer : public SportsGroundLevelLayer, public BasketballLevelCodes {
public:
    static BasketballLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    BasketballLevelLayer();

protected:
    void createTimeTrialStageRules() override;
    void createTimeSurvivalStageRules() override;
    void createDemolitionTrialStageRules() override;

private:
    using Mission = MissionRow<BasketballLevelLayer>;

    void setUpColumnsCourse1(MissionSetUp& steps);
    void setUpColumnsCourse2(MissionSetUp& steps);
    void setUpColumnsCourse3(MissionSetUp& steps);
    void setUpRowsAndColumns(MissionSetUp& steps);
    void setUpRowsColumnsAndTurnedRows(MissionSetUp& steps);
    void setUpThroughAScatteredCrowd(MissionSetUp& steps);
    void setUpThroughDiagonalWalkers(MissionSetUp& steps);
    void setUpMascotChase(MissionSetUp& steps);

    void setUpTwoColumnsOfFive(MissionSetUp& steps);
    void setUpTwoColumnsOfTen(MissionSetUp& steps);
    void setUpTwoColumnsAndARow(MissionSetUp& steps);
    void setUpTwentyScatteredTenComingIn(MissionSetUp& steps);
    void setUpFortyScattered(MissionSetUp& steps);
    void setUpMascotsOnTheEdges(MissionSetUp& steps);

    void setUpFiveCheerLeaders(MissionSetUp& steps);
    void setUpTenCheerLeaders(MissionSetUp& steps);
    void setUpFifteenCheerLeaders(MissionSetUp& steps);
    void setUpTwentyCheerLeaders(MissionSetUp& steps);
    void setUpFortyCheerLeaders(MissionSetUp& steps);
    void setUpMascotsAndCheerLeaders(MissionSetUp& steps);
};
