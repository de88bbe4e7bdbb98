/*
 * Closes an owned descriptor at most once and writes whole buffers through it.
 */
#include "platform/util/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool FileDescriptor::close() {
    const int fd = m_fd;
    // Cleared before closing, so the destructor cannot close the same number again, even after a
    // failure.
    m_fd = -1;
    return fd >= 0 && ::close(fd) == 0;
}

bool FileDescriptor::writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // If 4 of 10 bytes were taken, the loop goes on with the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace platform
