#pragma once

// Code texts of the basketball court.
// BasketballLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct BasketballLevelCodes {
    static constexpr const char* LevelCode = "BASKETBALL1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "BASKETBALL_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "BASKETBALL_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "BASKETBALL_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "BASKETBALL_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "BASKETBALL_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "BASKETBALL_TimeTrial_S6";
    static constexpr const char* TimeTrialStage7Code = "BASKETBALL_TimeTrial_S7";
    static constexpr const char* TimeTrialStage8Code = "BASKETBALL_TimeTrial_S8";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "BASKETBALL_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "BASKETBALL_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "BASKETBALL_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "BASKETBALL_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "BASKETBALL_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "BASKETBALL_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "BASKETBALL_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "BASKETBALL_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "BASKETBALL_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "BASKETBALL_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "BASKETBALL_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "BASKETBALL_Demolition_S6";
};
