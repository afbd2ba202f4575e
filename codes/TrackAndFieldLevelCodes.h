#pragma once

// Code texts of the track-and-field ground.
// TrackAndFieldLevelLayer derives from this struct, so these are its LevelCode and stage
// codes. They live apart from the level class so that the database seeding writes the very
// same texts without including the engine. The level factory matches LevelCode ignoring
// case; a mission is found by its stage code exactly. constexpr: set before any code runs.
struct TrackAndFieldLevelCodes {
    static constexpr const char* LevelCode = "TRACKANDFIELD1";

    // The time trials, in mission order.
    static constexpr const char* TimeTrialStage1Code = "TRACKANDFIELD_TimeTrial_S1";
    static constexpr const char* TimeTrialStage2Code = "TRACKANDFIELD_TimeTrial_S2";
    static constexpr const char* TimeTrialStage3Code = "TRACKANDFIELD_TimeTrial_S3";
    static constexpr const char* TimeTrialStage4Code = "TRACKANDFIELD_TimeTrial_S4";
    static constexpr const char* TimeTrialStage5Code = "TRACKANDFIELD_TimeTrial_S5";
    static constexpr const char* TimeTrialStage6Code = "TRACKANDFIELD_TimeTrial_S6";
    static constexpr const char* TimeTrialStage7Code = "TRACKANDFIELD_TimeTrial_S7";
    static constexpr const char* TimeTrialStage8Code = "TRACKANDFIELD_TimeTrial_S8";

    // The survival missions, in mission order.
    static constexpr const char* SurvivalStage1Code = "TRACKANDFIELD_Survival_S1";
    static constexpr const char* SurvivalStage2Code = "TRACKANDFIELD_Survival_S2";
    static constexpr const char* SurvivalStage3Code = "TRACKANDFIELD_Survival_S3";
    static constexpr const char* SurvivalStage4Code = "TRACKANDFIELD_Survival_S4";
    static constexpr const char* SurvivalStage5Code = "TRACKANDFIELD_Survival_S5";
    static constexpr const char* SurvivalStage6Code = "TRACKANDFIELD_Survival_S6";

    // The demolition missions, in mission order.
    static constexpr const char* DemolitionStage1Code = "TRACKANDFIELD_Demolition_S1";
    static constexpr const char* DemolitionStage2Code = "TRACKANDFIELD_Demolition_S2";
    static constexpr const char* DemolitionStage3Code = "TRACKANDFIELD_Demolition_S3";
    static constexpr const char* DemolitionStage4Code = "TRACKANDFIELD_Demolition_S4";
    static constexpr const char* DemolitionStage5Code = "TRACKANDFIELD_Demolition_S5";
    static constexpr const char* DemolitionStage6Code = "TRACKANDFIELD_Demolition_S6";
};
