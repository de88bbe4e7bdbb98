#include "StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

StoreLock::~StoreLock() {
    Release();
}

bool StoreLock::Acquire(const std::string& storePath, std::string& error) {
    Release();
    const std::string path = storePath + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        char pid[32] = {};
        const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            error = "the store " + storePath + " is in use by another server (process " +
                    std::string(pid, n > 0 ? static_cast<std::size_t>(n) : 0) + ")";
        } else {
            error = "cannot lock " + path + ": " + std::strerror(reason);
        }
        return false;
    }
    // The file stays when the server ends: removing it would let a third server lock a
    // fresh file while a second still holds the old one.
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds without the note; only the second server's message lacks the id.
    }
    m_fd = fd;
    return true;
}

void StoreLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
