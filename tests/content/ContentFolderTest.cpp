// Whole-folder properties of the generated content: page limits, the preloader bar's geometry
// and a tool that gives the same bytes on every run.

#include "content/GeneratedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace content_test {
namespace {

namespace fs = std::filesystem;

const fs::path& appDir() {
    return GeneratedContent::get().appDir;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Rect {
    std::string name;
    int x, y, w, h;
};

/// Every atlas description of the folder: the texture folder's pages and the skeleton packs'.
std::vector<std::pair<fs::path, nlohmann::json>> atlasDescriptions() {
    std::vector<std::pair<fs::path, nlohmann::json>> out;
    for (const char* dir : {"textures_pc", "skeletons"}) {
        for (const fs::directory_entry& e : fs::directory_iterator(appDir() / dir)) {
            if (e.path().extension() != ".json") {
                continue;
            }
            nlohmann::json j = nlohmann::json::parse(readFile(e.path()), nullptr, false);
            if (j.contains("atlas")) {
                j = j["atlas"];
            }
            if (j.contains("frames")) {
                out.emplace_back(e.path(), std::move(j));
            }
        }
    }
    return out;
}

TEST(ContentFolder, AtlasPagesFit2048AndKeepTheirPicturesApart) {
    const auto descriptions = atlasDescriptions();
    ASSERT_FALSE(descriptions.empty());
    for (const auto& [path, atlas] : descriptions) {
        std::vector<Rect> rects;
        for (const auto& [name, f] : atlas["frames"].items()) {
            rects.push_back({name, f["x"], f["y"], f["w"], f["h"]});
        }
        for (const Rect& r : rects) {
            EXPECT_LE(r.x + r.w, 2048) << path << ": " << r.name;
            EXPECT_LE(r.y + r.h, 2048) << path << ": " << r.name;
        }
        // Two pixels of padding between pictures, so filtering never bleeds a neighbour in.
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& a = rects[i];
                const Rect& b = rects[j];
                const bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x ||
                                   a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
                EXPECT_TRUE(apart) << path << ": " << a.name << " and " << b.name;
            }
        }
    }
}

TEST(ContentFolder, PreloaderBarFillSits13PxInsideItsBackground) {
    const auto bg =
        platform::TextureStore::loadBitmap((appDir() / "preloader/preloader_bg.png").string());
    const auto bar =
        platform::TextureStore::loadBitmap((appDir() / "preloader/preloader_bar.png").string());
    ASSERT_TRUE(bg.picture) << bg.error;
    ASSERT_TRUE(bar.picture) << bar.error;
    EXPECT_EQ(bar.picture->width(), bg.picture->width() - 26);
    EXPECT_EQ(bar.picture->height(), bg.picture->height() - 26);
    // The bar's origin is the screen's centre line, 152.5 px right of the background's left edge.
    EXPECT_EQ(bg.picture->width(), 305);
}

TEST(ContentFolder, ToolGivesTheSameBytesOnEveryRun) {
    // In the build tree, so that builds running side by side do not share it.
    const fs::path again = fs::path(FLETCHWYN_BIN_DIR) / "content-again";
    fs::remove_all(again);
    const fs::path tool = fs::path(FLETCHWYN_BIN_DIR) / "content" / "content_tool";
    const fs::path texts = fs::path(FLETCHWYN_TEST_DATA) / ".." / ".." / "content" / "texts";
    const std::string command = "\"" + tool.string() + "\" --out \"" + again.string() +
                                "\" --texts \"" + texts.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(e.path(), again);
        EXPECT_TRUE(readFile(e.path()) == readFile(appDir() / relative))
            << relative << " differs from the build's copy";
        ++compared;
    }
    EXPECT_GT(compared, 100);
    fs::remove_all(again);
}

} // namespace
} // namespace content_test
