#include "data/DurableFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace QuindleStudios::Vellum2d::Client {

namespace {

std::system_error lastError(const std::string& what)
{
    return std::system_error(errno, std::generic_category(), what);
}

} // namespace

void DurableFile::MoveOnto(const std::string& from, const std::string& to)
{
    // The content must be on the disk before the name points at it, or a power cut could
    // leave the final name on an empty or partly written file.
    SyncFile(from);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw lastError("cannot rename " + from + " to " + to);
    SyncFolderOf(to);
}

void DurableFile::SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw lastError("cannot open " + path);
    if (::fsync(fd) != 0) {
        const std::system_error error = lastError("cannot flush " + path);
        ::close(fd);
        throw error;
    }
    ::close(fd);
}

void DurableFile::SyncFolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // Best effort: the rename has happened. Should the new name be lost to a power cut, the
    // next start finds no database and builds it again, which is still a sound state.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace QuindleStudios::Vellum2d::Client
