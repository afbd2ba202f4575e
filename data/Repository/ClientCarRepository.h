#pragma once

#include "data/Model/CarInfo.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table Car: the cars, with the flag that says the player owns one.
class ClientCarRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // Every car in row-id order.
    std::vector<Model::CarInfo> GetCarsOnDevice();
    // The default CarInfo (Id 0) when no row matches.
    Model::CarInfo GetCarByCodeOnDevice(const std::string& code);
    Model::CarInfo GetCarByIdOnDevice(const int& id);
    // Mass is cut to a whole number before it is written.
    void SaveCarToDevice(const Model::CarInfo& car);
    // Writes the record's own Unlocked flag to every row with its Code, so it can lock too.
    void UnlockCarOnDevice(const Model::CarInfo& car);

private:
    static Model::CarInfo PopulateCar(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
