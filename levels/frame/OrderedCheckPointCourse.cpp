/*
 * Lays an ordered eight-gate course on a level and follows the car along it. The gates go into the
 * level's check-point list first; the arrow and the car's start are then taken from them, so
 * aimAndStart needs gates already laid. During play handleCrossing offers each contact to _state,
 * which decides whether it counts, and then tells the level which gate comes next or that a lap is
 * done.
 */
#include "levels/frame/OrderedCheckPointCourse.h"

#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/frame/FramedLevelLayer.h"
#include "levels/frame/MissionSetUp.h"

#include <string>

namespace {

// Indexed by gate, so entry 0 belongs to StartGate and entry 7 to FinishGate.
const char* const GateTexts[OrderedCheckPointCourse::GateCount] = {"start", "1", "2", "3", "4", "5", "6", "finish"};

} // namespace

OrderedCheckPointCourse::OrderedCheckPointCourse(FramedLevelLayer& level)
    : _level(level)
{
}

void OrderedCheckPointCourse::addCheckPoints(const Layout& layout)
{
    const OrderedCheckPointState::Categories& tags = _state.checkPointTags();
    for (int i = 0; i < GateCount; ++i) {
        const auto gate = static_cast<std::size_t>(i);
        // The state's table ends at index 6, so gate 7, the finish, has to take its category from
        // the level.
        const int category = i == FinishGate ? _level.finishCategoryBitmask : tags[gate];
        _level.addCheckPointToBackground(GateTexts[gate], 0, category, 1.0f, layout[gate].point, layout[gate].rotation);
    }
}

OrderedCheckPointCourse::Layout OrderedCheckPointCourse::layoutOnSpots(
    const std::vector<engine::Vec2>& spots, const SpotLayout& picks)
{
    Layout layout;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int spot = picks[i].spot;
        // With 10 spots, picks 0 to 9 are read from the table, while -1 or 10 falls back to the
        // origin.
        const bool inTable = spot >= 0 && static_cast<std::size_t>(spot) < spots.size();
        layout[i].point = inTable ? spots[static_cast<std::size_t>(spot)] : engine::Vec2(0.0f, 0.0f);
        layout[i].rotation = picks[i].rotation;
    }
    return layout;
}

void OrderedCheckPointCourse::layCourse(MissionSetUp& steps, const Layout& layout, float startRotation)
{
    addCheckPoints(layout);
    aimAndStart(steps, startRotation);
}

void OrderedCheckPointCourse::aimAndStart(MissionSetUp& steps, float startRotation)
{
    steps.arrowAtGate(FirstNumberedGate);
    if (engine::Node* start = steps.gate(StartGate)) {
        steps.carStart(start->getPosition(), startRotation);
    }
}

void OrderedCheckPointCourse::hideGates()
{
    for (CheckPointLayer* gate : _level.checkPoints) {
        if (gate != nullptr) {
            gate->setVisible(false);
        }
    }
}

void OrderedCheckPointCourse::handleCrossing(DirectionCarIsFacing /*direction*/, engine::PhysicsContact& contact)
{
    const int a = contact.getShapeA()->getCategoryBitmask();
    const int b = contact.getShapeB()->getCategoryBitmask();
    for (int k = 1; k <= OrderedCheckPointState::NumberedGates; ++k) {
        // The argument is the gate to head for next: counting gate 6 passes 7, the index of
        // "finish".
        if (_state.passGate(k, a, b)) {
            _level.showCheckPointPassed(k + 1);
        }
    }
    if (_state.passFinish(a, b, _level.finishCategoryBitmask)) {
        _level.lapsDone += 1;
        // The lap count and the heading are stored before the callback, so both are current when
        // the stage ends.
        _level.setDirectionCarIsFacingAtTimeOfCrossingFinishLine(_level.directionTolerance);
        // This ends the stage; what follows shows after the end.
        _level.onTimeTrialCallback(_level.lapsDone, _level.lapsRequired);
        _level.showCheckPointPassed(FirstNumberedGate);
    }
}
