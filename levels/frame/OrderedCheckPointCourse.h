#pragma once

#include "engine/base/Vec2.h"
#include "levels/frame/LapCourse.h"
#include "levels/frame/OrderedCheckPointState.h"
#include "levels/frame/TwoGateCourse.h"

#include <array>
#include <vector>

class FramedLevelLayer;
class MissionSetUp;

// The ordered check-point course: eight gates, "start", "1" to "6" and "finish", that count
// only in that order; one pass of the finish after gate "6" ends the time trial. The level
// owns one, hands it to the frame with useLapCourse, and its time-trial rows use the
// lap-gates hook. The frame's reset restarts it, so every attempt waits for gate "1".
class OrderedCheckPointCourse : public LapCourse {
public:
    static constexpr int GateCount = OrderedCheckPointState::NumberedGates + 2;
    static constexpr int StartGate = 0;
    static constexpr int FirstNumberedGate = 1;
    static constexpr int FinishGate = GateCount - 1;

    // Where the eight gates of one course stand, in the order "start", "1", ..., "finish".
    using Layout = std::array<GatePlacement, GateCount>;

    // A gate of a layout laid on a level's spot table: which spot, and the gate's rotation.
    struct SpotPick {
        int spot;
        float rotation;
    };
    using SpotLayout = std::array<SpotPick, GateCount>;

    explicit OrderedCheckPointCourse(FramedLevelLayer& level);

    // The gates of a layout, appended to the check-point list in order (entries 0 to 7).
    void addCheckPoints(const Layout& layout);
    // The points of a spot table picked by a spot layout. A spot outside the table stands
    // at the origin.
    static Layout layoutOnSpots(const std::vector<engine::Vec2>& spots, const SpotLayout& picks);

    // The first steps of an ordered time trial's set-up, after the level has cleared what
    // its previous mission placed: the layout's gates, the arrow at gate "1", the car on
    // the "start" gate with the mission's start rotation. Laps required stays as init set it.
    void layCourse(MissionSetUp& steps, const Layout& layout, float startRotation);
    // The last two of those steps, for gates already laid.
    void aimAndStart(MissionSetUp& steps, float startRotation);
    // The gates laid so far, hidden; their sensors still count.
    void hideGates();

    void restart() override { _state.restart(); }
    // `handleCrossingPhysicsBoundaryForLapMode`: the direction given is not used; the one
    // stored at the finish is the car's own at that moment.
    void handleCrossing(DirectionCarIsFacing direction, engine::PhysicsContact& contact) override;

    const OrderedCheckPointState::Categories& checkPointTags() const { return _state.checkPointTags(); }
    int currentCheckPointTag() const { return _state.currentCheckPointTag(); }

private:
    FramedLevelLayer& _level;
    OrderedCheckPointState _state;
};
