/*
 * Loads and stores the player's settings in the Configuration table, which is treated as holding a
 * single row. Reading maps that row to a Configuration and checks its language. Saving reads the
 * current row first and uses its Id only to choose between insert and update; both statements use
 * the same columns and therefore the same bindings.
 */
#include "data/Repository/ClientConfigurationRepository.h"

#include "data/Utilities/Assert.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::Configuration;
using Utilities::Assert;
using Utilities::SqlText;

namespace {

// This order is what PopulateConfiguration reads by position. The names also become the parameter
// names bound in the save, so a new setting needs a change in all three places.
const std::vector<std::string> ConfigurationColumns = {"Id", "UpdateWhenLeaderBoardChanged",
    "AutomaticallyPostProgressOnFacebook", "NotifyWhenScoreOvertaken", "SubmitCrashReports", "Volume", "Effects",
    "LeftHandedControls", "Language", "ShowInstructionOnStartUp", "Vibrate"};

// The first four flags have always been written as the texts "1" and "0".
std::string FlagText(bool flag)
{
    return flag ? "1" : "0";
}

} // namespace

// The language check runs on every row that is read, so callers of the getter do not receive a
// stored configuration with a blank language.
Configuration ClientConfigurationRepository::PopulateConfiguration(sqlite3pp::query::query_iterator row)
{
    int id = 0;
    bool updateWhenLeaderBoardChanged = false, automaticallyPost = false, notifyWhenOvertaken = false,
         submitCrashReports = false;
    double volume = 0, effects = 0;
    bool leftHanded = false, showInstructions = false, vibrate = false;
    std::string language;
    (*row).getter() >> id >> updateWhenLeaderBoardChanged >> automaticallyPost >> notifyWhenOvertaken
        >> submitCrashReports >> volume >> effects >> leftHanded >> language >> showInstructions >> vibrate;
    Assert::StringIsNotWhiteSpace(language, "language");
    // The constructor takes submitCrashReports ahead of the other three flags, while the table has
    // it fourth. All four are bool, so the compiler would not notice a swap.
    return Configuration(id, submitCrashReports, updateWhenLeaderBoardChanged, automaticallyPost, notifyWhenOvertaken,
        volume, effects, leftHanded, language, showInstructions, vibrate);
}

Configuration ClientConfigurationRepository::GetConfigurationOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return SelectSingle<Configuration>(*db, SqlText::Select("Configuration", ConfigurationColumns), NoParameters,
        PopulateConfiguration);
}

void ClientConfigurationRepository::SaveOrCreateConfigurationOnDevice(const Configuration& configuration)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(configuration.Language(), "configuration.Language()");
    auto db = OpenConnection();
    // The look-up goes through the getter and its language check, so a stored blank language stops
    // the save as well, before anything is written.
    const Configuration existing = GetConfigurationOnDevice();
    const std::vector<std::string> columns = WithoutId(ConfigurationColumns);
    // The table holds one row, so the update needs no WHERE clause.
    const std::string sql = existing.Id() == 0 ? SqlText::Insert("Configuration", columns)
                                               : SqlText::Update("Configuration", columns);
    sqlite3pp::command save(*db, sql.c_str());
    save.bind(":UpdateWhenLeaderBoardChanged", FlagText(configuration.UpdateWhenLeaderBoardChanged()));
    save.bind(":AutomaticallyPostProgressOnFacebook", FlagText(configuration.AutomaticallyPostProgressOnFacebook()));
    save.bind(":NotifyWhenScoreOvertaken", FlagText(configuration.NotifyWhenScoreOvertaken()));
    save.bind(":SubmitCrashReports", FlagText(configuration.SubmitCrashReports()));
    save.bind(":Volume", configuration.Volume());
    save.bind(":Effects", configuration.Effects());
    // From here on flags go through FlagValue, not FlagText; the two forms must not be mixed up
    // for a column.
    save.bind(":LeftHandedControls", FlagValue(configuration.LeftHandedControls()));
    save.bind(":Language", configuration.Language());
    save.bind(":ShowInstructionOnStartUp", FlagValue(configuration.ShowInstructionOnStartUp()));
    save.bind(":Vibrate", FlagValue(configuration.Vibrate()));
    Execute(*db, save);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
