/*
 * Adds 4 * 25 = 100 pedestrians before lining the edges, so that the four lines have people to
 * place.
 */
#include "levels/arenas/TrackSideCrowd.h"

#include "levels/frame/MissionSetUp.h"

namespace {

constexpr int PerEdge = 25;
constexpr float EdgeInset = 5.0f;
constexpr float FacingDown = 270.0f;

} // namespace

void addTrackSideCrowd(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, 4 * PerEdge);
    steps.lineTheEdges(PerEdge, EdgeInset, FacingDown);
    steps.everybodyLooksAtCar();
}
