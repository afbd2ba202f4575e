#pragma once

#include <cstdint>

namespace QuindleStudios::Vellum2d::Client::Model {

// Where the race scene is in an attempt; it copies every change into its level layer, whose
// contact rules read it.
enum class GameState : std::int32_t {
    Stopped = 1, // from the race scene's init, after an attempt ends, on leaving
    Ready = 2,   // after a reset, while the mission popup and the traffic light run
    Playing = 3, // from the end of the traffic light until the attempt ends
};

} // namespace QuindleStudios::Vellum2d::Client::Model
