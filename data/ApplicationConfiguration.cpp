/*
 * Joins the database path and fetches the version name from the engine afresh on each call,
 * caching nothing.
 */
#include "data/ApplicationConfiguration.h"

#include "engine/platform/ApplicationVersion.h"
#include "engine/platform/FileUtils.h"

namespace QuindleStudios::Vellum2d::Client {

std::string ApplicationConfiguration::DatabaseName()
{
    // After a rename, the next start finds no file and seeds a new database.
    return "Database.db";
}

std::string ApplicationConfiguration::PathToDatabase()
{
    // The name comes last because DatabaseInitializer::Initialize throws on a path without that
    // ending.
    return engine::FileUtils::getInstance()->writableFolder() + "/" + DatabaseName();
}

std::string ApplicationConfiguration::ApplicationVersion()
{
    return engine::ApplicationVersion::name();
}

} // namespace QuindleStudios::Vellum2d::Client
