#pragma once

// Code texts of the airport.
// AirPortLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct AirPortLevelCodes {
    static constexpr const char* LevelCode = "AIRPORT1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "AIRPORT1_S1";
    static constexpr const char* TimeTrialStage2Code = "AIRPORT1_S2";
    static constexpr const char* TimeTrialStage3Code = "AIRPORT1_S3";
    static constexpr const char* TimeTrialStage4Code = "AIRPORT1_S4";
    static constexpr const char* TimeTrialStage5Code = "AIRPORT1_S5";
    static constexpr const char* TimeTrialStage6Code = "AIRPORT1_S6";
    static constexpr const char* TimeTrialStage7Code = "AIRPORT1_S7";
    static constexpr const char* TimeTrialStage8Code = "AIRPORT1_S8";
    static constexpr const char* TimeTrialStage9Code = "AIRPORT1_S9";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "AIRPORT1_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "AIRPORT1_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "AIRPORT1_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "AIRPORT1_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "AIRPORT1_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "AIRPORT1_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "AIRPORT1_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "AIRPORT1_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "AIRPORT1_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "AIRPORT1_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "AIRPORT1_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "AIRPORT1_Demolition_S6";
};
