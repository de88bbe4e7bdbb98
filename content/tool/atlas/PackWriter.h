#pragma once

#include "ArtPack.h"

#include <filesystem>

namespace content {

/// Writes skeleton packs in the skeleton pack format: the pack's pictures on one atlas page
/// `<pack>.png` beside `<pack>.json`, which holds the pack name, the page description and the
/// skeletons.
class PackWriter {
public:
    /// Writes `<dir>/<pack>.png` and `<dir>/<pack>.json`; throws when the pictures do not fit
    /// on one 2048 x 2048 page or the pack names no skeletons.
    static void writePack(ArtPack pack, const std::filesystem::path& dir);

    /// Writes one separately given skeleton as three files `<base>SkeletonXMLData.json` (the
    /// skeletons), `<base>TextureData.png` (the page) and `<base>TextureXMLData.json` (the page
    /// description), as the tutorial hand is given.
    static void writeSeparate(ArtPack pack, const std::filesystem::path& dir,
                              const std::string& base);
};

} // namespace content
