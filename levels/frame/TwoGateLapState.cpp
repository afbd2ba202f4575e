/*
 * Turns gate contacts into laps with two flags, where each counted step clears the flag it needed
 * and sets the other.
 */
#include "levels/frame/TwoGateLapState.h"

TwoGateLapState::Crossing TwoGateLapState::cross(int categoryA, int categoryB, int startFinishCategory, int halfwayCategory)
{
    Crossing crossing;
    if (categoryA == startFinishCategory || categoryB == startFinishCategory) {
        // Set even when no lap counts, so crossing start/finish twice without halfway between adds
        // nothing.
        _hasPassedStartFinish = true;
        if (_hasPassedHalfway) {
            _hasPassedHalfway = false;
            crossing.lapCounted = true;
        }
    }
    if ((categoryA == halfwayCategory || categoryB == halfwayCategory) && _hasPassedStartFinish) {
        _hasPassedHalfway = true;
        _hasPassedStartFinish = false;
        crossing.halfwayPassed = true;
    }
    return crossing;
}

void TwoGateLapState::restart()
{
    _hasPassedHalfway = false;
    _hasPassedStartFinish = false;
}
