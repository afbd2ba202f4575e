/*
 * Combines the fixed rules of a mission, such as its pass requirement and star thresholds, with
 * the player's progress on it: best value, rating, counts and unlock state. Both halves live in
 * one object, so saving progress carries the rules along. Nothing is derived here: a new actual
 * value neither changes the rating nor unlocks anything, so the code that judges an attempt has to
 * set each result itself.
 */
#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One mission of a level for one game type (table Stage). A plain value; Id 0 means no row.
class Stage {
public:
    Stage() = default;
    // Three ints open the list, five doubles follow from the pass requirement to the actual value,
    // and four ints close it. Within each run the compiler cannot notice a swap, for instance
    // between the two-star and three-star thresholds.
    Stage(const int& id,
        const int& levelId,
        const int& typeId,
        const std::string& code,
        const std::string& title,
        const double& passRequirement,
        const double& oneStarThreshold,
        const double& twoStarThreshold,
        const double& threeStarThreshold,
        const double& actualValue,
        const bool& unlocked,
        const int& rating,
        const int& threeStarCompletionCount,
        const int& numberOfTimesPlayed,
        const int& maxNumberOfTimesNeededToBePlayed)
        : _id(id)
        , _levelId(levelId)
        , _typeId(typeId)
        , _code(code)
        , _title(title)
        , _passRequirement(passRequirement)
        , _oneStarThreshold(oneStarThreshold)
        , _twoStarThreshold(twoStarThreshold)
        , _threeStarThreshold(threeStarThreshold)
        , _actualValue(actualValue)
        , _unlocked(unlocked)
        , _rating(rating)
        , _threeStarCompletionCount(threeStarCompletionCount)
        , _numberOfTimesPlayed(numberOfTimesPlayed)
        , _maxNumberOfTimesNeededToBePlayed(maxNumberOfTimesNeededToBePlayed)
    {
    }
    Stage(const Stage&) = default;
    // Keeps moves cheap for the code and title strings, which would be copied if only the copy
    // operations were declared.
    Stage(Stage&&) = default;
    Stage& operator=(const Stage&) = default;
    Stage& operator=(Stage&&) = default;
    ~Stage() = default;

    int Id() const { return _id; }
    int LevelId() const { return _levelId; }
    // Carries a GameType value as a plain int, so comparing it with an enumerator works directly:
    // 2 equals Demolition. Turning it into a GameType needs a cast, which does not check that the
    // number is a known one.
    int TypeId() const { return _typeId; }
    const std::string& Code() const { return _code; }
    const std::string& Title() const { return _title; }
    double PassRequirement() const { return _passRequirement; }
    double OneStarThreshold() const { return _oneStarThreshold; }
    double TwoStarThreshold() const { return _twoStarThreshold; }
    double ThreeStarThreshold() const { return _threeStarThreshold; }
    double ActualValue() const { return _actualValue; }
    bool Unlocked() const { return _unlocked; }
    // A number kept for this stage, not an object of the class Model::Rating, which concerns the
    // reminder to rate the game.
    int Rating() const { return _rating; }
    int ThreeStarCompletionCount() const { return _threeStarCompletionCount; }
    int NumberOfTimesPlayed() const { return _numberOfTimesPlayed; }
    int MaxNumberOfTimesNeededToBePlayed() const { return _maxNumberOfTimesNeededToBePlayed; }

    void SetId(int value) { _id = value; }
    void SetLevelId(int value) { _levelId = value; }
    void SetTypeId(int value) { _typeId = value; }
    void SetCode(const std::string& value) { _code = value; }
    void SetTitle(const std::string& value) { _title = value; }
    void SetPassRequirement(double value) { _passRequirement = value; }
    // The three thresholds are stored without comparing them, so keeping them in a sensible order
    // is up to the code that supplies them.
    void SetOneStarThreshold(double value) { _oneStarThreshold = value; }
    void SetTwoStarThreshold(double value) { _twoStarThreshold = value; }
    void SetThreeStarThreshold(double value) { _threeStarThreshold = value; }
    // Overwrites the earlier value without asking which is better, so the comparison has to happen
    // before the call.
    void SetActualValue(double value) { _actualValue = value; }
    void SetUnlocked(bool value) { _unlocked = value; }
    void SetRating(int value) { _rating = value; }
    // Does not follow from SetRating: a further three-star finish has to be counted by the caller,
    // from 2 to 3 for example.
    void SetThreeStarCompletionCount(int value) { _threeStarCompletionCount = value; }
    void SetNumberOfTimesPlayed(int value) { _numberOfTimesPlayed = value; }
    void SetMaxNumberOfTimesNeededToBePlayed(int value) { _maxNumberOfTimesNeededToBePlayed = value; }

private:
    int _id = 0;
    int _levelId = 0;
    // Defaults to 0, the value of DrivingShool, so a stage with no type set passes for a
    // driving-school stage.
    int _typeId = 0;
    std::string _code;
    std::string _title;
    double _passRequirement = 0;
    double _oneStarThreshold = 0;
    double _twoStarThreshold = 0;
    double _threeStarThreshold = 0;
    double _actualValue = 0;
    bool _unlocked = false;
    int _rating = 0;
    int _threeStarCompletionCount = 0;
    int _numberOfTimesPlayed = 0;
    int _maxNumberOfTimesNeededToBePlayed = 0;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
