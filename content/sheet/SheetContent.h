#pragma once

#include "platform/assets/TextureStore.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sheet {

/// The generated application folder, loaded as the game loads it: the texture folder, the
/// skeleton factories with the packs that the manifest hands them, and the English texts.
class SheetContent {
public:
    /// Loads everything; what fails to load is kept in `errors()`.
    SheetContent(const std::filesystem::path& appDir, const std::filesystem::path& manifest);

    const std::filesystem::path& appDir() const { return m_appDir; }
    const platform::TextureStore& textures() const { return m_textures; }
    /// A picture by exact name, or none (and a line in `errors()` when asked to note it).
    platform::PicturePtr picture(const std::string& name) const;
    /// A fresh skeleton from factory `factory` (1 to 3), or none.
    platform::ArmaturePtr build(int factory, const std::string& name) const;
    /// The English text of a localisation key; the key itself when the table lacks it.
    std::string english(const std::string& key) const;

    const std::vector<std::string>& errors() const { return m_errors; }

private:
    void loadFactories(const std::filesystem::path& manifest);
    void loadTexts();

    std::filesystem::path m_appDir;
    platform::TextureStore m_textures;
    std::map<int, std::unique_ptr<platform::SkeletonFactory>> m_factories;
    std::map<std::string, std::string> m_english;
    std::vector<std::string> m_errors;
};

} // namespace sheet
