/*
 * Opens a path, checks through the descriptor that it is a plain file, then reads it to the end
 * into a string under a size limit. openForReading does the opening and the check, and read fills
 * the same status and error for failures that come later. On every failure the returned bytes are
 * empty.
 */
#include "platform/util/RegularFile.h"

#include "platform/util/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string systemError(const std::string& what, int code) {
    return what + ": " + std::strerror(code);
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "an odd kind of file";
}

} // namespace

std::string RegularFile::kindError(const std::filesystem::path& path, unsigned mode) {
    return path.string() + " is " + kindOf(static_cast<mode_t>(mode)) + ", not a plain file";
}

int RegularFile::openForReading(const std::filesystem::path& path, Status& status,
                                std::string& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. It changes
    // nothing for a plain file, and is cleared before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        status = code == ENOENT ? Status::Missing : Status::Failed;
        error = systemError("cannot open " + path.string(), code);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Copied before close(), which may change errno.
        const int code = errno;
        ::close(fd);
        status = Status::Failed;
        error = systemError("cannot read " + path.string(), code);
        return -1;
    }
    // The kind is taken from the open descriptor, not the path, so replacing the file under that
    // name after the open cannot change what was checked.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        status = Status::NotRegular;
        error = kindError(path, info.st_mode);
        return -1;
    }
    // Only the non-blocking bit is taken out; the other flags are written back as they were read.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    status = Status::Ok;
    return fd;
}

RegularFile::ReadResult RegularFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    const int fd = openForReading(path, result.status, result.error);
    if (fd < 0) {
        return result;
    }
    const FileDescriptor closer(fd);

    struct stat info {};
    // A file of exactly maxBytes passes. Testing here avoids reading a file already known to be
    // too large.
    if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.status = Status::TooLarge;
        result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (info.st_size > 0) {
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so the read is simply
            // repeated.
            if (errno == EINTR) {
                continue;
            }
            result.status = Status::Failed;
            result.error = systemError("cannot read " + path.string(), errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        // The limit is tested again as bytes arrive, because the file may grow after fstat, or
        // report size 0 and still hold data, as files under /proc do. At most one buffer, 16384
        // bytes, is held past the limit before the read stops.
        if (result.bytes.size() > maxBytes) {
            result.status = Status::TooLarge;
            result.error = path.string() + " grew past " + std::to_string(maxBytes) + " bytes";
            result.bytes.clear();
            return result;
        }
    }
    result.status = Status::Ok;
    return result;
}

} // namespace platform
