#pragma once

class MissionSetUp;

// The hundred pedestrians who line a race track's four edges, 25 to an edge, every one of
// them turning to watch the car: a column up the left edge (x 5) and one up the right
// (x w - 5), a row along the bottom (y 0) and one along the top (y h - 5), each spread over
// its edge in 25 equal steps from 0. The four lines take people 0 to 99 of the level, so
// the ring must be the only people there when it is added.
void addTrackSideCrowd(MissionSetUp& steps);
