/*
 * Rings the level with a hundred pedestrians, 25 to an edge, and turns them all towards the car.
 */
#include "levels/arenas/SpectatorRing.h"

#include "levels/frame/MissionSetUp.h"

namespace {

constexpr int PerEdge = 25;
constexpr float EdgeInset = 5.0f;
constexpr float FacingDown = 270.0f;

} // namespace

void addSpectatorRing(MissionSetUp& steps)
{
    // The ranges below start at 0, so these must be the first people added: left 0 to 24, right 25
    // to 49, bottom, then top.
    steps.addPeople(PersonType::Pedestrian, 4 * PerEdge);
    const float upStep = steps.h / PerEdge;
    const float acrossStep = steps.w / PerEdge;
    steps.lineUp(0, PerEdge, upStep, FacingDown, EdgeInset, 0.0f);
    steps.lineUp(PerEdge, 2 * PerEdge, upStep, FacingDown, steps.w - EdgeInset, 0.0f);
    steps.lineAcross(2 * PerEdge, 3 * PerEdge, acrossStep, FacingDown, 0.0f, 0.0f);
    steps.lineAcross(3 * PerEdge, 4 * PerEdge, acrossStep, FacingDown, 0.0f, steps.h - EdgeInset);
    steps.everybodyLooksAtCar();
}
