-- The application versions that have run on this device, one row per version.
CREATE TABLE IF NOT EXISTS InstalledVersion (
    Id INTEGER PRIMARY KEY,
    AppVersion TEXT NOT NULL DEFAULT ''
);
