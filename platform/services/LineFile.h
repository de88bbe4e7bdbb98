#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Appends one line (a newline is added) to a text file, creating the file and its
/// folder when missing. False when the line could not be written whole, with the reason
/// (naming the file) in `error` when given, else in a log line; anything but a plain file at
/// `path` is refused without blocking. A file whose last line has no newline gets one first.
///
/// With `maxBytes` above zero the file is kept under that size: when the line would take it
/// to the limit, the file is first renamed to `olderLinesPath(path)` (replacing the one
/// there), so at most two files' worth of lines are kept.
bool appendLine(const std::filesystem::path& path, std::string_view line,
                std::uintmax_t maxBytes = 0, std::string* error = nullptr);

/// Where `appendLine` keeps the older lines of a full file: `<path>.1`.
std::filesystem::path olderLinesPath(const std::filesystem::path& path);

} // namespace platform
