// The car content of the first start: the game's 31 cars, of which only the first is open.

#include "data/DatabaseInitializer.h"

#include "data/Model/CarInfo.h"
#include "data/Repository/ClientCarRepository.h"
#include "codes/CurrentStoreAssetsCodes.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client {

namespace {

// Seeds the cars from a fixed table: each row of Cars becomes one Model::CarInfo that the
// repository saves, in the order the rows stand. createDefaultCars derives the image paths and the
// body name from a row's folder and number, and passes the other columns on, widening the
// single-precision ones to double. Rows are filled by position, so the field order here and the
// column order of the table have to change together. Nothing here looks for cars already stored,
// so a second call issues all 31 saves again.
struct CarSeed {
    // Refers to a constant in CurrentStoreAssetsCodes, so a code changed there reaches this row
    // without an edit here.
    const char* code;
    // No path or body name is built from this text, so rewording it leaves the image and physics
    // lookups as they were.
    const char* make;
    const char* folder; // under "cars/"
    // Restarts at 1 in each family, so it identifies a car only together with the folder:
    // cars/asian/car1 and cars/police/car1 are different cars.
    int number; // position in the family: the image "car<n>.png" and the body "car<n>"
    // The rows write whole numbers such as 300 for the double columns; brace initialisation
    // accepts that because the constants convert exactly.
    double mass;
    double speed;
    double weight;
    double power;
    // Single precision, as the engine sound and the sprite use them: 0.85 is stored as
    // 0.8500000238418579.
    float pitch;
    // The rows range from 0.5 to 1.66, so this is not limited to a fraction between 0 and 1.
    float gain;
    // Stored in full because it cannot be built from the folder: "american" goes with
    // american-cars.plist, but "police" with police.plist. Cars of one family share the file, and
    // the body name tells them apart in it.
    const char* pathToPhysicsFile;
    // 0.85 in most rows; the two small cars and the English Police car use 0.7, and American Car 5
    // uses 0.9.
    float scale;
    // Written out in each row and not derived from its position, so reordering the table does not
    // change which car is open.
    bool unlocked;
};

// Code, Make, folder, n, Mass, Speed, Weight, Power, Pitch, Gain, physics file, Scale, Unlocked.
const CarSeed Cars[] = {
    {CurrentStoreAssetsCodes::FreeCarCode1, "Family Car", "free", 1, 300, 1.5, 4, 1.5, 1.0f, 0.5f, "physics/free-cars.plist", 0.85f, true},
    {CurrentStoreAssetsCodes::FreeCarCode2, "Small Car", "free", 2, 315, 2, 2, 2, 1.0f, 0.5f, "physics/free-cars.plist", 0.7f, false},
    {CurrentStoreAssetsCodes::FreeCarCode3, "Sports Car", "free", 3, 345, 2.5, 3, 2.5, 1.1f, 0.5f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode4, "Station Wagon - Gold", "free", 4, 360, 3, 3, 3, 0.9f, 0.8f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode5, "V8 - Black", "free", 5, 360, 3, 3, 3.5, 0.7f, 0.8f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode6, "Family Car - Turbo", "free", 6, 360, 3, 4, 3, 1.0f, 0.5f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode7, "Small Car - Turbo", "free", 7, 360, 2.5, 2, 2.5, 1.0f, 0.5f, "physics/free-cars.plist", 0.7f, false},
    {CurrentStoreAssetsCodes::FreeCarCode8, "Sports Car - Metalic", "free", 8, 345, 2.5, 3, 2.5, 1.1f, 0.5f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode9, "Station Wagon - Camo", "free", 9, 360, 3, 3, 3, 0.92f, 0.8f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::FreeCarCode10, "V8 - White", "free", 10, 360, 3, 3, 3.5, 0.6f, 0.85f, "physics/free-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar1, "American Car 1", "american", 1, 360, 3, 4, 3, 0.8f, 1.0f, "physics/american-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar2, "American Car 2", "american", 2, 360, 3, 3.5, 3, 0.92f, 1.0f, "physics/american-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar3, "American Car 3", "american", 3, 360, 3, 3.5, 3, 0.95f, 1.0f, "physics/american-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar4, "American Car 4", "american", 4, 360, 3, 4, 3.5, 0.75f, 1.0f, "physics/american-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar5, "American Car 5", "american", 5, 360, 2, 5, 4, 0.83f, 1.0f, "physics/american-cars.plist", 0.9f, false},
    {CurrentStoreAssetsCodes::EuropeanCarExpansionPack1CodeCar1, "European Car 1", "european", 1, 360, 3, 3, 3, 1.2f, 1.0f, "physics/european-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::EuropeanCarExpansionPack1CodeCar2, "European Car 2", "european", 2, 360, 3, 3.5, 3, 1.2f, 1.0f, "physics/european-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::EuropeanCarExpansionPack1CodeCar3, "European Car 3", "european", 3, 375, 4, 3, 3.5, 1.2f, 1.0f, "physics/european-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::EuropeanCarExpansionPack1CodeCar4, "European Car 4", "european", 4, 378, 4, 3.5, 3.5, 1.0f, 1.0f, "physics/european-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::EuropeanCarExpansionPack1CodeCar5, "European Car 5", "european", 5, 381, 4, 4, 4, 0.93f, 1.0f, "physics/european-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AsianCarExpansionPack1CodeCar1, "Asian Car 1", "asian", 1, 360, 3.5, 3, 3.5, 1.4f, 1.0f, "physics/asian-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AsianCarExpansionPack1CodeCar2, "Asian Car 2", "asian", 2, 360, 3.5, 3.5, 3.5, 1.4f, 1.0f, "physics/asian-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AsianCarExpansionPack1CodeCar3, "Asian Car 3", "asian", 3, 375, 3.5, 3, 3.5, 1.5f, 1.2f, "physics/asian-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AsianCarExpansionPack1CodeCar4, "Asian Car 4", "asian", 4, 378, 4, 3.5, 3.5, 1.6f, 1.0f, "physics/asian-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::AsianCarExpansionPack1CodeCar5, "Asian Car 5", "asian", 5, 381, 4, 3.5, 3.5, 1.7f, 1.66f, "physics/asian-cars.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::PoliceCarExpansionPack1CodeCar1, "Australian Police", "police", 1, 366, 3.5, 3.5, 4, 1.3f, 1.66f, "physics/police.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::PoliceCarExpansionPack1CodeCar2, "American Police", "police", 2, 366, 3.5, 3.5, 4, 1.3f, 1.66f, "physics/police.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::PoliceCarExpansionPack1CodeCar3, "English Police", "police", 3, 360, 3, 2.5, 3, 1.3f, 1.66f, "physics/police.plist", 0.7f, false},
    {CurrentStoreAssetsCodes::RacingCarExpansionPack1CodeCar1, "Australian V8 Super Car", "racing", 1, 390, 4.5, 3.5, 4, 1.2f, 1.66f, "physics/racing.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::RacingCarExpansionPack1CodeCar2, "American Indie 500 Car", "racing", 2, 390, 4.5, 3.5, 4, 1.2f, 1.66f, "physics/racing.plist", 0.85f, false},
    {CurrentStoreAssetsCodes::RacingCarExpansionPack1CodeCar3, "Formula One", "racing", 3, 420, 5, 2, 5, 1.7f, 1.66f, "physics/racing.plist", 0.85f, false},
};

} // namespace

void DatabaseInitializer::createDefaultCars(const std::string& databaseName, const std::string& databasePath)
{
    Repository::ClientCarRepository repository(databaseName, databasePath);
    for (const CarSeed& car : Cars) {
        // The leading std::string makes the + operators join text, since two plain character
        // pointers cannot be added. Folder "free" and number 2 give "cars/free/car2", from which
        // the next lines make car2.png and car2_n.png.
        const std::string stem = std::string("cars/") + car.folder + "/car" + std::to_string(car.number);
        // The two sound files are the same for all cars, so pitch and gain are what vary the sound
        // settings between rows. The body name carries no folder: number 2 gives "car2" in every
        // family, and it has meaning only beside that row's physics file.
        repository.SaveCarToDevice(Model::CarInfo(0, car.code,
            stem + ".png", stem + "_n.png", // the sprite and its normal map
            car.make, "", "ENGINE SOUND 1.mp3", "BURNOUTSOUND1.mp3",
            car.mass, car.speed, car.weight, car.power,
            static_cast<double>(car.pitch), static_cast<double>(car.gain),
            car.pathToPhysicsFile, "car" + std::to_string(car.number),
            static_cast<double>(car.scale), car.unlocked));
    }
}

} // namespace QuindleStudios::Vellum2d::Client
