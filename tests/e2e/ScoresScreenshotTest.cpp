// Runs the real program headless through one local round that ends on a miss, past the
// player's first target hit, and looks at the scores screen at rest: the best score's band,
// the four buttons in their row and the building alert, probed in the screenshot.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The button faces at rest, in stage units: settings, share, play, building, 90 wide, tops
// at 440, 20 apart, play's left edge 10 right of the middle; probed below their icons. The
// window is 480 x 270, half the stage.
struct Face {
    const char* name;
    int x;
    std::uint32_t rgb;
};
constexpr Face kFaces[] = {{"settings", 315, 0x8A94A6},
                           {"share", 425, 0x3A8DF0},
                           {"play", 535, 0x3DBB5A},
                           {"building", 645, 0xF39A2B}};
constexpr int kFaceY = 512;

bool near(std::uint32_t got, std::uint32_t want, int tolerance) {
    return e2e::colourNear(got, want, tolerance);
}

TEST(ScoresScreenshot, RoundEndsOnTheScoresScreenWithItsButtonRowAtRest) {
    const fs::path dir = e2e::scratchFolder("scores");
    const fs::path data = dir / "data";
    fs::remove_all(data);
    ASSERT_EQ(e2e::startPastTheFirstHit(data), "");
    // Coins for the stadium's next level.
    ASSERT_EQ(e2e::setSavedValue(data, "m_totalCoins", 200000), "");
    const fs::path script = dir / "round.txt";
    constexpr const char* kRunFlags = "--headless --fixed-dt --seed 5 --size 480x270";
    e2e::ScriptedTaps taps(dir, kRunFlags, data);
    taps.Line("# the how-to-play screen once; one shot straight up");
    taps.Tap(200, "700 200");
    ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
    taps.Tap(470, "700 200", 70);
    taps.Write(script);
    const fs::path picture = dir / "scores.png";
    const fs::path state = dir / "scores.json";
    const e2e::RunResult run =
        e2e::runProgram(std::string(kRunFlags) + " --frames 930 --data-dir '" + data.string() +
                            "' --input '" + script.string() + "' --screenshot 920:'" +
                            picture.string() + "' --dump 920:'" + state.string() + "'",
                        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json dump = nlohmann::json::parse(e2e::readText(state), nullptr, false);
    ASSERT_EQ(dump["screens"], nlohmann::json::array({1, 2})) << dump.dump();
    // The 200,000 coins make a lottery draw affordable, but this seed's offer draws pass it by
    // and take the first present, ready on a fresh install.
    EXPECT_EQ(dump["strips"],
              nlohmann::json::parse(R"([{"kind":"present","text":"GET YOUR GIFT!"}])"));
    EXPECT_EQ(dump["oldBestScore"], 0);
    EXPECT_GT(dump["time"].get<double>(), 12.0);
    // The row's buttons by name, at their middles in stage units.
    for (const Face& face : kFaces) {
        const nlohmann::json& button = dump["buttons"][std::string("scores.") + face.name];
        ASSERT_TRUE(button.is_object()) << face.name << ": " << dump["buttons"];
        EXPECT_NEAR(button["x"].get<double>(), face.x, 1) << face.name;
        EXPECT_NEAR(button["y"].get<double>(), 485, 1) << face.name;
        EXPECT_EQ(button["enabled"], true);
    }

    const e2e::Screenshot shot(picture);
    ASSERT_TRUE(shot.ok()) << shot.error();
    ASSERT_EQ(shot.width(), 480);
    const auto at = [&shot](int x, int y) { return shot.rgb(x / 2, y / 2); };
    for (const Face& face : kFaces) {
        EXPECT_TRUE(near(at(face.x, kFaceY), face.rgb, 60))
            << face.name << ": " << std::hex << at(face.x, kFaceY);
    }
    // The building alert's red badge on the building button's top-right corner, beside its
    // white mark: 200,000 coins buy the stadium's next level.
    EXPECT_TRUE(near(at(674, 445), 0xE8343A, 60)) << std::hex << at(674, 445);
    // "TOP 0" on its dark band, under the HUD's score.
    EXPECT_TRUE(near(at(12, 105), 0x6A1F3A, 80)) << std::hex << at(12, 105);
}

} // namespace
