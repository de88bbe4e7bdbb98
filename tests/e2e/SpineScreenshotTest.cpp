// Runs the real program headless and checks what it drew with tolerant pixel probes: the
// preloader's two logos and bar, the first field frame, the cover after a lost context; and
// how the program ends on a bad command line or missing content.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::RunResult;

fs::path scratch() {
    return e2e::scratchFolder("e2e");
}

// Runs the program with `args`, its storage in a fresh folder of the scratch folder.
RunResult runProgram(const std::string& args) {
    static int runs = 0;
    const fs::path data = scratch() / ("data" + std::to_string(++runs));
    return e2e::runProgram("--data-dir '" + data.string() + "' " + args, scratch() / "stdout.txt",
                           scratch() / "stderr.txt");
}

// A screenshot read back, probed in window pixels.
class Shot : public e2e::Screenshot {
public:
    using Screenshot::Screenshot;

    // True when the pixel is within `tolerance` of `expected` on every channel.
    bool near(int x, int y, std::uint32_t expected, int tolerance = 12) const {
        return e2e::colourNear(rgb(x, y), expected, tolerance);
    }
    // How many pixels of the box [x0, x1) x [y0, y1) are not near `background`.
    int countUnlike(int x0, int y0, int x1, int y1, std::uint32_t background) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += near(x, y, background, 40) ? 0 : 1;
            }
        }
        return count;
    }
    // How many pixels of the box are near `colour`.
    int countNear(int x0, int y0, int x1, int y1, std::uint32_t colour) const {
        return (x1 - x0) * (y1 - y0) - countUnlike(x0, y0, x1, y1, colour);
    }
};

std::string hex(std::uint32_t rgb) {
    std::ostringstream text;
    text << std::hex << rgb;
    return text.str();
}

const bool cleanup = e2e::removeScratchFolderAtEnd("e2e");

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t skyBlue = 0x95DCFF;
constexpr std::uint32_t fieldSky = 0xBFE6FF;
constexpr std::uint32_t grass = 0x5DAE4A;
constexpr std::uint32_t soil = 0x8A5A33;
constexpr std::uint32_t white = 0xFFFFFF;

// With every frame counted as 1/60 s: the maker's logo shows for 90 frames, the game starts
// in the frame after, and the preloader leaves 9 frames (150 ms) later.
constexpr int makersLogoFrame = 30;
constexpr int gameLogoFrame = 95;
constexpr int fieldFrame = 130;

} // namespace

