#pragma once

#include <cstdint>

namespace QuindleStudios::Vellum2d::Client::Model {

// What the player chose at the rate-the-game reminder (Rating.ReminderOption).
enum ReminderOption : std::int32_t {
    // Ask again once enough games were played (the default).
    RemindLater = 1,
    // The player rated or declined: never ask again for this version.
    DoNotRemind = 3,
};

} // namespace QuindleStudios::Vellum2d::Client::Model
