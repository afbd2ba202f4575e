#pragma once

namespace QuindleStudios::Vellum2d::Client {

// While one is alive, every SQLite connection opened on a file whose name ends in
// BuildingSuffix writes without waiting for the disk (no syncs, journal kept in memory).
//
// Meant for a database that is built under that name and is worthless until finished: a
// crash part-way leaves a file that is thrown away anyway, so syncing each of its thousands
// of small writes buys nothing. Whoever finishes the file flushes it once before giving it
// its real name. Connections to any other file keep SQLite's defaults.
class UnsyncedBuildScope {
public:
    static constexpr const char* BuildingSuffix = ".partial";

    UnsyncedBuildScope();
    ~UnsyncedBuildScope();
    UnsyncedBuildScope(const UnsyncedBuildScope&) = delete;
    UnsyncedBuildScope& operator=(const UnsyncedBuildScope&) = delete;
};

} // namespace QuindleStudios::Vellum2d::Client
