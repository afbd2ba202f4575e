#pragma once

#include "engine/base/Vec2.h"
#include "levels/frame/LapCourse.h"
#include "levels/frame/TwoGateLapState.h"

#include <functional>

class FramedLevelLayer;
class MissionSetUp;

// Where a level stands the two gates of its time trials: a point and a rotation for each
// gate of the normal course and of the reversed one.
struct GatePlacement {
    engine::Vec2 point;
    float rotation = 0.0f;
};

struct TwoGatePlacements {
    GatePlacement first;
    GatePlacement second;
    GatePlacement reversedFirst;
    GatePlacement reversedSecond;
};

// The two gates of a level's time trials. Point to point: "start" (start category) then
// "finish" (finish category), and the finish-line hook ends the trial at the finish. Lap
// mode: "start/finish" (finish category) then "halfway" (start category), and a lap counts
// when the car passes halfway and then start/finish, whichever way round it drives.
class TwoGateCourse : public LapCourse {
public:
    TwoGateCourse(FramedLevelLayer& level, const TwoGatePlacements& placements);

    // `addCheckPoints`: the two gates, appended to the check-point list and then placed.
    void addCheckPoints(bool reverseGrid, bool lapMode);

    void restart() override { _state.restart(); }
    void handleCrossing(DirectionCarIsFacing direction, engine::PhysicsContact& contact) override;

    // A lap mission's set-up steps (the level Part says where its own steps fall among them):
    // laps required and the car standing on start/finish; then the gates, the arrow at the
    // halfway gate and the car on the start/finish gate.
    void beginLaps(MissionSetUp& steps, int laps);
    void layLapGates(MissionSetUp& steps, bool reverseGrid, float startRotation);
    // A point-to-point set-up's gates: "start" and "finish", the arrow at the finish, the car
    // on the start gate. Laps required stays as it is.
    void layPointToPointGates(MissionSetUp& steps, bool reverseGrid, float startRotation);

    // A car park's time-trial course: with laps, the laps and the car standing on start/finish,
    // then the parked cars cleared and the lap gates laid; without (laps 0), the parked cars
    // cleared and the point-to-point gates laid. `beforeGates` runs just before the gates.
    void setUpCarParkCourse(MissionSetUp& steps, bool reverseGrid, int laps, float startRotation,
        const std::function<void()>& beforeGates = {});

    bool hasPassedHalfway() const { return _state.hasPassedHalfway(); }
    bool hasPassedStartFinish() const { return _state.hasPassedStartFinish(); }

private:
    void layGates(MissionSetUp& steps, bool reverseGrid, bool lapMode, float startRotation);
    void passedGate(int arrowGate);

    FramedLevelLayer& _level;
    TwoGatePlacements _placements;
    TwoGateLapState _state;
};
