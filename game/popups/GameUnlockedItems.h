#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/Level.h"

#include <vector>

// What the game-over popup hands the race scene with the player's choice: cars and levels
// unlocked. The popup never fills it, and the race scene does not read it.
struct GameUnlockedItems {
    std::vector<QuindleStudios::Vellum2d::Client::Model::CarInfo> cars;
    std::vector<QuindleStudios::Vellum2d::Client::Model::Level> levels;
};
