#pragma once

// Code texts of the second residential street.
// Residentual2LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct Residentual2LevelCodes {
    static constexpr const char* LevelCode = "RESIDENTUALT2";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "RESIDENTUALT2_S1";
    static constexpr const char* TimeTrialStage2Code = "RESIDENTUALT2_S2";
    static constexpr const char* TimeTrialStage3Code = "RESIDENTUALT2_S3";
    static constexpr const char* TimeTrialStage4Code = "RESIDENTUALT2_S4";
    static constexpr const char* TimeTrialStage5Code = "RESIDENTUALT2_S5";
    static constexpr const char* TimeTrialStage6Code = "RESIDENTUALT2_S6";
    static constexpr const char* TimeTrialStage7Code = "RESIDENTUALT2_S7";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "RESIDENTUALT2_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "RESIDENTUALT2_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "RESIDENTUALT2_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "RESIDENTUALT2_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "RESIDENTUALT2_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "RESIDENTUALT2_Demolition_S6";
};
