// Checks the generated application folder against content/manifest: every picture, clip,
// skeleton, bone, animation, frame event, sound, font and text key the game looks up. Each
// missing or short entry is its own failure, naming its manifest line.

#include "content/GeneratedContent.h"
#include "content/WavFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace content_test {
namespace {

namespace fs = std::filesystem;

// The first call loads the whole folder; later calls from any test get the same object.
const GeneratedContent& content() {
    return GeneratedContent::get();
}

// A frame's name is the prefix plus exactly four digits. With prefix "rope", "rope0012" has 4 + 4
// characters and gives number 12, while "rope12" and "rope_a001" are refused. Use number only when
// the result is true, since a refused name may leave it unset or half built.
bool isFrameOf(const std::string& name, const std::string& prefix, int& number) {
    if (name.size() != prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    number = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // The cast matters: std::isdigit has undefined behaviour for negative values, which a
        // plain char can hold.
        if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) {
            return false;
        }
        number = number * 10 + (name[i] - '0');
    }
    return true;
}

TEST(ContentManifest, ReadsWithoutErrors) {
    for (const std::string& error : content().manifestErrors) {
        ADD_FAILURE() << "content/manifest " << error;
    }
    // An empty manifest would let the loops of the other tests pass without checking anything.
    EXPECT_FALSE(content().manifest.entries().empty());
}

TEST(ContentManifest, FilesExist) {
    for (const ManifestEntry& e : content().manifest.ofKind("file")) {
        EXPECT_TRUE(fs::is_regular_file(content().appDir / e.fields[0]))
            << e.describe() << ": missing from " << content().appDir;
    }
}

TEST(ContentManifest, TextureFolderLoadsWithoutErrors) {
    // A folder without pages might report no error at all, so the page count is checked on its
    // own.
    EXPECT_FALSE(content().textures.pages().empty()) << "no atlas page in textures_pc/";
    for (const std::string& error : content().textureErrors) {
        ADD_FAILURE() << error;
    }
}

TEST(ContentManifest, PicturesExist) {
    for (const ManifestEntry& e : content().manifest.ofKind("picture")) {
        EXPECT_NE(content().textures.getPicture(e.fields[0]), nullptr)
            << e.describe() << ": no such picture";
    }
}

TEST(ContentManifest, ClipsHaveTheirFramesAndNothingElseUnderTheirPrefix) {
    for (const ManifestEntry& e : content().manifest.ofKind("clip")) {
        const std::string& prefix = e.fields[0];
        const int least = std::stoi(e.fields[1]);
        // The gap check below relies on the pictures coming in ascending frame order.
        std::vector<platform::PicturePtr> pictures = content().textures.getPictures(prefix);
        int expected = 0;
        for (const platform::PicturePtr& p : pictures) {
            int number = 0;
            if (!isFrameOf(p->name, prefix, number)) {
                ADD_FAILURE() << e.describe() << ": \"" << p->name
                              << "\" begins with the prefix but is no frame of the clip";
            } else if (number != expected) {
                // With frames 0, 1 and 3, expected is 2 when 3 arrives, so frame 2 is reported.
                // Counting then resumes at 4, which reports a gap once instead of failing each
                // later frame too.
                ADD_FAILURE() << e.describe() << ": frame " << expected << " is missing";
                expected = number + 1;
            } else {
                ++expected;
            }
        }
        // The manifest gives a minimum, so a longer clip passes.
        EXPECT_GE(static_cast<int>(pictures.size()), least)
            << e.describe() << ": " << pictures.size() << " frame(s)";
    }
}

TEST(ContentManifest, SkeletonPacksLoadWithoutErrors) {
    for (const std::string& error : content().skeletonErrors) {
        ADD_FAILURE() << error;
    }
    for (const auto& [id, factory] : content().factories) {
        EXPECT_DOUBLE_EQ(factory->GetQueLoaded(), 1.0) << "factory " << id;
    }
}

TEST(ContentManifest, FactoriesBuildTheirSkeletons) {
    for (const ManifestEntry& e : content().manifest.ofKind("skeleton")) {
        // Looks up the factory by the line's own number rather than through factoryFor(), which
        // knows just the last line for a name. That way a skeleton listed under two factories is
        // checked in both.
        const auto f = content().factories.find(std::stoi(e.fields[0]));
        // ASSERT, because f is dereferenced next; a missing factory therefore ends this test at
        // its first such line.
        ASSERT_NE(f, content().factories.end()) << e.describe() << ": no such factory";
        EXPECT_NE(f->second->buildArmature(e.fields[1]), nullptr)
            << e.describe() << ": factory " << e.fields[0] << " cannot build it";
    }
}

