#pragma once

#include <cstdint>

namespace QuindleStudios::Vellum2d::Client::Model {

// Kind of an achievement (Achievement.Type). Only the ordinary kind, which the achievement
// rules evaluate, occurs.
enum AchievementType : std::int32_t {
    Ordinary = 0,
};

} // namespace QuindleStudios::Vellum2d::Client::Model
