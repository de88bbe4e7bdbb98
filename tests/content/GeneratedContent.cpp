/*
 * Reads the manifest, then loads the texture pages and skeleton packs of the application folder
 * into one object that the tests share. The constructor does all of it, manifest first, because
 * the skeleton pass takes its factories and packs from the manifest's entries. Errors reported by
 * the parser, the texture store and the factories are collected as strings, so a test can list
 * them one by one. After that, build() picks a factory through factoryFor() and walks from a root
 * armature into the nested ones.
 */
#include "content/GeneratedContent.h"

#include <stdexcept>

namespace content_test {

namespace fs = std::filesystem;

const GeneratedContent& GeneratedContent::get() {
    static const GeneratedContent content;
    return content;
}

GeneratedContent::GeneratedContent() : appDir(FLETCHWYN_APP_DIR) {
    const fs::path manifestPath =
        fs::path(FLETCHWYN_TEST_DATA) / ".." / ".." / "content" / "manifest";
    manifest = Manifest::load(manifestPath.string(), manifestErrors);
    for (const ManifestEntry& e : manifest.ofKind("skeleton")) {
        // Keyed by skeleton name, so a later line with the same name replaces the earlier factory
        // number. A field that is no number makes std::stoi throw out of the constructor.
        m_factoryOf[e.fields[1]] = std::stoi(e.fields[0]);
    }
    loadTextures();
    loadSkeletons();
}

void GeneratedContent::loadTextures() {
    // Set before the folder is queued, so that errors raised while queueing are collected too.
    textures.onError([this](const std::string& message) { textureErrors.push_back(message); });
    textures.enqueueFolder((appDir / "textures_pc").string());
    // A page that cannot be read counts as done, so this always ends.
    while (textures.loading()) {
        textures.pump();
    }
    textures.pump();
}

void GeneratedContent::loadSkeletons() {
    // All factories are made before any pack is handed out, so a `pack` line may stand above its
    // `factory` line.
    for (const ManifestEntry& e : manifest.ofKind("factory")) {
        const int id = std::stoi(e.fields[0]);
        auto factory = std::make_unique<platform::SkeletonFactory>(std::stod(e.fields[1]));
        factory->setErrorListener([this, id](const std::string& pack, const std::string& message) {
            skeletonErrors.push_back("factory " + std::to_string(id) + ", " + pack + ": " +
                                     message);
        });
        factories[id] = std::move(factory);
    }
    const fs::path dir = appDir / "skeletons";
    int separateName = 1;
    // Walks entries() instead of two ofKind() lists to keep `pack` and `separate` lines in their
    // file order.
    for (const ManifestEntry& e : manifest.entries()) {
        if (e.kind != "pack" && e.kind != "separate") {
            continue;
        }
        const auto f = factories.find(std::stoi(e.fields[0]));
        if (f == factories.end()) {
            skeletonErrors.push_back(e.describe() + ": no `factory` line for this factory");
            continue;
        }
        const std::string& name = e.fields[1];
        if (e.kind == "pack") {
            f->second->addPackFile(dir / (name + ".json"));
        } else {
            // Added under a running number, as the application adds the tutorial hand.
            const std::string under = std::to_string(separateName++);
            f->second->addTextureAtlas(dir / (name + "TextureData.png"),
                                       dir / (name + "TextureXMLData.json"), under);
            f->second->addSkeletonData(dir / (name + "SkeletonXMLData.json"), under);
        }
    }
    for (auto& [id, factory] : factories) {
        while (factory->GetQueLoaded() < 1.0) {
            factory->advance();
        }
        factory->advance();
    }
}

const platform::SkeletonFactory* GeneratedContent::factoryFor(const std::string& name) const {
    const auto id = m_factoryOf.find(name);
    if (id == m_factoryOf.end()) {
        return nullptr;
    }
    const auto f = factories.find(id->second);
    return f == factories.end() ? nullptr : f->second.get();
}

platform::ArmaturePtr GeneratedContent::build(const SkeletonPath& path, platform::ArmaturePtr& root,
                                              std::string& error) const {
    const platform::SkeletonFactory* factory = factoryFor(path.root);
    if (factory == nullptr) {
        error = "no `skeleton` line names \"" + path.root + "\"";
        return nullptr;
    }
    // From here on root is set even if a later step fails.
    root = factory->buildArmature(path.root);
    if (!root) {
        error = "skeleton \"" + path.root + "\" is missing";
        return nullptr;
    }
    platform::ArmaturePtr at = root;
    std::string where = path.root;
    for (const std::string& boneName : path.bones) {
        const platform::BonePtr bone = at->getBone(boneName);
        if (!bone) {
            error = "\"" + where + "\" has no bone \"" + boneName + "\"";
            return nullptr;
        }
        if (!bone->childArmature()) {
            error = "bone \"" + boneName + "\" of \"" + where + "\" holds no nested skeleton";
            return nullptr;
        }
        // For "horse/head/head_centered", at moves from horse to the armature in head, then to the
        // one in head_centered.
        at = bone->childArmature();
        where += "/" + boneName;
    }
    return at;
}

} // namespace content_test