TEST(ContentManifest, SkeletonsHaveTheirBonesAndAnimations) {
    // One loop serves both kinds, since both name a skeleton path first and the thing to find
    // there second.
    for (const ManifestEntry& e : content().manifest.entries()) {
        if (e.kind != "bone" && e.kind != "animation") {
            continue;
        }
        platform::ArmaturePtr root;
        std::string error;
        const platform::ArmaturePtr at =
            content().build(SkeletonPath::parse(e.fields[0]), root, error);
        if (!at) {
            // The text from build() says which step of the path failed.
            ADD_FAILURE() << e.describe() << ": " << error;
        } else if (e.kind == "bone") {
            EXPECT_NE(at->getBone(e.fields[1]), nullptr) << e.describe() << ": no such bone";
        } else {
            EXPECT_TRUE(at->animation().hasAnimation(e.fields[1]))
                << e.describe() << ": no such animation";
        }
    }
}

// The game waits for these labels (the end of a shot, of a teleport, of the tutorial, of the
// present and of a lottery draw); an animation that never raises one soft-locks it.
TEST(ContentManifest, AnimationsRaiseTheirFrameEventsWhenPlayedToTheEnd) {
    for (const ManifestEntry& e : content().manifest.ofKind("event")) {
        platform::ArmaturePtr root;
        std::string error;
        const platform::ArmaturePtr at =
            content().build(SkeletonPath::parse(e.fields[0]), root, error);
        if (!at) {
            ADD_FAILURE() << e.describe() << ": " << error;
            continue;
        }
        // A "-" in the manifest means the animation that is already current on the freshly built
        // armature. If there is none the name is empty, and the check below reports it without
        // calling play().
        const std::string animation =
            e.fields[1] == "-" ? at->animation().currentAnimationName() : e.fields[1];
        if (animation.empty() || !at->animation().play(animation, 0, -1, false)) {
            ADD_FAILURE() << e.describe() << ": no animation \"" << animation << "\" to play";
            continue;
        }
        // A set, so a label raised several times still counts as 1 in the check after the loop.
        std::set<std::string> raised;
        // Listens on the armature at the path, not on the root, so the label has to come from the
        // skeleton the manifest line names. The lambda holds a reference to raised, which lives
        // only for this pass of the loop.
        at->addEventListener([&raised](const platform::SkeletonEvent& ev) {
            if (ev.type == platform::SkeletonEvent::Type::Frame) {
                raised.insert(ev.label);
            }
        });
        // Through the root, as the shared clock advances it; at most a minute of animation.
        for (int frame = 0; frame < 3600 && !at->animation().isComplete(); ++frame) {
            // Fixed steps of 1/60 s make the result independent of the machine's speed; 3600 of
            // them are 60 s of animation.
            root->advanceTime(1.0 / 60);
        }
        // The loop also stops when its steps run out, so this tells an animation that ended from
        // one that was cut off.
        EXPECT_TRUE(at->animation().isComplete())
            << e.describe() << ": \"" << animation << "\" never ends";
        EXPECT_EQ(raised.count(e.fields[2]), 1u)
            << e.describe() << ": \"" << animation << "\" played to its end never raised it";
        root->dispose();
    }
}

TEST(ContentManifest, SoundsAreShortCleanPcm) {
    for (const ManifestEntry& e : content().manifest.ofKind("sound")) {
        const fs::path path = content().appDir / "sounds" / (e.fields[0] + ".wav");
        std::string error;
        // An unreadable file gives no value and fills error; the entry is reported and the
        // remaining sounds are still checked.
        const std::optional<WavFile> wav = WavFile::read(path.string(), error);
        if (!wav) {
            ADD_FAILURE() << e.describe() << ": " << path << ": " << error;
            continue;
        }
        EXPECT_EQ(wav->format, 1) << e.describe() << ": not PCM";
        EXPECT_EQ(wav->bits, 16) << e.describe();
        EXPECT_EQ(wav->rate, 44100) << e.describe();
        EXPECT_TRUE(wav->channels == 1 || wav->channels == 2) << e.describe();
        // At 44100 Hz the limits are 882 and 132300 samples per channel.
        EXPECT_GT(wav->seconds(), 0.02) << e.describe() << ": too short";
        EXPECT_LT(wav->seconds(), 3.0) << e.describe() << ": too long for an effect";
        // Audible, yet never at full scale (a clipped effect distorts).
        EXPECT_GT(wav->peak(), 8000) << e.describe() << ": nearly silent";
        // Full scale for 16 bits is 32767, so the peak has to lie between about 24% and 98% of it.
        EXPECT_LT(wav->peak(), 32000) << e.describe() << ": clipped or at full scale";
        // Faded at both ends, so starting and stopping does not click.
        if (!wav->samples.empty()) {
            // 300 is just under 1% of full scale.
            EXPECT_LT(std::abs(wav->samples.front()), 300)
                << e.describe() << ": starts with a click";
            EXPECT_LT(std::abs(wav->samples.back()), 300) << e.describe() << ": ends with a click";
        }
    }
}

