#pragma once

#include <string_view>

namespace platform {

/// Owns a POSIX file descriptor and closes it on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    /// The descriptor, or -1.
    int get() const { return m_fd; }
    /// Closes now and reports whether the close succeeded (it can report a late write error).
    bool close();
    /// Writes every byte, going on after interrupted or short writes; false on an error
    /// (errno tells which).
    bool writeAll(std::string_view bytes) const;

private:
    int m_fd;
};

} // namespace platform
