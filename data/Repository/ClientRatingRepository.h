#pragma once

#include "data/Model/Rating.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table Rating: the rate-the-game reminder, one row per application version.
class ClientRatingRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // The default Rating (Id 0, remind later, 10 plays) when the version has no row.
    Model::Rating GetRatingOnDevice(const std::string& version);
    // Inserts the version's row, or updates the row that is there.
    void SaveOrCreateRatingOnDevice(const Model::Rating& rating);
    // Every row in row-id order.
    std::vector<Model::Rating> GetRatingsOnDevice();

private:
    static Model::Rating PopulateRating(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
