/*
 * Reads and writes the cars kept in the Car table of the device's SQLite database. A read builds
 * its SELECT from the shared column list and hands the rows to PopulateCar, which turns one row
 * into one CarInfo. A write binds its values by parameter name, so the order of its bind calls is
 * free. The public methods first check that the database exists and then open a connection of
 * their own, so no state is kept between calls.
 */
#include "data/Repository/ClientCarRepository.h"

#include "data/Utilities/Assert.h"
#include "data/Utilities/SqlText.h"

#include <cmath>

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::CarInfo;
using Utilities::Assert;
using Utilities::SqlText;

namespace {

// The table's column order differs from CarInfo's field order.
const std::vector<std::string> CarColumns = {"Id", "Code", "ImageUrl", "DisplacementMapImageUrl", "Make", "Model",
    "Mass", "Speed", "Weight", "Power", "Pitch", "Gain", "EngineSound", "BurnOutSound", "PathToPhysicsFile",
    "PhysicObjectName", "Scale", "Unlocked"};

} // namespace

// Columns are read by position, so the variables must follow CarColumns exactly. A column added or
// moved there has to be added or moved in this chain too, otherwise later values land in the wrong
// variables.
CarInfo ClientCarRepository::PopulateCar(sqlite3pp::query::query_iterator row)
{
    int id = 0;
    std::string code, imageUrl, displacementMapImageUrl, make, model;
    double mass = 0, speed = 0, weight = 0, power = 0, pitch = 0, gain = 0;
    std::string engineSound, burnOutSound, pathToPhysicsFile, physicObjectName;
    double scale = 0;
    bool unlocked = false;
    (*row).getter() >> id >> code >> imageUrl >> displacementMapImageUrl >> make >> model >> mass >> speed >> weight
        >> power >> pitch >> gain >> engineSound >> burnOutSound >> pathToPhysicsFile >> physicObjectName >> scale
        >> unlocked;
    // The two sound names come before the numbers here, although the row delivers them after Gain.
    return CarInfo(id, code, imageUrl, displacementMapImageUrl, make, model, engineSound, burnOutSound, mass, speed,
        weight, power, pitch, gain, pathToPhysicsFile, physicObjectName, scale, unlocked);
}

std::vector<CarInfo> ClientCarRepository::GetCarsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<CarInfo>(*db, SqlText::Select("Car", CarColumns), NoParameters, PopulateCar);
}

CarInfo ClientCarRepository::GetCarByCodeOnDevice(const std::string& code)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(code, "code");
    auto db = OpenConnection();
    return SelectSingle<CarInfo>(*db, SqlText::Select("Car", CarColumns) + " WHERE " + SqlText::Equals("Code"),
        [&code](sqlite3pp::query& q) { q.bind(":Code", code); }, PopulateCar);
}

CarInfo ClientCarRepository::GetCarByIdOnDevice(const int& id)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, id, "id");
    auto db = OpenConnection();
    return SelectSingle<CarInfo>(*db, SqlText::Select("Car", CarColumns) + " WHERE " + SqlText::Equals("Id"),
        [&id](sqlite3pp::query& q) { q.bind(":Id", id); }, PopulateCar);
}

// This is a plain insert with no look-up first, so saving a car again is not turned into an
// update. The record's Id is not written.
void ClientCarRepository::SaveCarToDevice(const CarInfo& car)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(car.Code(), "item.Code()");
    auto db = OpenConnection();
    sqlite3pp::command insert(*db, SqlText::Insert("Car", WithoutId(CarColumns)).c_str());
    insert.bind(":Code", car.Code());
    insert.bind(":ImageUrl", car.ImageUrl());
    insert.bind(":DisplacementMapImageUrl", car.DisplacementMapImageUrl());
    insert.bind(":Make", car.Make());
    insert.bind(":Model", car.Model());
    // Cuts toward zero instead of rounding: 1250.9 is stored as 1250. The other numbers keep their
    // fraction.
    insert.bind(":Mass", std::trunc(car.Mass()));
    insert.bind(":Speed", car.Speed());
    insert.bind(":Weight", car.Weight());
    insert.bind(":Power", car.Power());
    insert.bind(":Pitch", car.Pitch());
    insert.bind(":Gain", car.Gain());
    insert.bind(":EngineSound", car.EngineSound());
    insert.bind(":BurnOutSound", car.BurnOutSound());
    insert.bind(":PathToPhysicsFile", car.PathToPhysicsFile());
    insert.bind(":PhysicObjectName", car.PhysicObjectName());
    insert.bind(":Scale", car.Scale());
    insert.bind(":Unlocked", FlagValue(car.Unlocked()));
    Execute(*db, insert);
}

// Rows are matched by Code and the record's Id is ignored. The caller must set the flag on the
// record beforehand. A Code without a row changes nothing, because no insert follows.
void ClientCarRepository::UnlockCarOnDevice(const CarInfo& car)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(car.Code(), "item.Code()");
    auto db = OpenConnection();
    sqlite3pp::command update(*db, "UPDATE Car SET Unlocked = :Unlocked WHERE Code = :Code");
    update.bind(":Unlocked", FlagValue(car.Unlocked()));
    update.bind(":Code", car.Code());
    Execute(*db, update);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
