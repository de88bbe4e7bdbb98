// The release program headless: a round ended by a miss, the scores screen's share and the
// building screen's share write their pictures into the documents folder, and the desktop's
// sharing copies them into its outbox.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"
#include "support/JpegFacts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How far two colours are apart in their largest channel.
int distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (const int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}

struct ShareRun {
    fs::path data;
    e2e::RunResult result;
    std::string error; // a button that was not where the script needed it

    fs::path documents() const { return data / "documents"; }
    fs::path outbox() const { return data / "services" / "share_outbox"; }
};

// Past the player's first target hit (so that the scores screen shows its share and building
// buttons): passes the how-to-play screen, shoots into the ground (a miss), presses the scores
// screen's share, opens the building screen and presses its share. Every button is tapped
// where the state dump says it is.
ShareRun playAndShare(const std::string& name, const std::string& flags,
                      const std::string& servicesFile = "") {
    ShareRun run;
    const fs::path dir = e2e::scratchFolder("share") / name;
    fs::remove_all(dir);
    const fs::path start = dir / "start";
    fs::create_directories(start);
    if (!servicesFile.empty()) {
        std::ofstream(start / "Fletchwyn_services.json") << servicesFile;
    }
    run.error = e2e::startPastTheFirstHit(start);
    if (!run.error.empty()) {
        return run;
    }
    run.data = dir / "data";
    fs::copy(start, run.data, fs::copy_options::recursive);
    const std::string args = "--headless --fixed-dt --seed 1 " + flags;
    // Buttons are found in stage units, the same on every 16:9 window: the probe runs use a
    // small one.
    e2e::ScriptedTaps taps(dir, "--headless --fixed-dt --seed 1 --size 480x270", start);
    taps.Line("# the first touch opens the how-to-play screen; its play button closes it");
    taps.Tap(110, "700 200");
    taps.Line("# a shot at the lowest elevation lands in the ground: the round ends");
    for (const auto& [frame, button] :
         std::vector<std::pair<int, std::string>>{{310, "tutorial.play"},
                                                  {315, ""},
                                                  {425, "scores.share"},
                                                  {435, "scores.building"},
                                                  {455, "building.share"}}) {
        if (button.empty()) {
            taps.Tap(frame, "700 200");
        } else if (const auto tapped = taps.TapButton(frame, button); !tapped) {
            run.error = tapped.message();
            return run;
        }
    }
    const fs::path script = dir / "script.txt";
    taps.Write(script);
    run.result = e2e::runProgram(args + " --frames 475 --data-dir '" + run.data.string() +
                                     "' --input '" + script.string() + "'",
                                 "/dev/null", dir / "stderr.txt");
    return run;
}

} // namespace

TEST(SharePicturesHeadless, ScoresAndBuildingSharesWriteTheirPicturesAndFillTheOutbox) {
    const ShareRun run = playAndShare("default", "");
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    const fs::path iconFile = run.documents() / "quillmoor_share_icon.jpg";
    const std::string icon = readBytes(iconFile);
    const jpegfacts::Facts iconFacts = jpegfacts::read(icon);
    EXPECT_EQ(iconFacts.width, 200);
    EXPECT_EQ(iconFacts.height, 200);
    EXPECT_EQ(iconFacts.quality, 80);

    const e2e::Screenshot square(iconFile);
    ASSERT_TRUE(square.ok()) << square.error();
    // The character stands out of the sky above the banner.
    const std::uint32_t sky = square.rgb(4, 4);
    int character = 0;
    for (int y = 20; y < 140; ++y) {
        for (int x = 40; x < 160; ++x) {
            character += distance(square.rgb(x, y), sky) > 60;
        }
    }
    EXPECT_GT(character, 120 * 120 / 10);
    // The score's white "0" on the banner's middle.
    int white = 0;
    for (int y = 152; y < 190; ++y) {
        for (int x = 80; x < 120; ++x) {
            white += distance(square.rgb(x, y), 0xFFFFFF) < 40;
        }
    }
    EXPECT_GT(white, 40);

    EXPECT_EQ(readBytes(run.outbox() / "share-0001.jpg"), icon);
    EXPECT_EQ(readBytes(run.outbox() / "share-0001.txt"), "0 in #Fletchwyn. MY TOP IS 0\n");

    const fs::path screenFile = run.documents() / "quillmoor_share_screen.jpg";
    const jpegfacts::Facts screenFacts = jpegfacts::read(readBytes(screenFile));
    EXPECT_EQ(screenFacts.width, 960);
    EXPECT_EQ(screenFacts.height, 540);
    EXPECT_EQ(screenFacts.quality, 80);
    const e2e::Screenshot screen(screenFile);
    ASSERT_TRUE(screen.ok()) << screen.error();
    EXPECT_GT(screen.channel(480, 100, 2), 200) << "bright sky: the scores screen's veil is gone";
    // The building screen hides its own controls for the picture: where its exit and share
    // buttons stand on the screen, the picture shows the sky behind them.
    struct Control {
        const char* name;
        int x;
        int y;
        std::uint32_t colour; // as the building screen draws it there
    };
    for (const Control& c :
         {Control{"exit", 40, 80, 0xCF4E52}, Control{"share", 35, 150, 0x61C477}}) {
        EXPECT_GT(distance(screen.rgb(c.x, c.y), c.colour), 60) << c.name << " in the picture";
        EXPECT_GT(screen.channel(c.x, c.y, 2), 200) << c.name << ": sky";
    }
    EXPECT_EQ(readBytes(run.outbox() / "share-0002.jpg"), readBytes(screenFile));
    EXPECT_EQ(readBytes(run.outbox() / "share-0002.txt"), "My visitors setup in #Fletchwyn\n");
}

TEST(SharePicturesHeadless, OnATwiceAsLargeScreenTheSquareIsFourHundredPixels) {
    const ShareRun run = playAndShare("large", "--size 1920x1080");
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const jpegfacts::Facts icon =
        jpegfacts::read(readBytes(run.documents() / "quillmoor_share_icon.jpg"));
    EXPECT_EQ(icon.width, 400);
    EXPECT_EQ(icon.height, 400);
    const jpegfacts::Facts screen =
        jpegfacts::read(readBytes(run.documents() / "quillmoor_share_screen.jpg"));
    EXPECT_EQ(screen.width, 1920);
    EXPECT_EQ(screen.height, 1080);
}

TEST(SharePicturesHeadless, WithoutTheGamesServiceBothFilesAreWrittenAndNothingShared) {
    const ShareRun run = playAndShare(
        "unsupported", "",
        R"({"format": 1, "values": {"gamesService.supported": {"type": "bool", "value": false}}})");
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(jpegfacts::read(readBytes(run.documents() / "quillmoor_share_icon.jpg")).quality, 80);
    EXPECT_EQ(jpegfacts::read(readBytes(run.documents() / "quillmoor_share_screen.jpg")).quality,
              80);
    EXPECT_TRUE(!fs::exists(run.outbox()) || fs::is_empty(run.outbox()));
}
