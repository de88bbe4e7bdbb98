/*
 * Replaces a file by filling a temporary file beside it and renaming that over the target. The new
 * bytes must be flushed before the rename, or a crash could leave the target name on incomplete
 * data.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/util/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads errno, so it has to run before the clean-up unlink, which may change it.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Makes a finished rename durable. Failure here is not fatal: the rename has happened.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path AtomicFile::temporaryPath(const std::filesystem::path& path) {
    auto tmp = path;
    // Appended rather than swapped for the extension, so the temporary file stays in the target's
    // folder, as rename needs a single filesystem.
    tmp += ".tmp";
    return tmp;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view bytes,
                       std::string& error, StopPoint stop) {
    const auto tmp = temporaryPath(path);
    // O_NONBLOCK: a FIFO put where the temporary file goes must fail the write, not hang it.
    FileDescriptor fd(
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0600));
    if (fd.get() < 0) {
        error = systemError("cannot create " + tmp.string());
        return false;
    }
    if (!fd.writeAll(bytes) || ::fsync(fd.get()) != 0) {
        error = systemError("cannot write " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
    // Closing can report a delayed write error, so it is checked before the rename.
    if (!fd.close()) {
        error = systemError("cannot close " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
    // Leaves the temporary file behind, as a real kill would.
    if (stop == StopPoint::BeforeRename) {
        error = "stopped before the rename (simulated kill)";
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = systemError("cannot rename " + tmp.string() + " to " + path.string());
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

} // namespace platform
