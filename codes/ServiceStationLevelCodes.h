#pragma once

// Code texts of the service station.
// ServiceStationLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct ServiceStationLevelCodes {
    static constexpr const char* LevelCode = "SERVICESTATION1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "SERVICESTATION1_S1";
    static constexpr const char* TimeTrialStage2Code = "SERVICESTATION1_S2";
    static constexpr const char* TimeTrialStage3Code = "SERVICESTATION1_S3";
    static constexpr const char* TimeTrialStage4Code = "SERVICESTATION1_S4";
    static constexpr const char* TimeTrialStage5Code = "SERVICESTATION1_S5";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "SERVICESTATION1_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "SERVICESTATION1_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "SERVICESTATION1_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "SERVICESTATION1_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "SERVICESTATION1_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "SERVICESTATION1_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "SERVICESTATION1_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "SERVICESTATION1_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "SERVICESTATION1_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "SERVICESTATION1_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "SERVICESTATION1_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "SERVICESTATION1_Demolition_S6";
};
