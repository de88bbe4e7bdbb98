#pragma once

#include "gameplay/SaveData.h"

#include <filesystem>

namespace e2e {

/// Makes `data` a fresh data folder whose save holds `d`, visited once. False when the save
/// could not be stored.
bool storeSave(const std::filesystem::path& data, const SaveData& d);

} // namespace e2e