TEST(SpineScreenshot, PreloaderThenTheField) {
    const fs::path maker = scratch() / "maker.png";
    const fs::path logo = scratch() / "logo.png";
    const fs::path field = scratch() / "field.png";
    const RunResult run =
        // Seeded, so that the round's first target hangs in the same place on every run.
        runProgram("--headless --fixed-dt --seed 5 --frames " + std::to_string(fieldFrame + 1) +
                   " --screenshot " + std::to_string(makersLogoFrame) + ":'" + maker.string() +
                   "' --screenshot " + std::to_string(gameLogoFrame) + ":'" + logo.string() +
                   "' --screenshot " + std::to_string(fieldFrame) + ":'" + field.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    {
        SCOPED_TRACE("the maker's logo, centred on black");
        const Shot shot(maker);
        ASSERT_TRUE(shot.ok()) << shot.error();
        ASSERT_EQ(shot.width(), 960);
        ASSERT_EQ(shot.height(), 540);
        EXPECT_TRUE(shot.near(5, 5, black)) << hex(shot.rgb(5, 5));
        EXPECT_TRUE(shot.near(955, 535, black)) << hex(shot.rgb(955, 535));
        EXPECT_GT(shot.countUnlike(380, 130, 580, 410, black), 20000);
        EXPECT_EQ(shot.countUnlike(0, 0, 200, 540, black), 0) << "nothing else on the sides";
    }
    {
        SCOPED_TRACE("the game logo and the full bar over sky blue");
        const Shot shot(logo);
        ASSERT_TRUE(shot.ok()) << shot.error();
        EXPECT_TRUE(shot.near(10, 10, skyBlue)) << hex(shot.rgb(10, 10));
        EXPECT_TRUE(shot.near(950, 10, skyBlue)) << hex(shot.rgb(950, 10));
        // The logo fills the top: 640 x 230 from y 27.
        EXPECT_GT(shot.countUnlike(160, 27, 800, 257, skyBlue), 30000);
        // The bottom picture covers the lower edge.
        EXPECT_EQ(shot.countNear(0, 520, 960, 540, skyBlue), 0);
        // The bar: its fill (inside the background, 13 in from its corner at x 327.5,
        // y 432) is one colour from its left end to its right end.
        const std::uint32_t fillLeft = shot.rgb(350, 458);
        EXPECT_TRUE(shot.near(610, 458, fillLeft))
            << hex(fillLeft) << " " << hex(shot.rgb(610, 458));
        EXPECT_FALSE(shot.near(350, 458, skyBlue));
        EXPECT_GT(shot.countUnlike(327, 432, 633, 484, fillLeft), 2000) << "the bar's frame";
    }
    {
        SCOPED_TRACE("the first field frame");
        const Shot shot(field);
        ASSERT_TRUE(shot.ok()) << shot.error();
        EXPECT_TRUE(shot.near(10, 10, fieldSky)) << hex(shot.rgb(10, 10));
        EXPECT_TRUE(shot.near(560, 200, fieldSky)) << hex(shot.rgb(560, 200));
        EXPECT_TRUE(shot.near(480, 447, grass)) << hex(shot.rgb(480, 447));
        EXPECT_TRUE(shot.near(480, 520, soil)) << hex(shot.rgb(480, 520));
        // Between the character and the HUD's hint hand and counters, which have blue in them.
        // The preloader would fill the whole box; only the soft edge of a target hanging
        // there may come near its colour.
        EXPECT_LT(shot.countNear(200, 0, 600, 540, skyBlue), 200) << "the preloader has gone";
    }
}

// A stand-in screen lays a translucent veil over the whole field: every colour beneath comes
// out mixed with the veil's, and the screen's title and buttons sit on top of it. The settings
// stand-in, opened from the scores screen, hides that screen and the HUD.
TEST(SpineScreenshot, LostContextShowsTheLoadingCover) {
    const fs::path script = scratch() / "context.txt";
    std::ofstream(script) << "# the GPU context is lost once the field runs\n"
                          << fieldFrame << " context-lost\n";
    const fs::path cover = scratch() / "cover.png";
    const fs::path after = scratch() / "after.png";
    const RunResult run =
        runProgram("--headless --fixed-dt --frames " + std::to_string(fieldFrame + 3) +
                   " --input '" + script.string() + "' --screenshot " +
                   std::to_string(fieldFrame + 1) + ":'" + cover.string() + "' --screenshot " +
                   std::to_string(fieldFrame + 2) + ":'" + after.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Shot shot(cover);
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_TRUE(shot.near(10, 10, skyBlue)) << hex(shot.rgb(10, 10));
    EXPECT_GT(shot.countUnlike(160, 27, 800, 257, skyBlue), 30000) << "the game logo";
    // "LOADING." in white at (330, 432).
    EXPECT_GT(shot.countNear(330, 432, 830, 502, white), 1500);

    const Shot back(after);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(back.near(10, 10, fieldSky)) << hex(back.rgb(10, 10));
    EXPECT_TRUE(back.near(480, 447, grass)) << hex(back.rgb(480, 447));
}

TEST(SpineScreenshot, MissingTextureFolderExitsWithOne) {
    const fs::path app = scratch() / "app-without-textures";
    e2e::copyAppFolder(app);
    fs::remove_all(app / "textures_pc");
    // Given twice, the last --app-dir counts, as with every other flag.
    const RunResult run =
        runProgram("--headless --fixed-dt --frames 30 --app-dir '" +
                   std::string(FLETCHWYN_APP_DIR) + "' --app-dir='" + app.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find((app / "textures_pc").string()), std::string::npos) << run.err;
}

TEST(SpineScreenshot, BadCommandLinesAndScriptsExitWithTwo) {
    const fs::path script = scratch() / "bad.txt";
    std::ofstream(script) << "1 down 10 10\n\n2 wave\n";
    struct Case {
        std::string args;
        std::string mentions;
    };
    const Case cases[] = {
        {"--headless --bogus", "unknown option '--bogus'"},
        {"--headless --size 12", "--size expects"},
        {"--headless --app-dir", "--app-dir expects"},
        {"--headless --frames 3 --input '" + script.string() + "'", "bad.txt:3:"},
        {"--headless --frames 3 --input /nonexistent/input.txt", "/nonexistent/input.txt"},
        {"--headless --frames 3 --input '" + scratch().string() + "'", "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

TEST(SpineScreenshot, HelpListsTheFlags) {
    const RunResult run = runProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--screenshot", "--fixed-dt", "--app-dir", "--log"}) {
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag << "\n" << run.out;
    }
}

TEST(SpineScreenshot, UnwritableScreenshotFailsTheRun) {
    const RunResult run =
        runProgram("--headless --fixed-dt --frames 2 --screenshot 1:/nonexistent/folder/shot.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("/nonexistent/folder/shot.png"), std::string::npos) << run.err;
}

TEST(SpineScreenshot, LogGoesToStandardErrorWithIdentifiersShortened) {
    const RunResult run = runProgram("--headless --fixed-dt --frames 3 --log");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("\n01\n"), std::string::npos) << run.err;
    // The desktop push stand-in registers a token: the log names it by four characters.
    const auto at = run.err.find("token registered:");
    ASSERT_NE(at, std::string::npos) << run.err;
    const std::string line = run.err.substr(at, run.err.find('\n', at) - at);
    EXPECT_EQ(line.size(), std::string("token registered:").size() + 4 + 3) << line;
}
