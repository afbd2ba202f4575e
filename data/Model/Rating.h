/*
 * Holds what is needed to decide whether to show the rating reminder: the player's last choice,
 * the version it was made for, a date and a number of plays. The decision itself is made
 * elsewhere; this class only keeps the inputs.
 */
#pragma once

#include "data/Model/ReminderOption.h"
#include "data/Utilities/DateTime.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// The rate-the-game reminder state for one application version (table Rating). A plain value; Id 0 means no row.
class Rating {
public:
    Rating() = default;
    Rating(const int& id,
        const Model::ReminderOption& reminderOption,
        const std::string& version,
        const Utilities::DateTime& nextReminderDate,
        const int& numberTimesPlayedBeforeShown)
        : _id(id)
        , _reminderOption(reminderOption)
        , _version(version)
        , _nextReminderDate(nextReminderDate)
        , _numberTimesPlayedBeforeShown(numberTimesPlayedBeforeShown)
    {
    }
    Rating(const Rating&) = default;
    Rating(Rating&&) = default;
    Rating& operator=(const Rating&) = default;
    Rating& operator=(Rating&&) = default;
    ~Rating() = default;

    int Id() const { return _id; }
    // The method hides the enum of the same name inside the class, which is why the type is
    // written Model::ReminderOption throughout.
    Model::ReminderOption ReminderOption() const { return _reminderOption; }
    const std::string& Version() const { return _version; }
    const Utilities::DateTime& NextReminderDate() const { return _nextReminderDate; }
    int NumberTimesPlayedBeforeShown() const { return _numberTimesPlayedBeforeShown; }

    void SetId(int value) { _id = value; }
    void SetReminderOption(const Model::ReminderOption& value) { _reminderOption = value; }
    void SetVersion(const std::string& value) { _version = value; }
    void SetNextReminderDate(const Utilities::DateTime& value) { _nextReminderDate = value; }
    void SetNumberTimesPlayedBeforeShown(int value) { _numberTimesPlayedBeforeShown = value; }

private:
    int _id = 0;
    // Needs an explicit start value: the enum has only 1 and 3, so a zeroed field would match
    // neither choice.
    Model::ReminderOption _reminderOption = Model::ReminderOption::RemindLater;
    std::string _version;
    Utilities::DateTime _nextReminderDate;
    // A new object starts with a count of 10 plays, a plain default that the setter or the long
    // constructor can replace.
    int _numberTimesPlayedBeforeShown = 10;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
