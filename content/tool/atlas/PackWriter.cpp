/*
 * Packs a skeleton pack's pictures onto one page and writes the image, the page description and
 * the skeletons, either as two files or as three. Both routes check the skeletons first, then
 * pack, then write. A pack that fails the check or does not fit therefore throws before a file of
 * it is written.
 */
#include "atlas/PackWriter.h"

#include "atlas/AtlasPacker.h"
#include "atlas/AtlasWriter.h"
#include "output/FileOutput.h"

#include <stdexcept>

namespace content {
namespace {

void checkSkeletons(const ArtPack& pack) {
    if (!pack.skeletons.is_array() || pack.skeletons.empty()) {
        throw std::runtime_error("skeleton pack \"" + pack.name + "\" holds no skeletons");
    }
}

} // namespace

void PackWriter::writePack(ArtPack pack, const std::filesystem::path& dir) {
    checkSkeletons(pack);
    const AtlasPacker packer;
    // Only the pictures are moved out here; the name and the skeletons are still read below.
    const AtlasPage page = packer.packOnePage(std::move(pack.pictures), pack.name);
    const std::string image = pack.name + ".png";
    AtlasWriter::writePng(page, dir / image);
    const nlohmann::json json = {{"pack", pack.name},
                                 {"atlas", AtlasWriter::describe(page, image)},
                                 {"skeletons", std::move(pack.skeletons)}};
    files::writeJson(dir / (pack.name + ".json"), json);
}

void PackWriter::writeSeparate(ArtPack pack, const std::filesystem::path& dir,
                               const std::string& base) {
    checkSkeletons(pack);
    const AtlasPacker packer;
    const AtlasPage page = packer.packOnePage(std::move(pack.pictures), pack.name);
    // The file names come from base, while the page itself keeps the pack's name, which does not
    // reach these files.
    const std::string image = base + "TextureData.png";
    AtlasWriter::writePng(page, dir / image);
    files::writeJson(dir / (base + "TextureXMLData.json"), AtlasWriter::describe(page, image));
    files::writeJson(dir / (base + "SkeletonXMLData.json"),
                     nlohmann::json{{"skeletons", std::move(pack.skeletons)}});
}

} // namespace content
