#pragma once

// Code texts of the second car park, the one with the roundabout.
// CarPark2LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct CarPark2LevelCodes {
    static constexpr const char* LevelCode = "CARPARK2";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "CARPARK2_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "CARPARK2_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "CARPARK2_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "CARPARK2_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "CARPARK2_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "CARPARK2_TimeTrial_S6";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "CARPARK2_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "CARPARK2_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "CARPARK2_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "CARPARK2_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "CARPARK2_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "CARPARK2_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "CARPARK2_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "CARPARK2_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "CARPARK2_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "CARPARK2_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "CARPARK2_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "CARPARK2_Demolition_S6";
};
