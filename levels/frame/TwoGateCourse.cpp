/*
 * Builds the two gates of a time trial and turns the car's contacts with them into laps. A set-up
 * adds the gates to the level's check-point list, then points the arrow at the second and stands
 * the car on the first. During the drive, handleCrossing gives each contact's categories to the
 * lap state and reports the answer to the level.
 */
#include "levels/frame/TwoGateCourse.h"

#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Sprite.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/MissionSetUp.h"

namespace {

// Indices in the order the gates are appended: start/finish and halfway in lap mode, start and
// finish otherwise.
constexpr int FirstGate = 0;
constexpr int SecondGate = 1;

} // namespace

// The placements are copied, but the level is held by reference and must outlive this object.
TwoGateCourse::TwoGateCourse(FramedLevelLayer& level, const TwoGatePlacements& placements)
    : _level(level)
    , _placements(placements)
{
}

void TwoGateCourse::addCheckPoints(bool reverseGrid, bool lapMode)
{
    struct GateKind {
        const char* text;
        int category;
    };
    // In lap mode the finish category moves to the first gate, since a lap ends where it began.
    const GateKind first = lapMode ? GateKind{"start/finish", _level.finishCategoryBitmask}
                                   : GateKind{"start", _level.halfwayCategoryBitmask};
    const GateKind second = lapMode ? GateKind{"halfway", _level.halfwayCategoryBitmask}
                                    : GateKind{"finish", _level.finishCategoryBitmask};

    CheckPointLayer* gates[2] = {nullptr, nullptr};
    const GateKind kinds[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        CheckPointLayer* gate = CheckPointLayer::create(kinds[i].text, 0, kinds[i].category, 1.0f);
        // A gate that cannot be created leaves its slot null, and the placing loop passes over it.
        if (gate == nullptr) {
            continue;
        }
        gate->setIgnoreAnchorPointForPosition(false);
        gate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _level.background->addChild(gate, 0);
        _level.checkPoints.push_back(gate);
        gates[i] = gate;
    }

    // Placed only once both are in the list, as the reversed course swaps their spots.
    const GatePlacement& firstPlace = reverseGrid ? _placements.reversedFirst : _placements.first;
    const GatePlacement& secondPlace = reverseGrid ? _placements.reversedSecond : _placements.second;
    const GatePlacement* places[2] = {&firstPlace, &secondPlace};
    for (int i = 0; i < 2; ++i) {
        if (gates[i] != nullptr) {
            gates[i]->setPosition(places[i]->point);
            gates[i]->setRotation(places[i]->rotation);
        }
    }
}

void TwoGateCourse::handleCrossing(DirectionCarIsFacing /*direction*/, engine::PhysicsContact& contact)
{
    const TwoGateLapState::Crossing crossing = _state.cross(contact.getShapeA()->getCategoryBitmask(),
        contact.getShapeB()->getCategoryBitmask(), _level.finishCategoryBitmask, _level.halfwayCategoryBitmask);
    if (crossing.lapCounted) {
        // Raised before the callback, so the total it receives includes this lap.
        _level.lapsDone += 1;
        _level.setDirectionCarIsFacingAtTimeOfCrossingFinishLine(_level.directionTolerance);
        // The last lap ends the stage here; what follows is shown after the end.
        _level.onTimeTrialCallback(_level.lapsDone, _level.lapsRequired);
        passedGate(SecondGate);
    }
    if (crossing.halfwayPassed) {
        passedGate(FirstGate);
    }
}

// Takes the gate to head for next, not the one just crossed: 1 after start/finish, 0 after
// halfway.
void TwoGateCourse::passedGate(int arrowGate)
{
    _level.showCheckPointPassed(arrowGate);
}

void TwoGateCourse::beginLaps(MissionSetUp& steps, int laps)
{
    steps.lapsRequired(laps);
    // Without this flag a first pass of halfway would be ignored until the car had crossed
    // start/finish once.
    _state.standOnStartFinish();
}

void TwoGateCourse::layLapGates(MissionSetUp& steps, bool reverseGrid, float startRotation)
{
    layGates(steps, reverseGrid, true, startRotation);
}

void TwoGateCourse::layPointToPointGates(MissionSetUp& steps, bool reverseGrid, float startRotation)
{
    layGates(steps, reverseGrid, false, startRotation);
}

void TwoGateCourse::setUpCarParkCourse(MissionSetUp& steps, bool reverseGrid, int laps, float startRotation,
    const std::function<void()>& beforeGates)
{
    const bool lapMode = laps > 0;
    if (lapMode) {
        beginLaps(steps, laps);
    }
    // Cleared before the callback runs, so anything it parks stays.
    steps.clearParkedCars();
    if (beforeGates) {
        beforeGates();
    }
    layGates(steps, reverseGrid, lapMode, startRotation);
}

void TwoGateCourse::layGates(MissionSetUp& steps, bool reverseGrid, bool lapMode, float startRotation)
{
    // The gates come first, because the car's start is read from the position the first gate has
    // just been given.
    addCheckPoints(reverseGrid, lapMode);
    steps.arrowAtGate(SecondGate);
    if (engine::Node* start = steps.gate(FirstGate)) {
        steps.carStart(start->getPosition(), startRotation);
    }
}
