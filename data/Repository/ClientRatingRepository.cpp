/*
 * Stores rating reminders and looks them up by version text. Public operations check the database
 * file before opening a connection, and rows become records through PopulateRating. Saving reuses
 * the look-up: the Id it returns, 0 when no row matches, decides between insert and update.
 */
#include "data/Repository/ClientRatingRepository.h"

#include "data/Utilities/Assert.h"
#include "data/Utilities/DateFormats.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::Rating;
using Utilities::Assert;
using Utilities::DateFormats;
using Utilities::DateTime;
using Utilities::SqlText;

// The extraction is positional, so both SELECT lists that feed it must keep the order Id,
// ReminderOption, Version, NextReminderDate, NumberTimesPlayedBeforeShown.
Rating ClientRatingRepository::PopulateRating(sqlite3pp::query::query_iterator row)
{
    int id = 0, reminderOption = 0, timesPlayed = 0;
    std::string version, nextReminderDate;
    (*row).getter() >> id >> reminderOption >> version >> nextReminderDate >> timesPlayed;
    // The date text is read with the same format the save writes, so changing that format also
    // affects rows already stored.
    return Rating(id, static_cast<Model::ReminderOption>(reminderOption), version,
        DateTime(nextReminderDate, DateFormats().Format()), timesPlayed);
}

Rating ClientRatingRepository::GetRatingOnDevice(const std::string& version)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(version, "version");
    auto db = OpenConnection();
    return SelectSingle<Rating>(*db,
        "SELECT Id, ReminderOption, Version, NextReminderDate, NumberTimesPlayedBeforeShown FROM Rating WHERE Version "
        "= :Version;",
        [&version](sqlite3pp::query& q) { q.bind(":Version", version); }, PopulateRating);
}

void ClientRatingRepository::SaveOrCreateRatingOnDevice(const Rating& rating)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(rating.Version(), "rating.Version()");
    auto db = OpenConnection();
    // Runs on a connection of its own unless the repository joins a unit of work; there both share
    // the unit's connection, and the look-up sees what the unit has written but not yet committed.
    const Rating existing = GetRatingOnDevice(rating.Version());
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::vector<std::string> columns = {"ReminderOption", "Version", "NextReminderDate",
        "NumberTimesPlayedBeforeShown"};
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("Rating", columns)
        : SqlText::Update("Rating", columns) + " WHERE " + SqlText::Equals("Id");
    sqlite3pp::command save(*db, sql.c_str());
    save.bind(":ReminderOption", static_cast<int>(rating.ReminderOption()));
    save.bind(":Version", rating.Version());
    save.bind(":NextReminderDate", rating.NextReminderDate().GetTimeAsString(DateFormats().Format()));
    save.bind(":NumberTimesPlayedBeforeShown", rating.NumberTimesPlayedBeforeShown());
    // The insert has no :Id parameter, because the database assigns the key.
    if (existing.Id() != 0)
        save.bind(":Id", existing.Id());
    Execute(*db, save);
}

std::vector<Rating> ClientRatingRepository::GetRatingsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<Rating>(*db,
        "SELECT Id, ReminderOption, Version, NextReminderDate, NumberTimesPlayedBeforeShown FROM Rating;", NoParameters,
        PopulateRating);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
