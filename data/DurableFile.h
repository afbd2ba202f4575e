#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client {

// Puts a finished file in place so that a crash or a power cut at any moment leaves either the
// old state (no file at the target) or the whole new file, never a part of it.
class DurableFile {
public:
    // Flushes the file at `from` to the disk, renames it onto `to` (replacing any file there in
    // one step) and flushes the folder so the new name survives too. Throws std::system_error
    // when the flush or the rename fails; the file at `from` is then left where it is.
    static void MoveOnto(const std::string& from, const std::string& to);

private:
    static void SyncFile(const std::string& path);
    static void SyncFolderOf(const std::string& path);
};

} // namespace QuindleStudios::Vellum2d::Client
