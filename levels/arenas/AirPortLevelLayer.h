#pragma once

#include "engine/base/Vec2.h"
#include "game/records/AirPlaneType.h"
#include "codes/AirPortLevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/OrderedCheckPointCourse.h"

#include <map>
#include <vector>

class AirPlane;
class LightEffect;

// The airport. Its time trials are ordered check-point courses laid between twelve parked
// aeroplanes, each with its own gate layout; in survival security guards chase the car; in
// demolition pedestrians stand about in rows, columns or at random to be run down. The
// aeroplanes are obstacles the car can push, lit by the light that follows the car.
class AirPortLevelLayer : public FramedLevelLayer, public AirPortLevelCodes {
public:
    static AirPortLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    AirPortLevelLayer();

    static constexpr int Layouts = 9;
    // `addCheckPointsStage1` ... `addCheckPointsStage9`: the gates of layout k (from 1).
    void addCheckPointsStage(int layout);
    // The eight time-trial nitros on their fixed spots.
    void addPowerUps();

    // The twelve aeroplanes on their stands, lit by the level's light when it exists.
    void addPlanes();
    // Every aeroplane placed goes; the keys start again from 0.
    void removePlanesAddedToLevel();
    // An aeroplane named and keyed by the next key, tagged as an obstacle, on the background
    // at z 3; null (and the key not used up) when the factory makes none.
    AirPlane* createAirPlaneForUseOnLevelAndAddLightSourceToIt(
        AirPlaneType type, float rotation, const engine::Vec2& point, float scale, LightEffect* light);

    const std::map<int, AirPlane*>& getPlanes() const { return planes; }
    int getNextPlaneKey() const { return nextPlaneKey; }
    const std::vector<engine::Vec2>& getPlanePositions() const { return planePositions; }
    const std::vector<engine::Vec2>& getPowerUpPositions() const { return powerUpPositions; }
    const OrderedCheckPointCourse& getCourse() const { return _course; }

protected:
    void fillPositionTables() override;
    void createTimeTrialStageRules() override;
    void createTimeSurvivalStageRules() override;
    void createDemolitionTrialStageRules() override;

private:
    using Mission = MissionRow<AirPortLevelLayer>;

    void timeTrial(MissionSetUp& steps, int layout, float startRotation);
    void setUpCourse1(MissionSetUp& steps);
    void setUpCourse2(MissionSetUp& steps);
    void setUpCourse3(MissionSetUp& steps);
    void setUpCourse4(MissionSetUp& steps);
    void setUpCourse5(MissionSetUp& steps);
    void setUpCourse6(MissionSetUp& steps);
    void setUpCourse7(MissionSetUp& steps);
    void setUpCourse8(MissionSetUp& steps);
    void setUpCourse9(MissionSetUp& steps);

    void guards(MissionSetUp& steps, int n, int tyres, int shields, int nitros);
    void setUpGuardsInAColumnAndTwoRows(MissionSetUp& steps);
    void setUpGuardsInTwoColumns(MissionSetUp& steps);
    void setUpGuardsOnFiveSpotsAndARow(MissionSetUp& steps);
    void setUpGuardsInFourColumnsAndTwoRows(MissionSetUp& steps);
    void setUpGuardsOnTheEdges(MissionSetUp& steps);
    void setUpGuardsScattered(MissionSetUp& steps);

    void pedestrians(MissionSetUp& steps, int n, int nitros);
    void planesAgain();
    void setUpFiveScattered(MissionSetUp& steps);
    void setUpTenScattered(MissionSetUp& steps);
    void setUpThreeRows(MissionSetUp& steps);
    void setUpThreeColumns(MissionSetUp& steps);
    void setUpFortyScattered(MissionSetUp& steps);
    void setUpFortyScatteredThirtyRunning(MissionSetUp& steps);

    OrderedCheckPointCourse _course{*this};
    std::vector<engine::Vec2> powerUpPositions;
    int nextPlaneKey = 0;
    std::vector<engine::Vec2> planePositions;
    std::map<int, AirPlane*> planes;
};
