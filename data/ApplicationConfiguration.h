#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client {

// Where the game's database lives and which version of the game is running.
class ApplicationConfiguration {
public:
    // "Database.db"
    static std::string DatabaseName();
    // The engine's writable folder + "/" + "Database.db" (the folder already ends in "/";
    // the doubled slash is harmless).
    static std::string PathToDatabase();
    // The application's version name as the engine reports it; never blank.
    static std::string ApplicationVersion();
};

} // namespace QuindleStudios::Vellum2d::Client
