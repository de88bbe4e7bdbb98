#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// A font family the game asks for by name, and the Debian font files that serve it.
struct FontFamily {
    std::string family;      // as the game names it, e.g. "TF2 Build"
    std::string regularFile; // copied to fonts/<family>.ttf
    std::string boldFile;    // copied to fonts/<family>-Bold.ttf
};

/// Every family the game names: "Arial" (Liberation Sans, metric-compatible), "TF2 Build" (a
/// bold display face with Cyrillic: DejaVu Sans Bold and Condensed Bold) and "Calibri", the
/// never-shown diagnostic log's font (Liberation Sans).
const std::vector<FontFamily>& fontFamilies();

/// Copies every family into `fontsDir`; throws naming a missing source file.
void copyFonts(const std::filesystem::path& fontsDir);

} // namespace content
