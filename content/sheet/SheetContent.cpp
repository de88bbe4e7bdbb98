/*
 * Loads the application folder in one blocking pass and then answers lookups by name. The
 * constructor fills the texture store, then the skeleton factories that the manifest describes,
 * then the English texts. An unreadable manifest or text file is noted in m_errors, and the next
 * step still runs.
 */
#include "SheetContent.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace sheet {

namespace fs = std::filesystem;

SheetContent::SheetContent(const fs::path& appDir, const fs::path& manifest) : m_appDir(appDir) {
    // Set before the folder is queued, so that no message is missed. The callback holds `this`, as
    // do those of the factories, so the object must stay at its address.
    m_textures.onError([this](const std::string& message) { m_errors.push_back(message); });
    m_textures.enqueueFolder((appDir / "textures_pc").string());
    while (m_textures.loading()) {
        m_textures.pump();
    }
    m_textures.pump();
    loadFactories(manifest);
    loadTexts();
}

// A factory line must come before the pack and separate lines with its id, because lines for an
// unknown id are skipped without a note. A second factory line with the same id replaces the first
// one and its packs.
void SheetContent::loadFactories(const fs::path& manifest) {
    // The manifest's `factory`, `pack` and `separate` lines say how the game loads the packs.
    std::ifstream in(manifest);
    if (!in) {
        m_errors.push_back("cannot read " + manifest.string());
        return;
    }
    const fs::path dir = m_appDir / "skeletons";
    int separateName = 1;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        int id = 0;
        std::string value;
        // Passes over blank lines, lines of fewer than three words and lines whose second word
        // does not start with a number.
        if (!(words >> kind >> id >> value)) {
            continue;
        }
        if (kind == "factory") {
            // The value must be numeric here, since std::stod throws otherwise.
            auto factory = std::make_unique<platform::SkeletonFactory>(std::stod(value));
            factory->setErrorListener([this](const std::string& pack, const std::string& message) {
                m_errors.push_back(pack + ": " + message);
            });
            m_factories[id] = std::move(factory);
            continue;
        }
        const auto f = m_factories.find(id);
        if (f == m_factories.end()) {
            continue;
        }
        if (kind == "pack") {
            f->second->addPackFile(dir / (value + ".json"));
        } else if (kind == "separate") {
            // One counter serves all factories, so each separate pair gets its own name ("1", "2"
            // and so on), shared by its atlas and its skeleton data.
            const std::string under = std::to_string(separateName++);
            f->second->addTextureAtlas(dir / (value + "TextureData.png"),
                                       dir / (value + "TextureXMLData.json"), under);
            f->second->addSkeletonData(dir / (value + "SkeletonXMLData.json"), under);
        }
    }
    // Waits only after the whole manifest is read, when every factory has been given all its
    // packs.
    for (auto& [id, factory] : m_factories) {
        while (factory->GetQueLoaded() < 1.0) {
            factory->advance();
        }
        factory->advance();
    }
}

void SheetContent::loadTexts() {
    pugi::xml_document doc;
    if (!doc.load_file((m_appDir / "texts" / "localization.xml").c_str())) {
        m_errors.push_back("cannot read texts/localization.xml");
        return;
    }
    // Every row: the key in the first cell, English in the third.
    for (pugi::xpath_node row : doc.select_nodes("//*[local-name()='Row']")) {
        std::vector<std::string> cells;
        for (pugi::xml_node cell : row.node().children()) {
            if (cell.type() == pugi::node_element) {
                // An empty cell still adds an empty string, which keeps the later cells in their
                // columns.
                cells.push_back(cell.first_child().text().get());
            }
        }
        if (cells.size() >= 3) {
            // When a key repeats, emplace keeps the first row.
            m_english.emplace(cells[0], cells[2]);
        }
    }
}

platform::PicturePtr SheetContent::picture(const std::string& name) const {
    return m_textures.getPicture(name);
}

platform::ArmaturePtr SheetContent::build(int factory, const std::string& name) const {
    const auto f = m_factories.find(factory);
    return f == m_factories.end() ? nullptr : f->second->buildArmature(name);
}

std::string SheetContent::english(const std::string& key) const {
    const auto e = m_english.find(key);
    return e == m_english.end() ? key : e->second;
}

} // namespace sheet
