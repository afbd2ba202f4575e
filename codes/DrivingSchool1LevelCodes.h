#pragma once

// Code texts of the driving school.
// DrivingSchool1LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct DrivingSchool1LevelCodes {
    static constexpr const char* LevelCode = "DRIVINGSCHOOL1";

    // The lesson course has no mission rule and no stage row; nothing reads this code.
    static constexpr const char* Stage1Code = "DRIVINGSCHOOL1_S1";
};
