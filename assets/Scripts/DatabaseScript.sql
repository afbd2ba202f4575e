-- The game's database, created at the first start. The initializer splits this file at every
-- semicolon, so no statement may hold one of its own (not in a literal, not in a comment).
-- Every Id is the row id that SQLite assigns on insert. Text columns never hold NULL.

CREATE TABLE IF NOT EXISTS Level (
    Id INTEGER PRIMARY KEY,
    Code TEXT NOT NULL DEFAULT '',
    Name TEXT NOT NULL DEFAULT '',
    Description TEXT NOT NULL DEFAULT '',
    ImageUrl TEXT NOT NULL DEFAULT '',
    IconUrl TEXT NOT NULL DEFAULT '',
    School BOOLEAN NOT NULL DEFAULT 0,
    TimeTrial BOOLEAN NOT NULL DEFAULT 0,
    Survival BOOLEAN NOT NULL DEFAULT 0,
    Demolition BOOLEAN NOT NULL DEFAULT 0,
    BurnOut BOOLEAN NOT NULL DEFAULT 0,
    TimeTrialUnlocked BOOLEAN NOT NULL DEFAULT 0,
    SurvivalUnlocked BOOLEAN NOT NULL DEFAULT 0,
    DemolitionUnlocked BOOLEAN NOT NULL DEFAULT 0,
    BurnOutUnlocked BOOLEAN NOT NULL DEFAULT 0,
    Score REAL NOT NULL DEFAULT 0
);

