#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// The process id the holder wrote into the lock file, or empty.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string id(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
        id.pop_back();
    }
    return id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
}

// Whether files could be made in the folder: not on a read-only mount, nor without the right.
bool writable(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

FolderLock::~FolderLock() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing the last descriptor releases the lock
    }
}

FolderLock::Outcome FolderLock::acquire(const std::filesystem::path& folder, std::string& message) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / kFileName;
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int code = errno;
        message = "cannot make the lock file " + path.string() + ": " + std::strerror(code);
        // Only a folder no one can write to may go unlocked: nothing is saved there anyway.
        // A folder, a symlink or anything else in the lock's place is refused, or two copies
        // could share the folder.
        return writable(folder) ? Outcome::Refused : Outcome::Unlocked;
    }
    // flock, not fcntl locks: it belongs to this open file, so a second open in the same
    // process is refused too, and the lock ends with the process however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            const std::string holder = holderOf(fd);
            message = "the data folder " + folder.string() + " is in use by another copy" +
                      (holder.empty() ? std::string() : " (process " + holder + ")");
            ::close(fd);
            return Outcome::InUse;
        }
        message = "cannot lock " + path.string() + ": " + std::strerror(code);
        ::close(fd);
        return Outcome::Refused;
    }
    const std::string id = std::to_string(::getpid()) + "\n";
    // The id only improves the message a second copy gives; the lock holds without it.
    [[maybe_unused]] const bool idWritten =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) > 0;
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = fd;
    return Outcome::Locked;
}

} // namespace platform
