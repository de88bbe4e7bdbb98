#include "platform/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    /// Closes now and reports whether the close succeeded (it can report a late write error).
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a finished rename durable. Failure here is not fatal: the rename has happened.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path AtomicFile::temporaryPath(const std::filesystem::path& path) {
    auto tmp = path;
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
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        error = systemError("cannot write " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
    if (!fd.close()) {
        error = systemError("cannot close " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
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
