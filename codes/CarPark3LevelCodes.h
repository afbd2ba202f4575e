#pragma once

// Code texts of the third car park, the underground one.
// CarPark3LevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct CarPark3LevelCodes {
    static constexpr const char* LevelCode = "CARPARK3";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "CARPARK3_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "CARPARK3_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "CARPARK3_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "CARPARK3_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "CARPARK3_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "CARPARK3_TimeTrial_S6";
    static constexpr const char* TimeTrialStage7Code = "CARPARK3_TimeTrial_S7";
    static constexpr const char* TimeTrialStage8Code = "CARPARK3_TimeTrial_S8";
    static constexpr const char* TimeTrialStage9Code = "CARPARK3_TimeTrial_S9";
    static constexpr const char* TimeTrialStage10Code = "CARPARK3_TimeTrial_S10";
    static constexpr const char* TimeTrialStage11Code = "CARPARK3_TimeTrial_S11";
    static constexpr const char* TimeTrialStage12Code = "CARPARK3_TimeTrial_S12";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "CARPARK3_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "CARPARK3_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "CARPARK3_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "CARPARK3_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "CARPARK3_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "CARPARK3_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "CARPARK3_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "CARPARK3_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "CARPARK3_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "CARPARK3_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "CARPARK3_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "CARPARK3_Demolition_S6";
};
