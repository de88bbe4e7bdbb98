// The settings chain and the how-to-play overlay as the real program draws them headless, probed
// with tolerant pixel checks: the overlay with its play button at rest (also on a 4:3 stage),
// the settings screen over the dimmed field, the credits, and the language screen before and
// after Russian is chosen.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const bool cleanup = e2e::removeScratchFolderAtEnd("settings");

constexpr const char* kField = "700 200";
constexpr std::uint32_t kOverlay = 0xEAF6FF;
constexpr std::uint32_t kFieldSky = 0xBFE6FF;
constexpr std::uint32_t kVeil = 0x0E1F3A;
constexpr double kVeilAlpha = 0.8;

std::string hex(std::uint32_t rgb) {
    std::ostringstream text;
    text << std::hex << rgb;
    return text.str();
}

bool near(std::uint32_t got, std::uint32_t want, int tolerance) {
    return e2e::colourNear(got, want, tolerance);
}

// The colour of `below` seen through the settings chain's veil.
std::uint32_t veiled(std::uint32_t below) {
    std::uint32_t mixed = 0;
    for (int shift : {16, 8, 0}) {
        const double veil = static_cast<double>((kVeil >> shift) & 0xFF);
        const double field = static_cast<double>((below >> shift) & 0xFF);
        mixed |=
            static_cast<std::uint32_t>(std::lround(kVeilAlpha * veil + (1 - kVeilAlpha) * field))
            << shift;
    }
    return mixed;
}

// Pixels of the box [x0, x1) x [y0, y1) near `colour`.
int countNear(const e2e::Screenshot& shot, int x0, int y0, int x1, int y1, std::uint32_t colour,
              int tolerance) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += near(shot.rgb(x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// Whether a button face of roughly `colour` fills most of the little box around (x, y).
bool faceAt(const e2e::Screenshot& shot, int x, int y, std::uint32_t colour) {
    return countNear(shot, x - 6, y - 6, x + 7, y + 7, colour, 70) > 100;
}

// The whole chain in one run: the first touch opens the overlay and its Play closes it; a shot
// straight up ends the round; the scores screen's settings opens the settings screen, which
// opens the credits and, after back, the language screen; Russian starts a new round, whose
// scores screen leads to the language screen again.
class SettingsChainRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path dir = e2e::scratchFolder("settings");
        fs::remove_all(dir);
        const fs::path start = dir / "start";
        ASSERT_EQ(e2e::startPastTheFirstHit(start), "");
        const fs::path data = dir / "data";
        fs::copy(start, data, fs::copy_options::recursive);
        e2e::ScriptedTaps taps(dir, "--headless --fixed-dt --seed 11 --size 480x270", start);
        taps.Tap(200, kField);
        ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
        taps.Tap(470, kField, 70);
        ASSERT_TRUE(taps.TapButton(770, "scores.settings"));
        ASSERT_TRUE(taps.TapButton(800, "settings.credits"));
        ASSERT_TRUE(taps.TapButton(830, "credits.back"));
        ASSERT_TRUE(taps.TapButton(850, "settings.language"));
        ASSERT_TRUE(taps.TapButton(880, "language.ru"));
        taps.Tap(950, kField, 70);
        ASSERT_TRUE(taps.TapButton(1250, "scores.settings"));
        ASSERT_TRUE(taps.TapButton(1280, "settings.language"));
        taps.Write(dir / "chain.txt");
        std::string shots;
        for (const auto& [frame, name] :
             {std::pair{395, "tutorial"}, std::pair{790, "settings"}, std::pair{820, "credits"},
              std::pair{870, "english"}, std::pair{1300, "russian"}}) {
            shots += " --screenshot " + std::to_string(frame) + ":'" + (dir / name).string() +
                     ".png' --dump " + std::to_string(frame) + ":'" + (dir / name).string() +
                     ".json'";
        }
        const e2e::RunResult run = e2e::runProgram(
            "--headless --fixed-dt --seed 11 --frames 1301 --data-dir '" + data.string() +
                "' --input '" + (dir / "chain.txt").string() + "'" + shots,
            "/dev/null", dir / "stderr.txt");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        s_dir = dir;
    }

    static e2e::Screenshot Shot(const std::string& name) {
        return e2e::Screenshot(s_dir / (name + ".png"));
    }
    static nlohmann::json State(const std::string& name) {
        return e2e::readJson(s_dir / (name + ".json"));
    }

    static inline fs::path s_dir;
};

