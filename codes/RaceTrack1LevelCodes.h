#pragma once

// Code texts of race track 1.
// RaceTrack1LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct RaceTrack1LevelCodes {
    static constexpr const char* LevelCode = "RT1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "RT1_S1";
    static constexpr const char* TimeTrialStage2Code = "RT1_S2";
    static constexpr const char* TimeTrialStage3Code = "RT1_S3";
    static constexpr const char* TimeTrialStage4Code = "RT1_S4";
    static constexpr const char* TimeTrialStage5Code = "RT1_S5";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "RT1_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "RT1_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "RT1_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "RT1_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "RT1_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "RT1_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "RT1_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "RT1_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "RT1_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "RT1_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "RT1_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "RT1_Demolition_S6";
};
