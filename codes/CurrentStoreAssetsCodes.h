#pragma once

// The code texts of the game's 31 cars. The car rows carry them, the car factory picks the car
// class by them (case ignored), and the achievement rules and the coin catalogue name cars by
// them (case counts). CurrentStoreAssets derives from this struct, so these are its static
// members; they live apart from it so that the database seeding writes the very same texts
// without including the engine. constexpr: set before any code runs, so no other static table
// can ever read them empty.
struct CurrentStoreAssetsCodes {
    // The free cars.
    static constexpr const char* FreeCarCode1 = "FREECAR1";
    static constexpr const char* FreeCarCode2 = "FREECAR2";
    static constexpr const char* FreeCarCode3 = "FREECAR3";
    static constexpr const char* FreeCarCode4 = "FREECAR4";
    static constexpr const char* FreeCarCode5 = "FREECAR5";
    static constexpr const char* FreeCarCode6 = "FREECAR6";
    static constexpr const char* FreeCarCode7 = "FREECAR7";
    static constexpr const char* FreeCarCode8 = "FREECAR8";
    static constexpr const char* FreeCarCode9 = "FREECAR9";
    static constexpr const char* FreeCarCode10 = "FREECAR10";

    // The American expansion pack.
    static constexpr const char* AmericanCarExpansionPack1CodeCar1 = "AMERICANCP1-1";
    static constexpr const char* AmericanCarExpansionPack1CodeCar2 = "AMERICANCP1-2";
    static constexpr const char* AmericanCarExpansionPack1CodeCar3 = "AMERICANCP1-3";
    static constexpr const char* AmericanCarExpansionPack1CodeCar4 = "AMERICANCP1-4";
    static constexpr const char* AmericanCarExpansionPack1CodeCar5 = "AMERICANCP1-5";

    // The European expansion pack.
    static constexpr const char* EuropeanCarExpansionPack1CodeCar1 = "EUROCP1-1";
    static constexpr const char* EuropeanCarExpansionPack1CodeCar2 = "EUROCP1-2";
    static constexpr const char* EuropeanCarExpansionPack1CodeCar3 = "EUROCP1-3";
    static constexpr const char* EuropeanCarExpansionPack1CodeCar4 = "EUROCP1-4";
    static constexpr const char* EuropeanCarExpansionPack1CodeCar5 = "EUROCP1-5";

    // The Asian expansion pack.
    static constexpr const char* AsianCarExpansionPack1CodeCar1 = "ASIANCP1-1";
    static constexpr const char* AsianCarExpansionPack1CodeCar2 = "ASIANCP1-2";
    static constexpr const char* AsianCarExpansionPack1CodeCar3 = "ASIANCP1-3";
    static constexpr const char* AsianCarExpansionPack1CodeCar4 = "ASIANCP1-4";
    static constexpr const char* AsianCarExpansionPack1CodeCar5 = "ASIANCP1-5";

    // The police expansion pack: these become police cars.
    static constexpr const char* PoliceCarExpansionPack1CodeCar1 = "POLICECP1-1";
    static constexpr const char* PoliceCarExpansionPack1CodeCar2 = "POLICECP1-2";
    static constexpr const char* PoliceCarExpansionPack1CodeCar3 = "POLICECP1-3";

    // The racing expansion pack.
    static constexpr const char* RacingCarExpansionPack1CodeCar1 = "RACINGCP1-1";
    static constexpr const char* RacingCarExpansionPack1CodeCar2 = "RACINGCP1-2";
    static constexpr const char* RacingCarExpansionPack1CodeCar3 = "RACINGCP1-3";
};
