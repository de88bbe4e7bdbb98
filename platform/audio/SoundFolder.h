#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// The sound files of a folder: every `<name>.wav`, by name.
std::map<std::string, std::filesystem::path> listSoundFiles(const std::filesystem::path& folder);

} // namespace platform
