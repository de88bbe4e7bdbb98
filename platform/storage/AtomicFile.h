#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whole-file reads and crash-safe whole-file writes.
///
/// A write goes to `<path>.tmp`, is flushed to the disk, and only then renamed over
/// `<path>`; the folder is flushed after the rename. A crash or kill at any moment
/// leaves either the old file or the new one, never a mix or a truncated file.
class AtomicFile {
public:
    /// Where a write stops, for tests that simulate the process being killed.
    enum class StopPoint {
        None,         ///< the write completes
        BeforeRename, ///< the new bytes are on disk in the temporary file; no rename
    };

    /// The outcome of a read.
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
        std::string error; ///< the system's message when the read failed
    };

    /// Reads the whole file, refusing files larger than `maxBytes`.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes);

    /// Replaces the file's contents with `bytes`. Returns false (with `error` set) when
    /// the new contents could not be made durable; the old file is then untouched.
    /// With `stop` = BeforeRename it returns false after writing the temporary file.
    static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      StopPoint stop = StopPoint::None);

    /// The temporary file a write of `path` uses.
    static std::filesystem::path temporaryPath(const std::filesystem::path& path);
};

} // namespace platform
