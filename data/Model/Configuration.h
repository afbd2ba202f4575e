/*
 * Holds one set of player settings in memory, with a getter and a setter for each field. A
 * default-constructed object already carries a full set of starting values, while the long
 * constructor replaces all of them at once, as when a stored row is turned into an object. Setters
 * change only this object: nothing here reaches the database, so a change lasts only if other code
 * saves the object.
 */
#pragma once

#include "data/Utilities/Assert.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// The player's settings, a single row (table Configuration). A plain value; Id 0 means no row.
class Configuration {
public:
    // The field defaults are applied before the body runs, so the check looks at "en-US". It
    // guards that default: blanking the initializer of _language would trip it on each default
    // construction.
    Configuration() { Utilities::Assert::StringIsNotWhiteSpace(_language, "language"); }
    // None of the field defaults apply here, because each field is taken from an argument. The
    // first four flags are adjacent bools, and volume and effects adjacent doubles, so swapping
    // two neighbours still compiles.
    Configuration(const int& id,
        const bool& submitCrashReports,
        const bool& updateWhenLeaderBoardChanged,
        const bool& automaticallyPostProgressOnFacebook,
        const bool& notifyWhenScoreOvertaken,
        const double& volume,
        const double& effects,
        const bool& leftHandedControls,
        const std::string& language,
        const bool& showInstructionOnStartUp,
        const bool& vibrate)
        : _id(id)
        , _submitCrashReports(submitCrashReports)
        , _updateWhenLeaderBoardChanged(updateWhenLeaderBoardChanged)
        , _automaticallyPostProgressOnFacebook(automaticallyPostProgressOnFacebook)
        , _notifyWhenScoreOvertaken(notifyWhenScoreOvertaken)
        , _volume(volume)
        , _effects(effects)
        , _leftHandedControls(leftHandedControls)
        , _language(language)
        , _showInstructionOnStartUp(showInstructionOnStartUp)
        , _vibrate(vibrate)
    {
    }
    Configuration(const Configuration&) = default;
    // Has to be spelled out: with a declared copy constructor or destructor, the compiler would
    // not add a move constructor by itself, and moves would copy the language string.
    Configuration(Configuration&&) = default;
    Configuration& operator=(const Configuration&) = default;
    Configuration& operator=(Configuration&&) = default;
    ~Configuration() = default;

    int Id() const { return _id; }
    bool SubmitCrashReports() const { return _submitCrashReports; }
    bool UpdateWhenLeaderBoardChanged() const { return _updateWhenLeaderBoardChanged; }
    bool AutomaticallyPostProgressOnFacebook() const { return _automaticallyPostProgressOnFacebook; }
    bool NotifyWhenScoreOvertaken() const { return _notifyWhenScoreOvertaken; }
    double Volume() const { return _volume; }
    double Effects() const { return _effects; }
    bool LeftHandedControls() const { return _leftHandedControls; }
    // Refers to the string inside this object, so it must not outlive the object, and a later
    // SetLanguage changes what it shows.
    const std::string& Language() const { return _language; }
    bool ShowInstructionOnStartUp() const { return _showInstructionOnStartUp; }
    bool Vibrate() const { return _vibrate; }

    void SetId(int value) { _id = value; }
    void SetSubmitCrashReports(bool value) { _submitCrashReports = value; }
    void SetUpdateWhenLeaderBoardChanged(bool value) { _updateWhenLeaderBoardChanged = value; }
    void SetAutomaticallyPostProgressOnFacebook(bool value) { _automaticallyPostProgressOnFacebook = value; }
    void SetNotifyWhenScoreOvertaken(bool value) { _notifyWhenScoreOvertaken = value; }
    void SetVolume(double value) { _volume = value; }
    void SetEffects(double value) { _effects = value; }
    void SetLeftHandedControls(bool value) { _leftHandedControls = value; }
    void SetLanguage(const std::string& value) { _language = value; }
    void SetShowInstructionOnStartUp(bool value) { _showInstructionOnStartUp = value; }
    void SetVibrate(bool value) { _vibrate = value; }

private:
    int _id = 0;
    bool _submitCrashReports = false;
    bool _updateWhenLeaderBoardChanged = false;
    bool _automaticallyPostProgressOnFacebook = false;
    bool _notifyWhenScoreOvertaken = false;
    double _volume = 0.25;
    double _effects = 100.0;
    bool _leftHandedControls = false;
    std::string _language = "en-US";
    // Starts true, unlike the crash-report, posting and notification flags, so a fresh
    // configuration asks for the instructions.
    bool _showInstructionOnStartUp = true;
    bool _vibrate = true;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
