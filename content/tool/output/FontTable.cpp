/*
 * Keeps the table of font sources and copies each entry under its family name; the copies go
 * through files::copyFile, which does not create the target folder.
 */
#include "output/FontTable.h"

#include "output/FileOutput.h"

#include <stdexcept>

namespace content {

const std::vector<FontFamily>& fontFamilies() {
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid.
    static const std::vector<FontFamily> families = {
        {"Arial", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
        {"TF2 Build", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"Calibri", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
    };
    return families;
}

void copyFonts(const std::filesystem::path& fontsDir) {
    for (const FontFamily& f : fontFamilies()) {
        // Both files are checked before either is copied, so a missing bold file cannot leave that
        // family half copied.
        for (const std::string& source : {f.regularFile, f.boldFile}) {
            if (!std::filesystem::is_regular_file(source)) {
                throw std::runtime_error("font file " + source + " for \"" + f.family +
                                         "\" is missing (scripts/setup installs it)");
            }
        }
        files::copyFile(f.regularFile, fontsDir / (f.family + ".ttf"));
        files::copyFile(f.boldFile, fontsDir / (f.family + "-Bold.ttf"));
    }
}

} // namespace content
