#pragma once

// Code texts of the baseball pitch.
// BaseballPitchLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct BaseballPitchLevelCodes {
    static constexpr const char* LevelCode = "BASEBALL1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "BASEBALL_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "BASEBALL_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "BASEBALL_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "BASEBALL_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "BASEBALL_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "BASEBALL_TimeTrial_S6";
    static constexpr const char* TimeTrialStage7Code = "BASEBALL_TimeTrial_S7";
    static constexpr const char* TimeTrialStage8Code = "BASEBALL_TimeTrial_S8";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "BASEBALL_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "BASEBALL_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "BASEBALL_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "BASEBALL_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "BASEBALL_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "BASEBALL_Demolition_S6";
};
