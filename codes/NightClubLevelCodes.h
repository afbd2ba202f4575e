#pragma once

// Code texts of the night club, a burnout arena.
// NightClubLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct NightClubLevelCodes {
    static constexpr const char* LevelCode = "NIGHTCLUB1";

    // The burnout missions, in mission order.
    static constexpr const char* BurnOutStage1Code = "NIGHTCLUB1_BurnOut_S1";
    static constexpr const char* BurnOutStage2Code = "NIGHTCLUB1_BurnOut_S2";
};