TEST_F(SettingsChainRun, OverlayCoversTheFieldWithItsPlayButtonAtRest) {
    const e2e::Screenshot shot = Shot("tutorial");
    ASSERT_TRUE(shot.ok()) << shot.error();
    const nlohmann::json state = State("tutorial");
    EXPECT_EQ(state["screens"], nlohmann::json::array({1, 16})) << state.dump();
    ASSERT_TRUE(state["buttons"].contains("tutorial.play")) << state["buttons"];
    // At rest: its bottom 20 above the stage's bottom, so its middle 65 above it.
    EXPECT_NEAR(state["buttons"]["tutorial.play"]["y"].get<double>(), 540 - 65, 0.5);
    // Left of its white arrow.
    EXPECT_TRUE(faceAt(shot, 452, 475, 0x3DBB5A)) << hex(shot.rgb(452, 475));
    EXPECT_TRUE(near(shot.rgb(940, 10), kOverlay, 4)) << hex(shot.rgb(940, 10));
    EXPECT_GT(countNear(shot, 20, 20, 520, 90, 0x000000, 40), 2000) << "the black title";
}

TEST_F(SettingsChainRun, SettingsScreenShowsItsTilesOverTheDimmedField) {
    const e2e::Screenshot shot = Shot("settings");
    ASSERT_TRUE(shot.ok()) << shot.error();
    const nlohmann::json state = State("settings");
    EXPECT_EQ(state["screens"], nlohmann::json::array({1, 2, 8})) << state.dump();
    EXPECT_EQ(state["screensVisible"], nlohmann::json::array({false, false, true}));
    EXPECT_TRUE(near(shot.rgb(10, 10), veiled(kFieldSky), 6)) << hex(shot.rgb(10, 10));
    for (const auto& [name, colour] :
         {std::pair{"settings.sound", 0x3DBB5Au}, std::pair{"settings.reminders", 0xF39A2Bu},
          std::pair{"settings.language", 0x3A8DF0u}, std::pair{"settings.credits", 0x7D5BD6u},
          std::pair{"settings.signIn", 0x3DBB5Au}, std::pair{"settings.back", 0xE5484Du}}) {
        ASSERT_TRUE(state["buttons"].contains(name)) << name << ": " << state["buttons"];
        const int x = static_cast<int>(state["buttons"][name]["x"].get<double>());
        const int y = static_cast<int>(state["buttons"][name]["y"].get<double>());
        // Round buttons left of their white icons, the sign-in pill under its pale bar.
        const bool pill = name == std::string("settings.signIn");
        const int px = pill ? x : x - 28;
        const int py = pill ? y + 22 : y;
        EXPECT_TRUE(faceAt(shot, px, py, colour)) << name << ": " << hex(shot.rgb(px, py));
    }
    // The white captions under the top row of tiles.
    EXPECT_GT(countNear(shot, 100, 225, 860, 265, 0xFFFFFF, 30), 1500);
}

TEST_F(SettingsChainRun, CreditsShowTheirLinesFromTheTitleToTheContact) {
    const e2e::Screenshot shot = Shot("credits");
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_EQ(State("credits")["screens"], nlohmann::json::array({1, 2, 8, 10}));
    // Eleven lines of about 41 units from y 20: white text in the title's line, in the
    // names' block and in the contact's line, and none on the blank lines.
    EXPECT_GT(countNear(shot, 130, 45, 830, 85, 0xFFFFFF, 30), 1000) << "the title";
    EXPECT_GT(countNear(shot, 130, 130, 830, 410, 0xFFFFFF, 30), 8000) << "the names";
    EXPECT_GT(countNear(shot, 130, 455, 830, 495, 0xFFFFFF, 30), 1000) << "the contact";
    EXPECT_LT(countNear(shot, 130, 90, 830, 115, 0xFFFFFF, 30), 50) << "the blank line";
}

