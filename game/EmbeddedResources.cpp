/*
 * Builds the paths of content files from the catalogue's names, without looking at the disk. The
 * skeleton packs and the tutorial hand's files go through one helper, while the spectrum picture
 * is placed directly.
 */
#include "EmbeddedResources.h"

namespace {

constexpr const char* skeletonFolder = "skeletons";

std::filesystem::path skeletonFile(const std::filesystem::path& appFolder, std::string_view name,
                                   std::string_view extension) {
    // The extension is joined to the name as text before the path is built: "DogAnim" and ".json"
    // give skeletons/DogAnim.json under the application folder.
    return appFolder / skeletonFolder / (std::string(name) + std::string(extension));
}

} // namespace

std::filesystem::path EmbeddedResources::PackFile(const std::filesystem::path& appFolder,
                                                  std::string_view pack) {
    return skeletonFile(appFolder, pack, ".json");
}

std::filesystem::path
EmbeddedResources::TutorMiniSkeletonFile(const std::filesystem::path& appFolder) {
    return skeletonFile(appFolder, TutorMiniSkeletonXMLData, ".json");
}

std::filesystem::path
EmbeddedResources::TutorMiniPictureFile(const std::filesystem::path& appFolder) {
    return skeletonFile(appFolder, TutorMiniTextureData, ".png");
}

std::filesystem::path
EmbeddedResources::TutorMiniAtlasFile(const std::filesystem::path& appFolder) {
    return skeletonFile(appFolder, TutorMiniTextureXMLData, ".json");
}

std::filesystem::path EmbeddedResources::SpectrumImageFile(const std::filesystem::path& appFolder) {
    // Unlike the skeleton files, this picture lies in the application folder itself, not in
    // "skeletons".
    return appFolder / (std::string(SpectrumImage) + ".png");
}
