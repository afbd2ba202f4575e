#pragma once

#include <cstdint>

// What the player chose in the game-over or pause popup; handed to the race scene.
enum class GameOptions : std::int32_t {
    MissionMenu = 0, // back to the stage chooser
    PlayAgain = 1,
    NextStage = 2,
    Resume = 4, // pause popup only
    HomeMenu = 10,
};