TEST_F(SettingsChainRun, LanguageScreenOffersThreeLanguagesAndRussianStaysChosen) {
    for (const char* name : {"english", "russian"}) {
        SCOPED_TRACE(name);
        const e2e::Screenshot shot = Shot(name);
        ASSERT_TRUE(shot.ok()) << shot.error();
        const nlohmann::json state = State(name);
        EXPECT_EQ(state["screens"], nlohmann::json::array({1, 2, 8, 9})) << state.dump();
        const nlohmann::json& buttons = state["buttons"];
        std::vector<std::string> shown;
        for (const auto& [button, at] : buttons.items()) {
            shown.push_back(button);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"language.back", "language.en", "language.ru",
                                                   "language.ua"}));
        // English and Russian in the left column's first two places, Ukrainian at the top of
        // the right one; the place under Ukrainian stays empty.
        // Probed at the pills' ends, clear of the labels.
        EXPECT_TRUE(faceAt(shot, 215, 150, 0x3A8DF0)) << hex(shot.rgb(215, 150));
        EXPECT_TRUE(faceAt(shot, 215, 230, 0x3A8DF0)) << hex(shot.rgb(215, 230));
        EXPECT_TRUE(faceAt(shot, 745, 150, 0x3A8DF0)) << hex(shot.rgb(745, 150));
        EXPECT_FALSE(faceAt(shot, 745, 230, 0x3A8DF0)) << hex(shot.rgb(745, 230));
        // The labels in white on the buttons.
        EXPECT_GT(countNear(shot, 200, 135, 460, 165, 0xFFFFFF, 40), 300);
        EXPECT_GT(countNear(shot, 500, 135, 760, 165, 0xFFFFFF, 40), 300);
    }
    EXPECT_EQ(State("english")["language"], 1);
    EXPECT_EQ(State("russian")["language"], 3);
}

TEST(SettingsScreenshot, OverlayBackgroundCoversAFourByThreeStage) {
    const fs::path dir = e2e::scratchFolder("settings") / "four-three";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "touch.txt") << "200 down " << kField << "\n201 up " << kField << "\n";
    const e2e::RunResult run = e2e::runProgram(
        "--headless --fixed-dt --seed 11 --size 1024x768 --frames 396 --data-dir '" +
            (dir / "data").string() + "' --input '" + (dir / "touch.txt").string() +
            "' --screenshot 395:'" + (dir / "tutorial.png").string() + "' --dump 395:'" +
            (dir / "tutorial.json").string() + "'",
        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const e2e::Screenshot shot(dir / "tutorial.png");
    ASSERT_TRUE(shot.ok()) << shot.error();
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 768);
    // The stage is 720 high with the field 90 below its top: the background fills the bands
    // above and below the field too.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{1018, 5}, std::pair{5, 762},
                               std::pair{1018, 762}, std::pair{512, 40}}) {
        EXPECT_TRUE(near(shot.rgb(x, y), kOverlay, 4))
            << x << "," << y << ": " << hex(shot.rgb(x, y));
    }
    const nlohmann::json state = e2e::readJson(dir / "tutorial.json");
    ASSERT_TRUE(state["buttons"].contains("tutorial.play")) << state["buttons"];
    EXPECT_NEAR(state["buttons"]["tutorial.play"]["y"].get<double>(), 720 - 65, 0.5);
    // The play button's face in window pixels (the stage is shown 1024/960 larger).
    EXPECT_TRUE(faceAt(shot, 482, static_cast<int>((720 - 65) * 1024.0 / 960), 0x3DBB5A));
}

} // namespace
