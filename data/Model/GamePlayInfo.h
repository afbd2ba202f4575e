/*
 * Records a play result together with what was played: level, game type, car and stage are each
 * kept as an id and a name. The names are plain copies beside the ids, so a reader needs no
 * lookup, but nothing here keeps the two in step. Code that fills the object through setters has
 * to set both halves of a pair.
 */
#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One finished attempt at a stage (table GamePlay). A plain value; Id 0 means no row.
class GamePlayInfo {
public:
    GamePlayInfo() = default;
    // Each id is followed directly by its own name. Passing the car pair where the stage pair
    // belongs still compiles, since both are an int and a string.
    GamePlayInfo(const int& id,
        const int& levelId,
        const std::string& levelName,
        const int& gameTypeId,
        const std::string& gameTypeName,
        const int& carId,
        const std::string& carName,
        const int& stageId,
        const std::string& stageName,
        const double& timePlayed,
        const bool& completed)
        : _id(id)
        , _levelId(levelId)
        , _levelName(levelName)
        , _gameTypeId(gameTypeId)
        , _gameTypeName(gameTypeName)
        , _carId(carId)
        , _carName(carName)
        , _stageId(stageId)
        , _stageName(stageName)
        , _timePlayed(timePlayed)
        , _completed(completed)
    {
    }
    GamePlayInfo(const GamePlayInfo&) = default;
    // A moved-from record keeps its numbers, Id included, while its names are left unspecified, so
    // a non-zero Id does not show that the record is still whole.
    GamePlayInfo(GamePlayInfo&&) = default;
    GamePlayInfo& operator=(const GamePlayInfo&) = default;
    GamePlayInfo& operator=(GamePlayInfo&&) = default;
    ~GamePlayInfo() = default;

    int Id() const { return _id; }
    int LevelId() const { return _levelId; }
    const std::string& LevelName() const { return _levelName; }
    int GameTypeId() const { return _gameTypeId; }
    const std::string& GameTypeName() const { return _gameTypeName; }
    int CarId() const { return _carId; }
    const std::string& CarName() const { return _carName; }
    int StageId() const { return _stageId; }
    const std::string& StageName() const { return _stageName; }
    double TimePlayed() const { return _timePlayed; }
    bool Completed() const { return _completed; }

    void SetId(int value) { _id = value; }
    void SetLevelId(int value) { _levelId = value; }
    void SetLevelName(const std::string& value) { _levelName = value; }
    // Changes the number only. Moving a record to time trial takes SetGameTypeId(1) and also
    // SetGameTypeName with the matching text, "GameType::TimeTrial".
    void SetGameTypeId(int value) { _gameTypeId = value; }
    void SetGameTypeName(const std::string& value) { _gameTypeName = value; }
    void SetCarId(int value) { _carId = value; }
    void SetCarName(const std::string& value) { _carName = value; }
    void SetStageId(int value) { _stageId = value; }
    void SetStageName(const std::string& value) { _stageName = value; }
    void SetTimePlayed(double value) { _timePlayed = value; }
    void SetCompleted(bool value) { _completed = value; }

private:
    int _id = 0;
    int _levelId = 0;
    std::string _levelName;
    // The default 0 is also the value of DrivingShool, so a record whose type was never set cannot
    // be told from a driving-school one by this field.
    int _gameTypeId = 0;
    std::string _gameTypeName;
    int _carId = 0;
    std::string _carName;
    int _stageId = 0;
    std::string _stageName;
    double _timePlayed = 0;
    bool _completed = false;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
