#pragma once

// Code texts of the hospital car park.
// CarPark6LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct CarPark6LevelCodes {
    static constexpr const char* LevelCode = "CARPARK6";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "CARPARK6_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "CARPARK6_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "CARPARK6_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "CARPARK6_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "CARPARK6_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "CARPARK6_TimeTrial_S6";
    static constexpr const char* TimeTrialStage7Code = "CARPARK6_TimeTrial_S7";
    static constexpr const char* TimeTrialStage8Code = "CARPARK6_TimeTrial_S8";
    static constexpr const char* TimeTrialStage9Code = "CARPARK6_TimeTrial_S9";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "CARPARK6_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "CARPARK6_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "CARPARK6_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "CARPARK6_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "CARPARK6_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "CARPARK6_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "CARPARK6_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "CARPARK6_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "CARPARK6_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "CARPARK6_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "CARPARK6_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "CARPARK6_Demolition_S6";
};
