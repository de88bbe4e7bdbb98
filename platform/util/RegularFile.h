#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

/// Whole-file reads of files that must be plain files. The kind of file is checked before
/// anything can block: a FIFO, a device, a socket or a folder where a file is expected is an
/// error naming it, never a read that waits for ever.
class RegularFile {
public:
    /// The outcome of a read.
    enum class Status {
        Ok,         ///< `bytes` holds the whole file
        Missing,    ///< there is no file at the path
        NotRegular, ///< something other than a plain file is there
        TooLarge,   ///< the file is larger than the limit asked for
        Failed,     ///< the file could not be opened or read (permission, I/O error)
    };

    struct ReadResult {
        Status status = Status::Failed;
        std::string bytes;
        std::string error; ///< names the file and says why, unless `Ok`
    };

    /// Reads the whole file, refusing files larger than `maxBytes`.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes);

    /// "<path> is a FIFO, not a plain file" (a folder, a device, ...) for a `st_mode`.
    static std::string kindError(const std::filesystem::path& path, unsigned mode);

private:
    /// Opens `path` for reading without blocking on a FIFO and checks that it is a plain
    /// file. The descriptor, which the caller closes, or -1 with `status` and `error` set.
    static int openForReading(const std::filesystem::path& path, Status& status,
                              std::string& error);
};

} // namespace platform
