// Runs the real program headless through many scripted local rounds and reads the game's
// state back from its `--dump` files.

#include "e2e/ProgramRun.h"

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

// Stage points: the field, the middle of every stand-in screen's main button and the
// scores screen's building button.
constexpr const char* kField = "700 200";
constexpr const char* kMainButton = "480 378";
constexpr const char* kBuildingButton = "740 378";

void tap(std::ostream& script, int frame, const char* point, int hold = 1) {
    script << frame << " down " << point << "\n" << frame + hold << " up " << point << "\n";
}

TEST(RoundHeadless, PlaysLocalRoundsForTenThousandFramesWithoutAnError) {
    const fs::path dir = scratch();
    const fs::path script = dir / "rounds.txt";
    {
        std::ofstream out(script);
        out << "# the first touch opens the how-to-play screen; its play button closes it\n";
        tap(out, 200, kField);
        tap(out, 230, kMainButton);
        // Rounds of 600 frames: the debug keys credit coins and crystals, the player holds
        // the bow until it shoots by itself straight up, the arrow falls back into the
        // ground beside the character (a sure miss, wherever the target hangs) and opens the
        // scores screen, and its play button starts the next round; every third round
        // visits the building mode.
        for (int round = 0; round < 15; ++round) {
            const int start = 300 + 600 * round;
            out << start - 20 << " key G\n" << start - 10 << " key C\n";
            tap(out, start, kField, 70);
            if (round % 3 == 2) {
                tap(out, start + 300, kBuildingButton);
                tap(out, start + 400, kMainButton);
            } else {
                tap(out, start + 300, kMainButton);
            }
        }
    }
    const fs::path tutorial = dir / "tutorial.json";
    const fs::path aiming = dir / "aiming.json";
    const fs::path scores = dir / "scores.json";
    const fs::path building = dir / "building.json";
    const fs::path last = dir / "last.json";
    const RunResult run =
        runProgram("--headless --fixed-dt --seed 11 --size 240x135 --frames 10000 --data-dir '" +
                   (dir / "data").string() + "' --input '" + script.string() + "' --dump 215:'" +
                   tutorial.string() + "' --dump 2120:'" + aiming.string() + "' --dump 2360:'" +
                   scores.string() + "' --dump 1850:'" + building.string() + "' --dump 9999:'" +
                   last.string() + "'");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;

    const nlohmann::json atTutorial = e2e::readJson(tutorial);
    EXPECT_EQ(atTutorial["screens"], nlohmann::json::array({1, 16})) << atTutorial.dump();
    EXPECT_EQ(atTutorial["mode"], "local");
    EXPECT_EQ(atTutorial["character"], 1);

    // Round 4 (from frame 2100): aiming, with the first three rounds' coins banked.
    const nlohmann::json atAim = e2e::readJson(aiming);
    EXPECT_EQ(atAim["inAim"], true) << atAim.dump();
    EXPECT_EQ(atAim["screens"], nlohmann::json::array({1}));
    EXPECT_EQ(atAim["coins"], 600000);
    EXPECT_EQ(atAim["roundCoins"], 200000);
    EXPECT_EQ(atAim["crystals"], 800);

    const nlohmann::json atScores = e2e::readJson(scores);
    EXPECT_EQ(atScores["screens"], nlohmann::json::array({1, 2})) << atScores.dump();
    EXPECT_EQ(atScores["coins"], 800000) << "the round's coins joined the wallet at its end";
    EXPECT_EQ(atScores["roundCoins"], 0);

    const nlohmann::json inBuilding = e2e::readJson(building);
    EXPECT_EQ(inBuilding["mode"], "building") << inBuilding.dump();
    EXPECT_EQ(inBuilding["screens"], nlohmann::json::array({1, 3}));
    EXPECT_EQ(inBuilding["character"], -1);

    const nlohmann::json atEnd = e2e::readJson(last);
    EXPECT_EQ(atEnd["mode"], "local") << atEnd.dump();
    EXPECT_EQ(atEnd["crystals"], 15 * 200);
    EXPECT_EQ(atEnd["coins"], 15 * 200000);
}

TEST(RoundHeadless, MalformedDumpRequestIsABadCommandLine) {
    for (const char* bad : {"--dump", "--dump 12", "--dump x:file", "--dump=:file"}) {
        EXPECT_EQ(runProgram(std::string("--headless --frames 1 ") + bad).exitCode, 2) << bad;
    }
}

} // namespace
