#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Appends one line (a newline is added) to a text file, creating the file and its
/// folder when missing. False when the line could not be written whole.
bool appendLine(const std::filesystem::path& path, std::string_view line);

} // namespace platform
