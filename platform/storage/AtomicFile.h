#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Crash-safe whole-file writes (reads go through `RegularFile`).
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

    /// Replaces the file's contents with `bytes`. Returns false (with `error` set) when
    /// the new contents could not be made durable; the old file is then untouched.
    /// With `stop` = BeforeRename it returns false after writing the temporary file.
    static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      StopPoint stop = StopPoint::None);

    /// The temporary file a write of `path` uses.
    static std::filesystem::path temporaryPath(const std::filesystem::path& path);
};

} // namespace platform
