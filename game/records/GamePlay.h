#pragma once

#include <cstdint>

namespace QuindleStudios::Vellum2d::Client::Model {

// The counters of one attempt at a stage. The race scene owns one, zeroes it when a stage
// (re)starts and fills it while the stage runs; the pass tests, the achievement rules and the
// game-over popup read it. Its stored form is a GamePlayInfo row. A default value is all zero.
struct GamePlay {
    std::int32_t NumberOfDonuts = 0;
    double Score = 0.0;
    double TimePlayed = 0.0; // seconds of the race clock when the attempt ends
    std::int32_t NumberOfPeopleHit = 0;
    std::int32_t NumberOfDeaths = 0;
    std::int32_t NumberOfObstacleCrashes = 0;
    std::int32_t NumberOfBoundaryCrashes = 0;
    std::int32_t NumberOfBurnOuts = 0;
    std::int32_t NumberOfTimesCarTouched = 0;
    std::int32_t NumberOfTimesSteeringWheelTouched = 0;
    bool Passed = false;
    bool LeftLevel = false; // the car left the level: the attempt cannot pass
};

} // namespace QuindleStudios::Vellum2d::Client::Model
