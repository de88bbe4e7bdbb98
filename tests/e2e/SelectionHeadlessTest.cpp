// Character and pet selection and the free try in the real program: both pages of a new
// save as a player sees them, a drag that stops on an opened character whose Select starts
// the round with it, and a free try taken from the scores screen that lasts three rounds.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"
#include "gameplay/LocalSave.h"
#include "gameplay/SaveData.h"

#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A stored save of a player past the tutorial holding the characters `chars`, with best
/// score `best`; every other value is a first run's.
fs::path writeSave(const fs::path& dir, const std::vector<std::int32_t>& chars, int best = 0) {
    const fs::path data = dir / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    platform::Storage storage(data);
    LocalSave save(storage.open(LocalSave::SAVE_NAME));
    SaveData d;
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    d.m_inTutorial = false;
    d.openedChars = chars;
    d.m_topScore = best;
    save.Write(d);
    save.WriteVisits(1);
    EXPECT_TRUE(save.Store());
    return data;
}

/// Pixels of the box whose channels differ by more than 60: colour, not the grey look.
int colourful(const e2e::Screenshot& shot, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int r = shot.channel(x, y, 0);
            const int g = shot.channel(x, y, 1);
            const int b = shot.channel(x, y, 2);
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60) {
                ++count;
            }
        }
    }
    return count;
}

const std::string kFlags = "--headless --fixed-dt --seed 1";

