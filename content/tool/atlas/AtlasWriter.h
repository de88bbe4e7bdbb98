#pragma once

#include "atlas/AtlasPacker.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace content {

/// Writes atlas pages: the page's pixels as a PNG and its description in the texture folder
/// format (name -> rectangle, with the untrimmed frame where a picture was trimmed).
class AtlasWriter {
public:
    /// The description of `page` whose pixels are in `imageName`.
    static nlohmann::json describe(const AtlasPage& page, const std::string& imageName);

    /// Composes the page and writes it to `pngPath` (straight-alpha RGBA PNG).
    static void writePng(const AtlasPage& page, const std::filesystem::path& pngPath);

    /// Writes `<dir>/<page>.png` and `<dir>/<page>.json`.
    static void writePage(const AtlasPage& page, const std::filesystem::path& dir);
};

} // namespace content