-- No index here: the choosers and the next-stage look-up rely on row-id (insertion) order.
CREATE TABLE IF NOT EXISTS Stage (
    Id INTEGER PRIMARY KEY,
    LevelId INTEGER NOT NULL REFERENCES Level (Id),
    TypeId INTEGER NOT NULL DEFAULT 0,
    Code TEXT NOT NULL DEFAULT '',
    Title TEXT NOT NULL DEFAULT '',
    PassRequirement REAL NOT NULL DEFAULT 0,
    OneStarThreshold REAL NOT NULL DEFAULT 0,
    TwoStarThreshold REAL NOT NULL DEFAULT 0,
    ThreeStarThreshold REAL NOT NULL DEFAULT 0,
    ActualValue REAL NOT NULL DEFAULT 0,
    Unlocked BOOLEAN NOT NULL DEFAULT 0,
    Rating INTEGER NOT NULL DEFAULT 0,
    ThreeStarCompletionCount INTEGER NOT NULL DEFAULT 0,
    NumberOfTimesPlayed INTEGER NOT NULL DEFAULT 0,
    MaxNumberOfTimesNeededToBePlayed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Car (
    Id INTEGER PRIMARY KEY,
    Code TEXT NOT NULL DEFAULT '',
    ImageUrl TEXT NOT NULL DEFAULT '',
    DisplacementMapImageUrl TEXT NOT NULL DEFAULT '',
    Make TEXT NOT NULL DEFAULT '',
    Model TEXT NOT NULL DEFAULT '',
    Mass REAL NOT NULL DEFAULT 0,
    Speed REAL NOT NULL DEFAULT 0,
    Weight REAL NOT NULL DEFAULT 0,
    Power REAL NOT NULL DEFAULT 0,
    Pitch REAL NOT NULL DEFAULT 0,
    Gain REAL NOT NULL DEFAULT 0,
    EngineSound TEXT NOT NULL DEFAULT '',
    BurnOutSound TEXT NOT NULL DEFAULT '',
    PathToPhysicsFile TEXT NOT NULL DEFAULT '',
    PhysicObjectName TEXT NOT NULL DEFAULT '',
    Scale REAL NOT NULL DEFAULT 0,
    Unlocked BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Achievement (
    Id INTEGER PRIMARY KEY,
    Type INTEGER NOT NULL DEFAULT 0,
    Code TEXT NOT NULL DEFAULT '',
    Title TEXT NOT NULL DEFAULT '',
    Description TEXT NOT NULL DEFAULT '',
    BonusPercentage REAL NOT NULL DEFAULT 0,
    TotalScoreThreshold REAL NOT NULL DEFAULT 0,
    BoosterCode TEXT NOT NULL DEFAULT '',
    ImageUrl TEXT NOT NULL DEFAULT ''
);

-- An achievement is earned once: a second row for it would pay its coins twice.
CREATE TABLE IF NOT EXISTS PlayerAchievement (
    Id INTEGER PRIMARY KEY,
    AchievementId INTEGER NOT NULL UNIQUE REFERENCES Achievement (Id)
);

-- The player's settings: one row only (Id 1), since a second row would make every read fail.
-- The first four flags arrive as the texts '1' and '0' and are stored as numbers.
CREATE TABLE IF NOT EXISTS Configuration (
    Id INTEGER PRIMARY KEY CHECK (Id = 1),
    UpdateWhenLeaderBoardChanged BOOLEAN NOT NULL DEFAULT 0,
    AutomaticallyPostProgressOnFacebook BOOLEAN NOT NULL DEFAULT 0,
    NotifyWhenScoreOvertaken BOOLEAN NOT NULL DEFAULT 0,
    SubmitCrashReports BOOLEAN NOT NULL DEFAULT 0,
    Volume REAL NOT NULL DEFAULT 0.25,
    Effects REAL NOT NULL DEFAULT 100.0,
    LeftHandedControls BOOLEAN NOT NULL DEFAULT 0,
    Language TEXT NOT NULL DEFAULT 'en-US',
    ShowInstructionOnStartUp BOOLEAN NOT NULL DEFAULT 1,
    Vibrate BOOLEAN NOT NULL DEFAULT 1
);

-- Kept for crash reporting, which nothing reads or writes yet.
CREATE TABLE IF NOT EXISTS CrashReport (
    Id INTEGER PRIMARY KEY,
    DateTimeUtcCreated TEXT NOT NULL DEFAULT '',
    AppVersion TEXT NOT NULL DEFAULT '',
    Report TEXT NOT NULL DEFAULT ''
);

-- The player's overall statistics: one row only (Id 1). Lives, level and points arrive as
-- floating-point values and are read back as integers, so they take numeric affinity.
CREATE TABLE IF NOT EXISTS GameStatistic (
    Id INTEGER PRIMARY KEY CHECK (Id = 1),
    DateTimeUtcLastPlayed TEXT NOT NULL DEFAULT '',
    HighestScore REAL NOT NULL DEFAULT 0,
    CurrentTotalScore REAL NOT NULL DEFAULT 0,
    CurrentNumberOfLives NUMERIC NOT NULL DEFAULT 0,
    CurrentLevel NUMERIC NOT NULL DEFAULT 0,
    CurrentlyOnline BOOLEAN NOT NULL DEFAULT 0,
    DateTimeUtcLastLogin TEXT NOT NULL DEFAULT '',
    NumberOfGamesPlayed INTEGER NOT NULL DEFAULT 0,
    CurrentPoints NUMERIC NOT NULL DEFAULT 0,
    TotalTimePlayed REAL NOT NULL DEFAULT 0,
    Revolutions INTEGER NOT NULL DEFAULT 0,
    NumberOfPeopleHit INTEGER NOT NULL DEFAULT 0,
    NumberOfTimesKilled INTEGER NOT NULL DEFAULT 0,
    NumberOfBurnOuts INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS CarStatistic (
    Id INTEGER PRIMARY KEY,
    CarId INTEGER NOT NULL DEFAULT 0,
    HighestScore REAL NOT NULL DEFAULT 0,
    CurrentTotalScore REAL NOT NULL DEFAULT 0,
    CurrentNumberOfLives NUMERIC NOT NULL DEFAULT 0,
    CurrentLevel NUMERIC NOT NULL DEFAULT 0,
    NumberOfGamesPlayed INTEGER NOT NULL DEFAULT 0,
    CurrentPoints NUMERIC NOT NULL DEFAULT 0,
    TotalTimePlayed REAL NOT NULL DEFAULT 0,
    Revolutions INTEGER NOT NULL DEFAULT 0,
    NumberOfPeopleHit INTEGER NOT NULL DEFAULT 0,
    NumberOfTimesKilled INTEGER NOT NULL DEFAULT 0,
    NumberOfBurnOuts INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS LevelStatistic (
    Id INTEGER PRIMARY KEY,
    LevelId INTEGER NOT NULL DEFAULT 0,
    HighestScore REAL NOT NULL DEFAULT 0,
    CurrentTotalScore REAL NOT NULL DEFAULT 0,
    CurrentNumberOfLives NUMERIC NOT NULL DEFAULT 0,
    CurrentLevel NUMERIC NOT NULL DEFAULT 0,
    NumberOfGamesPlayed INTEGER NOT NULL DEFAULT 0,
    CurrentPoints NUMERIC NOT NULL DEFAULT 0,
    TotalTimePlayed REAL NOT NULL DEFAULT 0,
    Revolutions INTEGER NOT NULL DEFAULT 0,
    NumberOfPeopleHit INTEGER NOT NULL DEFAULT 0,
    NumberOfTimesKilled INTEGER NOT NULL DEFAULT 0,
    NumberOfBurnOuts INTEGER NOT NULL DEFAULT 0
);

-- One row per finished attempt at a stage.
CREATE TABLE IF NOT EXISTS GamePlay (
    Id INTEGER PRIMARY KEY,
    LevelId INTEGER NOT NULL DEFAULT 0,
    LevelName TEXT NOT NULL DEFAULT '',
    GameTypeId INTEGER NOT NULL DEFAULT 0,
    GameTypeName TEXT NOT NULL DEFAULT '',
    CarId INTEGER NOT NULL DEFAULT 0,
    CarName TEXT NOT NULL DEFAULT '',
    StageId INTEGER NOT NULL DEFAULT 0,
    StageName TEXT NOT NULL DEFAULT '',
    TimePlayed REAL NOT NULL DEFAULT 0,
    Completed BOOLEAN NOT NULL DEFAULT 0
);