TEST(SelectionHeadless, ANewSavesPagesShowOnlyTheChoiceInColour) {
    const fs::path dir = e2e::scratchFolder("selection") / "pages";
    const fs::path data = writeSave(dir, {0, 1});
    e2e::ScriptedTaps script(dir, kFlags, data);
    ASSERT_TRUE(script.TapButton(130, "hud.skins"));
    ASSERT_TRUE(script.TapButton(210, "select.pets"));
    script.Write(dir / "script.txt");
    const e2e::RunResult run = e2e::runProgram(
        kFlags + " --frames 281 --data-dir '" + data.string() + "' --input '" +
            (dir / "script.txt").string() + "' --screenshot 200:'" + (dir / "chars.png").string() +
            "' --screenshot 280:'" + (dir / "pets.png").string() + "' --dump 200:'" +
            (dir / "chars.json").string() + "' --dump 280:'" + (dir / "pets.json").string() + "'",
        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json chars = e2e::readJson(dir / "chars.json");
    EXPECT_EQ(chars["selection"], nlohmann::json({{"page", "characters"}, {"selected", 1}}));
    EXPECT_TRUE(chars["buttons"].contains("select.select"));
    EXPECT_TRUE(chars["buttons"]["select.share"]["enabled"]);
    const nlohmann::json pets = e2e::readJson(dir / "pets.json");
    EXPECT_EQ(pets["selection"], nlohmann::json({{"page", "pets"}, {"selected", 0}}));
    EXPECT_TRUE(pets["buttons"].contains("select.select"));
    EXPECT_TRUE(pets["buttons"].contains("select.characters"));
    EXPECT_FALSE(pets["buttons"].contains("select.pets"));

    // The horse animates in colour on the centre line; the random character left of it and
    // the locked one right of it stand grey.
    const e2e::Screenshot charsShot(dir / "chars.png");
    ASSERT_TRUE(charsShot.ok()) << charsShot.error();
    EXPECT_GT(colourful(charsShot, 420, 150, 540, 350), 2000);
    EXPECT_LT(colourful(charsShot, 220, 240, 340, 370), 30);
    EXPECT_LT(colourful(charsShot, 620, 240, 740, 370), 30);
    // The no-pet entry in colour; the random pet beside it grey.
    const e2e::Screenshot petsShot(dir / "pets.png");
    ASSERT_TRUE(petsShot.ok()) << petsShot.error();
    EXPECT_GT(colourful(petsShot, 440, 240, 530, 330), 500);
    EXPECT_LT(colourful(petsShot, 620, 230, 780, 350), 30);
}

TEST(SelectionHeadless, ADragStopsOnAnOpenedCharacterAndSelectPlaysIt) {
    const fs::path dir = e2e::scratchFolder("selection") / "drag";
    const fs::path data = writeSave(dir, {0, 1, 5});
    e2e::ScriptedTaps script(dir, kFlags, data);
    ASSERT_TRUE(script.TapButton(130, "hud.skins"));
    // Forty moves of 16 px to the left and the release's fling of 160: four items on.
    script.Line("150 down 700 250");
    for (int i = 1; i <= 40; ++i) {
        script.Line(std::to_string(150 + i) + " move " + std::to_string(700 - 16 * i) + " 250");
    }
    script.Line("191 up 60 250");
    ASSERT_TRUE(script.TapButton(320, "select.select"));
    script.Write(dir / "script.txt");
    const auto dump = [&dir](int frame) {
        return " --dump " + std::to_string(frame) + ":'" +
               (dir / ("at" + std::to_string(frame) + ".json")).string() + "'";
    };
    const e2e::RunResult run =
        e2e::runProgram(kFlags + " --frames 331 --data-dir '" + data.string() + "' --input '" +
                            (dir / "script.txt").string() + "'" + dump(140) + dump(319) +
                            dump(330) + " --screenshot 319:'" + (dir / "five.png").string() + "'",
                        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_EQ(e2e::readJson(dir / "at140.json")["selection"]["selected"], 1);
    const nlohmann::json stopped = e2e::readJson(dir / "at319.json");
    EXPECT_EQ(stopped["selection"]["selected"], 5);
    EXPECT_TRUE(stopped["buttons"].contains("select.select"));
    const nlohmann::json playing = e2e::readJson(dir / "at330.json");
    EXPECT_TRUE(playing["selection"].is_null());
    EXPECT_EQ(playing["screens"], nlohmann::json::array({1}));
    EXPECT_EQ(playing["character"], 5);
    EXPECT_EQ(playing["chosen"]["character"], 5);
    EXPECT_EQ(playing["shootingAllowed"], true);
}

/// The stage point of a shown button in a state dump, as the input script writes it.
std::string pointOf(const nlohmann::json& state, const std::string& button) {
    const nlohmann::json& at = state["buttons"][button];
    return std::to_string(at["x"].get<double>()) + " " + std::to_string(at["y"].get<double>());
}

TEST(SelectionHeadless, AFreeTryFromTheStripLastsThreeRounds) {
    const fs::path dir = e2e::scratchFolder("selection") / "freeTry";
    fs::create_directories(dir);
    const fs::path start = writeSave(dir / "start", {0, 1}, 10);
    const auto runFrom = [&](int seed, const std::string& lines, int frames,
                             const std::string& extra) {
        fs::remove_all(dir / "data");
        fs::copy(start, dir / "data", fs::copy_options::recursive);
        std::ofstream(dir / "script.txt") << lines;
        return e2e::runProgram("--headless --fixed-dt --seed " + std::to_string(seed) +
                                   " --frames " + std::to_string(frames) + " --data-dir '" +
                                   (dir / "data").string() + "' --input '" +
                                   (dir / "script.txt").string() + "'" + extra,
                               "/dev/null", dir / "stderr.txt");
    };
    const std::string probe = " --dump 279:'" + (dir / "probe.json").string() + "'";
    // A quick tap shoots low: the arrow lands short, a miss that ends the round.
    const std::string miss = " down 700 200\n";
    std::string lines = "200" + miss + "201 up 700 200\n";
    ASSERT_EQ(runFrom(1, lines, 280, probe).exitCode, 0);
    const std::string play = pointOf(e2e::readJson(dir / "probe.json"), "scores.play");

    // The first scores screen of a run is never offered a try; the second, five minutes on,
    // is for about one seed in seven.
    lines += "225 clock 300\n280 down " + play + "\n281 up " + play + "\n320" + miss +
             "321 up 700 200\n";
    const std::string offer = " --dump 399:'" + (dir / "offer.json").string() + "'";
    int seed = 0;
    nlohmann::json offered;
    for (int candidate = 1; candidate <= 100 && seed == 0; ++candidate) {
        ASSERT_EQ(runFrom(candidate, lines, 400, offer).exitCode, 0);
        offered = e2e::readJson(dir / "offer.json");
        if (!offered["strips"].empty() && offered["strips"][0]["kind"] == "freeTry") {
            seed = candidate;
        }
    }
    ASSERT_NE(seed, 0) << "no seed gave a free-try offer";
    EXPECT_EQ(offered["strips"].size(), 1u);
    const std::string first = pointOf(offered, "strip.freeTry1");

    // The first candidate, then three misses, each followed by the scores screen's play.
    lines += "400 down " + first + "\n401 up " + first + "\n";
    for (const int round : {440, 560, 680}) {
        lines += std::to_string(round) + miss + std::to_string(round + 1) + " up 700 200\n" +
                 std::to_string(round + 80) + " down " + play + "\n" + std::to_string(round + 81) +
                 " up " + play + "\n";
    }
    std::string dumps;
    for (const int frame : {430, 500, 620, 740, 800}) {
        dumps += " --dump " + std::to_string(frame) + ":'" +
                 (dir / ("at" + std::to_string(frame) + ".json")).string() + "'";
    }
    ASSERT_EQ(runFrom(seed, lines, 801, dumps).exitCode, 0);

    const nlohmann::json tried = e2e::readJson(dir / "at430.json");
    ASSERT_TRUE(tried["freeTry"].is_object()) << tried;
    EXPECT_EQ(tried["freeTry"]["plays"], 1);
    EXPECT_EQ(tried["screens"], nlohmann::json::array({1}));
    const bool pets = tried["freeTry"]["kind"] == "pet";
    EXPECT_EQ(tried[pets ? "pet" : "character"], tried["freeTry"]["id"]);
    EXPECT_EQ(tried["chosen"][pets ? "pet" : "character"], tried["freeTry"]["id"]);
    int plays = 2;
    for (const int frame : {500, 620, 740}) {
        const nlohmann::json scores = e2e::readJson(dir / ("at" + std::to_string(frame) + ".json"));
        EXPECT_EQ(scores["screens"], nlohmann::json::array({1, 2})) << frame;
        EXPECT_EQ(scores["freeTry"]["plays"], plays++) << frame;
    }
    const nlohmann::json after = e2e::readJson(dir / "at800.json");
    EXPECT_TRUE(after["freeTry"].is_null()) << after;
    EXPECT_EQ(after["character"], 1);
    EXPECT_EQ(after["pet"], 0);
    EXPECT_EQ(after["screens"], nlohmann::json::array({1}));
}

} // namespace
