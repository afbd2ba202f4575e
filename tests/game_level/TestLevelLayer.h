#pragma once

// A small level used only by the tests. It is built from nothing but what the level classes
// may use of the level layer: a contact listener that hands contacts to onContactBegin,
// missions with pass tests, set-ups and contact hooks, two-gate laps, people, power-ups and
// parked cars.
#include "game/level/LevelLayer.h"

#include <string>

class TestLevelLayer : public LevelLayer {
public:
    static constexpr const char* LapCode = "TEST_TimeTrial_S1";
    static constexpr const char* PeopleCode = "TEST_Demolition_S1";
    static constexpr const char* PowerUpCode = "TEST_PowerUps_S1";
    static constexpr const char* NoHookCode = "TEST_Plain_S1";

    // Where the lap course lies: the car starts left of both gates, the finish gate is first
    // on the way right, the half-way gate further on.
    static constexpr float CarStartX = 100.0f;
    static constexpr float FinishGateX = 180.0f;
    static constexpr float HalfwayGateX = 320.0f;
    static constexpr float CourseY = 160.0f;
    static constexpr int PeopleInMission = 10;

    static TestLevelLayer* create(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
                                  const GameType& gameType, const Level& level, const CarInfo& carInfo);

    bool init(engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
              const GameType& gameType, const Level& level, const CarInfo& carInfo) override;
    void createStageRules() override;
    void reset() override;
    bool doesMissionStatementNeedToBeShowToPlayer() override { return true; }

    bool halfwayPassed = false;
    int setUpRuns = 0;
    // What the set-up found when it ran (it runs last in a reset).
    std::size_t peopleSeenBySetUp = 99;
    int lapsSeenBySetUp = -1;
    int shieldSecondsSeenBySetUp = -1;
    std::size_t gatesSeenBySetUp = 99;
    std::size_t parkedCarsSeenBySetUp = 99;
    int livesSeenBySetUp = -1;
    engine::Vec2 carPositionSeenBySetUp;

private:
    bool onLapCourseContact(DirectionCarIsFacing direction, engine::PhysicsContact& contact);
    void recordWhatSetUpSees();
};
