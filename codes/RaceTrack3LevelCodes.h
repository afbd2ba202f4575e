#pragma once

// Code texts of race track 3.
// RaceTrack3LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct RaceTrack3LevelCodes {
    static constexpr const char* LevelCode = "RT3";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "RT3_S1";
    static constexpr const char* TimeTrialStage2Code = "RT3_S2";
    static constexpr const char* TimeTrialStage3Code = "RT3_S3";
    static constexpr const char* TimeTrialStage4Code = "RT3_S4";
    static constexpr const char* TimeTrialStage5Code = "RT3_S5";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "RT3_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "RT3_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "RT3_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "RT3_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "RT3_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "RT3_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "RT3_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "RT3_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "RT3_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "RT3_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "RT3_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "RT3_Demolition_S6";
};