TEST(ContentManifest, FontsAreTrueTypeFiles) {
    for (const ManifestEntry& e : content().manifest.ofKind("font")) {
        // Each font needs a regular and a bold file: "TF2 Build" asks for "TF2 Build.ttf" and "TF2
        // Build-Bold.ttf".
        for (const std::string suffix : {".ttf", "-Bold.ttf"}) {
            const fs::path path = content().appDir / "fonts" / (e.fields[0] + suffix);
            std::ifstream in(path, std::ios::binary);
            char magic[4] = {};
            in.read(magic, 4);
            // The stream tests false if the file did not open or has fewer than four bytes. The
            // bytes 0, 1, 0, 0 are the version tag of TrueType outlines; an OpenType file tagged
            // "OTTO" fails here even if it is named .ttf.
            const bool trueType =
                in && magic[0] == 0 && magic[1] == 1 && magic[2] == 0 && magic[3] == 0;
            EXPECT_TRUE(trueType) << e.describe() << ": " << path
                                  << " is missing or no TrueType font";
        }
    }
}

/// The rows of the table the way the game reads it: the root's fourth child is the sheet, its
/// first child the table, whose children from the eleventh on are the rows; key in the first
/// cell, English in the third.
std::map<std::string, std::string> readTable(const fs::path& path, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        error = std::string("cannot parse: ") + parsed.description();
        return {};
    }
    std::vector<pugi::xml_node> sheetChildren;
    for (pugi::xml_node n : doc.document_element().children()) {
        // Only elements count towards the position, so comments or text between them do not shift
        // the sheet's index.
        if (n.type() == pugi::node_element) {
            sheetChildren.push_back(n);
        }
    }
    if (sheetChildren.size() < 4) {
        error = "the root has fewer than four elements";
        return {};
    }
    // If the sheet holds no element this is a null node, which has no children: the result is then
    // an empty table without an error, and the caller reports each key as missing.
    const pugi::xml_node table = sheetChildren[3].find_child(
        [](pugi::xml_node n) { return n.type() == pugi::node_element; });
    std::map<std::string, std::string> rows;
    int index = 0;
    for (pugi::xml_node row : table.children()) {
        // The order of the two tests matters: index grows for elements only. The first ten see 0
        // to 9 and are skipped; the eleventh sees 10 and is read, leaving index at 11, the row's
        // number counted from one.
        if (row.type() != pugi::node_element || index++ < 10) {
            continue;
        }
        std::vector<std::string> cells;
        for (pugi::xml_node cell : row.children()) {
            if (cell.type() == pugi::node_element) {
                // A cell without a Data child adds an empty string, which keeps the later cells in
                // their columns.
                cells.push_back(cell.first_element_by_path("Data").text().get());
            }
        }
        // Also guarantees that cells[0] and cells[2] exist. One row of another width discards the
        // whole table.
        if (cells.size() != 10) {
            error = "row " + std::to_string(index) + " has " + std::to_string(cells.size()) +
                    " cells instead of 10";
            return {};
        }
        // emplace keeps the first row when a key appears twice.
        rows.emplace(cells[0], cells[2]);
    }
    return rows;
}

TEST(ContentManifest, TextKeysAreInTheLocalisationTable) {
    std::string error;
    const std::map<std::string, std::string> rows =
        readTable(content().appDir / "texts" / "localization.xml", error);
    // Failure shows in error, not in the map, because an empty map can also come from a table that
    // parsed.
    ASSERT_TRUE(error.empty()) << "texts/localization.xml: " << error;
    for (const ManifestEntry& e : content().manifest.ofKind("text")) {
        const auto row = rows.find(e.fields[0]);
        if (row == rows.end()) {
            // A key-only line such as "text language" asks just for the row; the English text is
            // compared when the manifest gives one.
            ADD_FAILURE() << e.describe() << ": no row with this key";
        } else if (e.fields.size() > 1) {
            EXPECT_EQ(row->second, e.fields[1]) << e.describe() << ": another English text";
        }
    }
}

} // namespace
} // namespace content_test
