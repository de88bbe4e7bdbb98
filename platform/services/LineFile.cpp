#include "platform/services/LineFile.h"

#include "platform/util/FileDescriptor.h"
#include "platform/util/RegularFile.h"

#include <SDL_log.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

bool refuse(const std::filesystem::path& path, const std::string& why, std::string* error) {
    const std::string message = "cannot append to " + path.string() + ": " + why;
    if (error != nullptr) {
        *error = message;
    } else {
        SDL_Log("%s", message.c_str());
    }
    return false;
}

// Renames a file that `adding` more bytes would take to `maxBytes` out of the way.
void rollOverIfFull(const std::filesystem::path& path, std::uintmax_t adding,
                    std::uintmax_t maxBytes) {
    struct stat info {};
    // With a limit of 100, a 90-byte file rolls over for 10 more bytes but not for 9. An empty
    // file stays, so a line longer than the limit is still written.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0 ||
        static_cast<std::uintmax_t>(info.st_size) + adding < maxBytes) {
        return;
    }
    const auto older = olderLinesPath(path);
    if (::rename(path.c_str(), older.c_str()) != 0) {
        SDL_Log("cannot roll %s over to %s: %s", path.c_str(), older.c_str(), std::strerror(errno));
    }
}

} // namespace

std::filesystem::path olderLinesPath(const std::filesystem::path& path) {
    auto older = path;
    // Appends to the name itself; the / operator would make a path inside it.
    older += ".1";
    return older;
}

bool appendLine(const std::filesystem::path& path, std::string_view line, std::uintmax_t maxBytes,
                std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::string text(line);
    text += '\n';
    if (maxBytes > 0) {
        rollOverIfFull(path, text.size(), maxBytes);
    }
    // O_NONBLOCK: a FIFO at the path must be refused, not waited on for a reader.
    // Read and write: the last byte is looked at before appending.
    FileDescriptor fd(::open(
        path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644));
    if (fd.get() < 0) {
        const int code = errno;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return refuse(path, RegularFile::kindError(path, info.st_mode), error);
        }
        return refuse(path, std::strerror(code), error);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return refuse(path, RegularFile::kindError(path, info.st_mode), error);
    }
    // A last line cut off (a crash mid-write, an edit) is ended first, so this record stays
    // a line of its own.
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n') {
        text.insert(text.begin(), '\n');
    }
    if (!fd.writeAll(text)) {
        return refuse(path, std::strerror(errno), error);
    }
    if (!fd.close()) {
        return refuse(path, std::strerror(errno), error);
    }
    return true;
}

} // namespace platform
