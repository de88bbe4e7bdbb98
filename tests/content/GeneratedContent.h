#pragma once

#include "content/Manifest.h"

#include "platform/assets/TextureStore.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content_test {

/// The generated application folder loaded the way the game loads it: the texture folder
/// through the texture store and the skeleton packs into the factories that the manifest's
/// `factory`, `pack` and `separate` lines describe. Loaded once per test program.
class GeneratedContent {
public:
    static const GeneratedContent& get();

    std::filesystem::path appDir;
    Manifest manifest;
    /// Lines of the manifest that could not be read.
    std::vector<std::string> manifestErrors;
    /// Errors the texture store and the factories reported while loading.
    std::vector<std::string> textureErrors;
    std::vector<std::string> skeletonErrors;

    platform::TextureStore textures;
    std::map<int, std::unique_ptr<platform::SkeletonFactory>> factories;

    /// The factory that the manifest's `skeleton` line for `name` names, or none.
    const platform::SkeletonFactory* factoryFor(const std::string& name) const;

    /// Builds the root of `path` and steps into the nested skeletons; the result is the skeleton
    /// at the path (with `root` holding the built root), or none with `error` saying which step
    /// failed.
    platform::ArmaturePtr build(const SkeletonPath& path, platform::ArmaturePtr& root,
                                std::string& error) const;

private:
    GeneratedContent();
    void loadTextures();
    void loadSkeletons();

    std::map<std::string, int> m_factoryOf;
};

} // namespace content_test
