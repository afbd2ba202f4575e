#pragma once

#include "codes/ServiceStationLevelCodes.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/TwoGateCourse.h"

#include <map>

namespace engine {
class Sprite;
}
class MissionSetUp;

// The service station: lap races round the forecourt and its building (three laps in the
// first three time trials, one against the clock in the last two), with parked cars on the
// bay row, twenty people about and two bins the car can push out of its way; survival sets
// pedestrians on the car, demolition sets the car on them. A light follows the car.
class ServiceStationLevelLayer : public FramedLevelLayer, public ServiceStationLevelCodes {
public:
    static ServiceStationLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color,
        const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo);

    ServiceStationLevelLayer();

    // The two gates of the current mission (lap mode: "start/finish" then "halfway").
    void addCheckPoints(bool reverseGrid, bool lapMode) { _course.addCheckPoints(reverseGrid, lapMode); }

    // A bin the car can push, at the point on the background, kept under the next bin key
    // (a key already taken keeps its bin). The two numbers change nothing; the time trials
    // pass 0 and 1. Null when the bin's picture is missing.
    engine::Sprite* createBinAndAddToBackground(float, const engine::Vec2& point, float);
    // Takes every bin off the level; the keys start from 0 again. A reset leaves the bins.
    void removeObjectsFromBackground();
    const std::map<int, engine::Sprite*>& getBins() const { return _bins; }

    bool hasPassedHalfway() const { return _course.hasPassedHalfway(); }
    bool hasPassedStartFinish() const { return _course.hasPassedStartFinish(); }

protected:
    void addPropsOverOutline() override;
    void createTimeTrialStageRules() override;
    void createDemolitionTrialStageRules() override;
    void createTimeSurvivalStageRules() override;

private:
    using Mission = MissionRow<ServiceStationLevelLayer>;

    void addCars(MissionSetUp& steps);
    void addSpectators(MissionSetUp& steps);
    void race(MissionSetUp& steps, int laps, bool reverseGrid, bool shieldByTheStart);
    void survivalStart(MissionSetUp& steps, int people, int tyres, int shields, int nitros);
    void demolitionStart(MissionSetUp& steps);
    void scatteredOnTheForecourt(MissionSetUp& steps, int chasers);

    void setUpRace(MissionSetUp& steps);
    void setUpReverseGridRace(MissionSetUp& steps);
    void setUpLapAgainstTheClock(MissionSetUp& steps);
    void setUpReverseGridLapAgainstTheClock(MissionSetUp& steps);
    void setUpSurvival1(MissionSetUp& steps);
    void setUpSurvival2(MissionSetUp& steps);
    void setUpSurvival3(MissionSetUp& steps);
    void setUpSurvival4(MissionSetUp& steps);
    void setUpSurvival5(MissionSetUp& steps);
    void setUpSurvival6(MissionSetUp& steps);
    void setUpDemolition1(MissionSetUp& steps);
    void setUpDemolitionScattered(MissionSetUp& steps);
    void setUpDemolition3(MissionSetUp& steps);
    void setUpDemolition5(MissionSetUp& steps);
    void setUpDemolition6(MissionSetUp& steps);

    TwoGateCourse _course;
    int _nextBinKey = 0;
    std::map<int, engine::Sprite*> _bins;
};
