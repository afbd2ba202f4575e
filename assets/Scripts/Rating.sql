-- The rate-the-game reminder, one row per application version. ReminderOption 1 asks again
-- later, 3 never asks again for that version.
CREATE TABLE IF NOT EXISTS Rating (
    Id INTEGER PRIMARY KEY,
    ReminderOption INTEGER NOT NULL DEFAULT 1,
    Version TEXT NOT NULL DEFAULT '',
    NextReminderDate TEXT NOT NULL DEFAULT '',
    NumberTimesPlayedBeforeShown INTEGER NOT NULL DEFAULT 10
);
