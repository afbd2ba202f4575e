#pragma once

#include "game/records/DirectionCarIsFacing.h"
#include "game/records/GamePlay.h"

// Every way a mission can be passed, named as the mission tables name them. "limit" is the
// current stage's pass requirement truncated to an int and "seconds" the attempt's time
// played; the direction is the car's heading when it last crossed the finish gate.
enum class PassTest {
    Always,                            // always
    WithinLimit,                       // seconds <= limit
    UnderLimitNobodyHit,               // seconds < limit, nobody hit
    LastedLimit,                       // seconds >= limit
    DonutsAtLeastLimit,                // donuts >= limit (whole numbers)
    NobodyHit,                         // nobody hit
    NoCrash,                           // no obstacle crash
    NobodyHitNoCrash,                  // nobody hit, no obstacle crash
    FingerOnly,                        // the steering wheel never touched
    DragOnly,                          // the car dragged at least once, the wheel never touched
    WheelOnly,                         // the wheel touched at least once, the car never dragged
    OneBurnout,                        // at least 1 burnout
    OneDonut,                          // at least 1 donut
    WithinLimitNobodyHit,              // seconds <= limit, nobody hit
    WithinLimitNoCrash,                // seconds <= limit, no obstacle crash
    WithinLimitFingerOnly,             // seconds <= limit, the wheel never touched
    WithinLimitTwoDonuts,              // seconds <= limit, at least 2 donuts
    WithinLimitTwoDonutsOneBurnout,    // seconds <= limit, at least 2 donuts and 1 burnout
    WithinLimitTwoDonutsNobodyHit,     // seconds <= limit, at least 2 donuts, nobody hit
    WithinLimitFiveBurnouts,           // seconds <= limit, at least 5 burnouts
    WithinLimitRearFirst,              // seconds <= limit, finish crossed facing left
    WithinLimitRearFirstNobodyHit,     // ... and nobody hit
    WithinLimitSideFirst,              // seconds <= limit, finish crossed facing up or down
    WithinLimitSideFirstNobodyHit,     // ... and nobody hit
    WithinLimitFrontFirst,             // seconds <= limit, finish crossed facing right
};

// Whether the attempt meets the mission. The pass requirement is read as the test runs.
bool missionPassed(PassTest test, const QuindleStudios::Vellum2d::Client::Model::GamePlay& play, double passRequirement, DirectionCarIsFacing directionAtFinish);
