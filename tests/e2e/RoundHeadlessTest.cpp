// Runs the real program headless through many scripted local rounds and reads the game's
// state back from its `--dump` files.

#include "e2e/ProgramRun.h"
#include "e2e/ScriptedTaps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::readText;
using e2e::RunResult;

fs::path scratch() {
    return e2e::scratchFolder("round");
}

RunResult runProgram(const std::string& args) {
    return e2e::runProgram(args, "/dev/null", scratch() / "stderr.txt");
}

// The field, a stage point away from every button.
constexpr const char* kField = "700 200";
constexpr const char* kRunFlags = "--headless --fixed-dt --seed 11 --size 240x135";

TEST(RoundHeadless, PlaysLocalRoundsForTenThousandFramesWithoutAnError) {
    const fs::path dir = scratch();
    const fs::path script = dir / "rounds.txt";
    // Past the first target hit, so that the scores screen shows its whole button row; every
    // run starts on a copy of that data folder.
    const fs::path startData = dir / "start";
    fs::remove_all(startData);
    ASSERT_EQ(e2e::startPastTheFirstHit(startData), "");
    const fs::path data = dir / "data";
    fs::remove_all(data);
    fs::copy(startData, data, fs::copy_options::recursive);
    // The screens' buttons are tapped where the game's state dump says they are.
    e2e::ScriptedTaps taps(dir, kRunFlags, startData);
    taps.Line("# the first touch opens the how-to-play screen; its play button closes it");
    taps.Tap(200, kField);
    ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
    // Rounds of 600 frames: the debug keys credit coins and crystals (in a debug build), the
    // player holds the
    // bow until it shoots by itself straight up, the arrow falls back into the ground beside
    // the character (a sure miss, wherever the target hangs) and opens the scores screen,
    // and its play button starts the next round; every third round visits the building mode.
    for (int round = 0; round < 15; ++round) {
        const int start = 470 + 600 * round;
        taps.Line(std::to_string(start - 20) + " key G");
        taps.Line(std::to_string(start - 10) + " key C");
        taps.Tap(start, kField, 70);
        if (round % 3 == 2) {
            ASSERT_TRUE(taps.TapButton(start + 300, "scores.building"));
            ASSERT_TRUE(taps.TapButton(start + 400, "building.exit"));
        } else {
            ASSERT_TRUE(taps.TapButton(start + 300, "scores.play"));
        }
    }
    taps.Write(script);
    const fs::path tutorial = dir / "tutorial.json";
    const fs::path aiming = dir / "aiming.json";
    const fs::path scores = dir / "scores.json";
    const fs::path building = dir / "building.json";
    const fs::path last = dir / "last.json";
    const RunResult run =
        runProgram(std::string(kRunFlags) + " --frames 10000 --data-dir '" + data.string() +
                   "' --input '" + script.string() + "' --dump 395:'" + tutorial.string() +
                   "' --dump 2290:'" + aiming.string() + "' --dump 2530:'" + scores.string() +
                   "' --dump 2020:'" + building.string() + "' --dump 9999:'" + last.string() + "'");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;

    const nlohmann::json atTutorial = e2e::readJson(tutorial);
    // Keys G and C credit only where the build turns the debug keys on.
    ASSERT_EQ(atTutorial["debugKeys"], FLETCHWYN_DEBUG_KEYS != 0) << atTutorial.dump();
    const int coins = FLETCHWYN_DEBUG_KEYS != 0 ? 200000 : 0;
    const int crystals = FLETCHWYN_DEBUG_KEYS != 0 ? 200 : 0;
    EXPECT_EQ(atTutorial["screens"], nlohmann::json::array({1, 16})) << atTutorial.dump();
    EXPECT_EQ(atTutorial["mode"], "local");
    EXPECT_EQ(atTutorial["character"], 1);
    EXPECT_EQ(atTutorial["screensVisible"], nlohmann::json::array({true, true}));
    EXPECT_EQ(atTutorial["buttons"]["tutorial.play"]["enabled"], true) << atTutorial.dump();
    EXPECT_EQ(atTutorial["aim"], nullptr);
    ASSERT_TRUE(atTutorial["target"].is_object()) << atTutorial.dump();
    EXPECT_GT(atTutorial["target"]["height"].get<double>(), 0);

    // Round 4 (from frame 2270): aiming, with the first three rounds' coins banked.
    const nlohmann::json atAim = e2e::readJson(aiming);
    EXPECT_EQ(atAim["inAim"], true) << atAim.dump();
    EXPECT_EQ(atAim["screens"], nlohmann::json::array({1}));
    EXPECT_EQ(atAim["coins"], 3 * coins);
    EXPECT_EQ(atAim["roundCoins"], coins);
    EXPECT_EQ(atAim["crystals"], 4 * crystals);
    ASSERT_TRUE(atAim["aim"].is_object()) << atAim.dump();
    EXPECT_LT(atAim["aim"]["angle"].get<double>(), 0) << "the bow swings upwards";
    EXPECT_EQ(atAim["aim"]["bow"].size(), 2u);
    // With a fixed frame time the wall clock gains exactly 1000/60 ms a frame (to the
    // precision a double keeps of a date in milliseconds, about 0.0002 ms).
    EXPECT_NEAR(atAim["wallClock"].get<double>() - atTutorial["wallClock"].get<double>(),
                (2290 - 395) * 1000.0 / 60.0, 0.001);

    const nlohmann::json atScores = e2e::readJson(scores);
    EXPECT_EQ(atScores["screens"], nlohmann::json::array({1, 2})) << atScores.dump();
    EXPECT_EQ(atScores["coins"], 4 * coins) << "the round's coins joined the wallet at its end";
    EXPECT_EQ(atScores["roundCoins"], 0);

    const nlohmann::json inBuilding = e2e::readJson(building);
    EXPECT_EQ(inBuilding["mode"], "building") << inBuilding.dump();
    EXPECT_EQ(inBuilding["screens"], nlohmann::json::array({1, 3}));
    EXPECT_EQ(inBuilding["character"], -1);
    EXPECT_EQ(inBuilding["aim"], nullptr);
    EXPECT_TRUE(inBuilding["buttons"].contains("building.exit")) << inBuilding.dump();

    const nlohmann::json atEnd = e2e::readJson(last);
    EXPECT_EQ(atEnd["mode"], "local") << atEnd.dump();
    EXPECT_EQ(atEnd["crystals"], 15 * crystals);
    EXPECT_EQ(atEnd["coins"], 15 * coins);
}

TEST(RoundHeadless, MalformedDumpRequestIsABadCommandLine) {
    for (const char* bad : {"--dump", "--dump 12", "--dump x:file", "--dump=:file"}) {
        EXPECT_EQ(runProgram(std::string("--headless --frames 1 ") + bad).exitCode, 2) << bad;
    }
    // A dump at or past the last frame would silently never be written.
    const fs::path never = scratch() / "never.json";
    for (const char* frame : {"5", "9"}) {
        SCOPED_TRACE(frame);
        const RunResult run = runProgram(std::string("--headless --frames 5 --dump ") + frame +
                                         ":'" + never.string() + "'");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("would never be written"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(never));
}

} // namespace
