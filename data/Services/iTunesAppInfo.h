#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// One app as the store's search and lookup service describes it; each field is named after
// the JSON member it is read from.
struct iTunesAppInfo {
    int artistId = 0;
    std::string artworkUrl60;  // address of the 60-pixel icon
    std::string artistViewUrl;
    std::string artistName;
    int trackId = 0;           // the app's store id
    std::string trackName;     // the app's name
    std::string formattedPrice;
    std::string version;
    std::string description;
    std::string currency;
    std::string trackViewUrl;  // the app's store page
};

} // namespace QuindleStudios::Vellum2d::Client::Services
