#pragma once

#include <array>
#include <utility>

namespace QuindleStudios::Vellum2d::Client {

// What it takes to earn each achievement: pairs of an achievement code and a threshold, in the
// order of the Achievement rows the first start writes (entry k is row k). The seeding takes
// the codes from here and the achievement rules compare the player's lifetime statistics with
// the thresholds, so the two can never drift apart. constexpr: complete before any code runs.
inline constexpr std::array<std::pair<const char*, int>, 60> AchievementThresholds = {{
    // Seconds played in total: one to twelve hours.
    {"XJQTTP1", 3600},
    {"XJQTTP2", 7200},
    {"XJQTTP3", 10800},
    {"XJQTTP4", 14400},
    {"XJQTTP5", 18000},
    {"XJQTTP6", 21600},
    {"XJQTTP7", 25200},
    {"XJQTTP8", 28800},
    {"XJQTTP9", 32400},
    {"XJQTTP10", 36000},
    {"XJQTTP11", 39600},
    {"XJQTTP12", 43200},

    // Donuts done.
    {"XJQNOD1", 1},
    {"XJQNOD2", 50},
    {"XJQNOD3", 100},
    {"XJQNOD4", 200},
    {"XJQNOD5", 500},
    {"XJQNOD6", 800},
    {"XJQNOD7", 1500},
    {"XJQNOD8", 3000},
    {"XJQNOD9", 5000},
    {"XJQNOD10", 10000},
    {"XJQNOD11", 25000},
    {"XJQNOD12", 50000},

    // People hit.
    {"XJQNOH1", 1},
    {"XJQNOH2", 500},
    {"XJQNOH3", 1000},
    {"XJQNOH4", 5000},
    {"XJQNOH5", 10000},
    {"XJQNOH6", 15000},
    {"XJQNOH7", 30000},
    {"XJQNOH8", 50000},
    {"XJQNOH9", 70000},
    {"XJQNOH10", 100000},
    {"XJQNOH11", 200000},
    {"XJQNOH12", 300000},

    // Games played.
    {"XJQNGP1", 100},
    {"XJQNGP2", 200},
    {"XJQNGP3", 400},
    {"XJQNGP4", 600},
    {"XJQNGP5", 800},
    {"XJQNGP6", 1000},
    {"XJQNGP7", 1200},
    {"XJQNGP8", 1400},
    {"XJQNGP9", 1600},
    {"XJQNGP10", 1800},
    {"XJQNGP11", 2000},
    {"XJQNGP12", 5000},

    // Deaths.
    {"XJQNODEATH1", 1},
    {"XJQNODEATH2", 50},
    {"XJQNODEATH3", 100},
    {"XJQNODEATH4", 200},
    {"XJQNODEATH5", 300},
    {"XJQNODEATH6", 400},
    {"XJQNODEATH7", 500},
    {"XJQNODEATH8", 600},
    {"XJQNODEATH9", 700},
    {"XJQNODEATH10", 800},
    {"XJQNODEATH11", 900},
    {"XJQNODEATH12", 1000},
}};

} // namespace QuindleStudios::Vellum2d::Client
