/*
 * Keeps the same kinds of totals as GameStatistic, but for a single level, and without the two
 * dates and the online flag. The level id ties the object to its level and is a bare number:
 * nothing here looks the level up or checks that it exists. A game played on a level concerns both
 * this object and the overall one, and neither updates the other, so the calling code has to
 * change both.
 */
#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// The player's statistics for one level (table LevelStatistic). A plain value; Id 0 means no row.
class LevelStatistic {
public:
    LevelStatistic() = default;
    // Starts with two ints, the row's own id and then the level's. Swapping them compiles and
    // yields an object that claims another row and another level. The order is otherwise that of
    // GameStatistic with the dates and the online flag left out, so an argument list cannot be
    // carried over unchanged.
    LevelStatistic(const int& id,
        const int& levelId,
        const double& highestScore,
        const double& currentTotalScore,
        const int& currentNumberOfLives,
        const int& currentLevel,
        const int& numberOfGamesPlayed,
        const int& currentPoints,
        const double& totalTimePlayed,
        const int& revolutions,
        const int& numberOfPeopleHit,
        const int& numberOfTimesKilled,
        const int& numberOfBurnOuts)
        : _id(id)
        , _levelId(levelId)
        , _highestScore(highestScore)
        , _currentTotalScore(currentTotalScore)
        , _currentNumberOfLives(currentNumberOfLives)
        , _currentLevel(currentLevel)
        , _numberOfGamesPlayed(numberOfGamesPlayed)
        , _currentPoints(currentPoints)
        , _totalTimePlayed(totalTimePlayed)
        , _revolutions(revolutions)
        , _numberOfPeopleHit(numberOfPeopleHit)
        , _numberOfTimesKilled(numberOfTimesKilled)
        , _numberOfBurnOuts(numberOfBurnOuts)
    {
    }
    LevelStatistic(const LevelStatistic&) = default;
    // Every field is a number, so a move does the same as a copy and the source keeps its values.
    LevelStatistic(LevelStatistic&&) = default;
    LevelStatistic& operator=(const LevelStatistic&) = default;
    LevelStatistic& operator=(LevelStatistic&&) = default;
    ~LevelStatistic() = default;

    int Id() const { return _id; }
    // Identifies the level, whereas Id() identifies this statistics row. The two numbers need not
    // be equal.
    int LevelId() const { return _levelId; }
    double HighestScore() const { return _highestScore; }
    double CurrentTotalScore() const { return _currentTotalScore; }
    int CurrentNumberOfLives() const { return _currentNumberOfLives; }
    int CurrentLevel() const { return _currentLevel; }
    int NumberOfGamesPlayed() const { return _numberOfGamesPlayed; }
    int CurrentPoints() const { return _currentPoints; }
    double TotalTimePlayed() const { return _totalTimePlayed; }
    int Revolutions() const { return _revolutions; }
    int NumberOfPeopleHit() const { return _numberOfPeopleHit; }
    int NumberOfTimesKilled() const { return _numberOfTimesKilled; }
    int NumberOfBurnOuts() const { return _numberOfBurnOuts; }

    void SetId(int value) { _id = value; }
    void SetLevelId(int value) { _levelId = value; }
    void SetHighestScore(double value) { _highestScore = value; }
    // Stores the level's total as given. The total in GameStatistic is a separate field and does
    // not follow.
    void SetCurrentTotalScore(double value) { _currentTotalScore = value; }
    void SetCurrentNumberOfLives(int value) { _currentNumberOfLives = value; }
    void SetCurrentLevel(int value) { _currentLevel = value; }
    void SetNumberOfGamesPlayed(int value) { _numberOfGamesPlayed = value; }
    void SetCurrentPoints(int value) { _currentPoints = value; }
    // Expects the whole accumulated time. After a 30 long play on top of 90, in whatever unit is
    // in use, the value to pass is 120.
    void SetTotalTimePlayed(double value) { _totalTimePlayed = value; }
    void SetRevolutions(int value) { _revolutions = value; }
    void SetNumberOfPeopleHit(int value) { _numberOfPeopleHit = value; }
    void SetNumberOfTimesKilled(int value) { _numberOfTimesKilled = value; }
    void SetNumberOfBurnOuts(int value) { _numberOfBurnOuts = value; }

private:
    int _id = 0;
    // Stays 0 in a default-constructed object until SetLevelId is called, so set it before saving
    // statistics for a level seen for the first time.
    int _levelId = 0;
    double _highestScore = 0;
    double _currentTotalScore = 0;
    int _currentNumberOfLives = 0;
    int _currentLevel = 0;
    int _numberOfGamesPlayed = 0;
    int _currentPoints = 0;
    double _totalTimePlayed = 0;
    int _revolutions = 0;
    int _numberOfPeopleHit = 0;
    int _numberOfTimesKilled = 0;
    int _numberOfBurnOuts = 0;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
