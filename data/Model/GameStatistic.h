/*
 * Keeps the running totals across all levels: scores, coins, lives, play counts, times and online
 * state. The class does no arithmetic, so updating a total means reading it, computing the new
 * value and setting it back. The fields are independent: raising the current score does not raise
 * the highest score, and counting a game does not touch the last-played date. Code that finishes a
 * game has to update each affected field and then store the object itself.
 */
#pragma once

#include "data/Utilities/DateTime.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// The player's overall statistics, a single row (table GameStatistic); CurrentTotalScore is the coin balance. A plain value; Id 0 means no row.
class GameStatistic {
public:
    GameStatistic() = default;
    // The four counters at the end are all ints, so a mix-up among them compiles unnoticed. A
    // double passed for an int parameter is converted through a temporary and loses its fraction:
    // 12.7 given for currentPoints is kept as 12.
    GameStatistic(const int& id,
        const Utilities::DateTime& dateTimeUtcLastPlayed,
        const double& highestScore,
        const double& currentTotalScore,
        const int& currentNumberOfLives,
        const int& currentLevel,
        const bool& currentlyOnline,
        const Utilities::DateTime& dateTimeUtcLastLogin,
        const int& numberOfGamesPlayed,
        const int& currentPoints,
        const double& totalTimePlayed,
        const int& revolutions,
        const int& numberOfPeopleHit,
        const int& numberOfTimesKilled,
        const int& numberOfBurnOuts)
        : _id(id)
        , _dateTimeUtcLastPlayed(dateTimeUtcLastPlayed)
        , _highestScore(highestScore)
        , _currentTotalScore(currentTotalScore)
        , _currentNumberOfLives(currentNumberOfLives)
        , _currentLevel(currentLevel)
        , _currentlyOnline(currentlyOnline)
        , _dateTimeUtcLastLogin(dateTimeUtcLastLogin)
        , _numberOfGamesPlayed(numberOfGamesPlayed)
        , _currentPoints(currentPoints)
        , _totalTimePlayed(totalTimePlayed)
        , _revolutions(revolutions)
        , _numberOfPeopleHit(numberOfPeopleHit)
        , _numberOfTimesKilled(numberOfTimesKilled)
        , _numberOfBurnOuts(numberOfBurnOuts)
    {
    }
    GameStatistic(const GameStatistic&) = default;
    // Declared because the copy operations and the destructor are: without this line an rvalue
    // would be copied instead of moved.
    GameStatistic(GameStatistic&&) = default;
    GameStatistic& operator=(const GameStatistic&) = default;
    GameStatistic& operator=(GameStatistic&&) = default;
    ~GameStatistic() = default;

    int Id() const { return _id; }
    // Gives a view into this object, not a copy. Take a copy of the date before calling the setter
    // if the earlier value is still needed, for example to compare two plays.
    const Utilities::DateTime& DateTimeUtcLastPlayed() const { return _dateTimeUtcLastPlayed; }
    double HighestScore() const { return _highestScore; }
    double CurrentTotalScore() const { return _currentTotalScore; }
    int CurrentNumberOfLives() const { return _currentNumberOfLives; }
    int CurrentLevel() const { return _currentLevel; }
    bool CurrentlyOnline() const { return _currentlyOnline; }
    const Utilities::DateTime& DateTimeUtcLastLogin() const { return _dateTimeUtcLastLogin; }
    int NumberOfGamesPlayed() const { return _numberOfGamesPlayed; }
    int CurrentPoints() const { return _currentPoints; }
    double TotalTimePlayed() const { return _totalTimePlayed; }
    int Revolutions() const { return _revolutions; }
    int NumberOfPeopleHit() const { return _numberOfPeopleHit; }
    int NumberOfTimesKilled() const { return _numberOfTimesKilled; }
    int NumberOfBurnOuts() const { return _numberOfBurnOuts; }

    void SetId(int value) { _id = value; }
    void SetDateTimeUtcLastPlayed(const Utilities::DateTime& value) { _dateTimeUtcLastPlayed = value; }
    // Overwrites without comparing, so the caller has to check that the new score really is
    // higher. Setting 80 over a stored 120 leaves 80.
    void SetHighestScore(double value) { _highestScore = value; }
    // Replaces the balance and does not add to it. To pay 50 coins onto a balance of 200, the
    // caller passes 250.
    void SetCurrentTotalScore(double value) { _currentTotalScore = value; }
    void SetCurrentNumberOfLives(int value) { _currentNumberOfLives = value; }
    void SetCurrentLevel(int value) { _currentLevel = value; }
    void SetCurrentlyOnline(bool value) { _currentlyOnline = value; }
    void SetDateTimeUtcLastLogin(const Utilities::DateTime& value) { _dateTimeUtcLastLogin = value; }
    // Takes the new total, not a step: counting one more game means passing NumberOfGamesPlayed()
    // + 1.
    void SetNumberOfGamesPlayed(int value) { _numberOfGamesPlayed = value; }
    void SetCurrentPoints(int value) { _currentPoints = value; }
    void SetTotalTimePlayed(double value) { _totalTimePlayed = value; }
    void SetRevolutions(int value) { _revolutions = value; }
    void SetNumberOfPeopleHit(int value) { _numberOfPeopleHit = value; }
    void SetNumberOfTimesKilled(int value) { _numberOfTimesKilled = value; }
    void SetNumberOfBurnOuts(int value) { _numberOfBurnOuts = value; }

private:
    int _id = 0;
    // Has no initializer here, so its starting value is whatever the default constructor of
    // DateTime gives. The same holds for _dateTimeUtcLastLogin.
    Utilities::DateTime _dateTimeUtcLastPlayed;
    double _highestScore = 0;
    double _currentTotalScore = 0;
    int _currentNumberOfLives = 0;
    int _currentLevel = 0;
    bool _currentlyOnline = false;
    Utilities::DateTime _dateTimeUtcLastLogin;
    int _numberOfGamesPlayed = 0;
    int _currentPoints = 0;
    double _totalTimePlayed = 0;
    int _revolutions = 0;
    int _numberOfPeopleHit = 0;
    int _numberOfTimesKilled = 0;
    int _numberOfBurnOuts = 0;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
