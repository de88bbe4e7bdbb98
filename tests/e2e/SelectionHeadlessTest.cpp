// Character and pet selection and the free try in the real program: both pages of a new
// save as a player sees them, a drag that stops on an opened character whose Select starts
// the round with it, and a free try taken from the scores screen that lasts three rounds.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"
#include "gameplay/LocalSave.h"
#include "gameplay/SaveData.h"

#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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
const bool cleanup = e2e::removeScratchFolderAtEnd("selection");

/// The flags that write `dir`/at<frame>.json at each frame.
std::string dumpsAt(const fs::path& dir, std::initializer_list<int> frames) {
    std::string flags;
    for (const int frame : frames) {
        flags += " --dump " + std::to_string(frame) + ":'" +
                 (dir / ("at" + std::to_string(frame) + ".json")).string() + "'";
    }
    return flags;
}
nlohmann::json dumpAt(const fs::path& dir, int frame) {
    return e2e::readJson(dir / ("at" + std::to_string(frame) + ".json"));
}

TEST(SelectionHeadless, ANewSavesPagesShowOnlyTheChoiceInColour) {
    const fs::path dir = e2e::scratchFolder("selection") / "pages";
    const fs::path data = writeSave(dir, {0, 1});
    e2e::ScriptedTaps script(dir, kFlags, data);
    ASSERT_TRUE(script.TapButton(130, "hud.skins"));
    ASSERT_TRUE(script.TapButton(210, "select.pets"));
    script.Write(dir / "script.txt");
    ASSERT_TRUE(e2e::RunScript(kFlags, data, dir / "script.txt", 281,
                               "--screenshot 200:'" + (dir / "chars.png").string() +
                                   "' --screenshot 280:'" + (dir / "pets.png").string() + "'" +
                                   dumpsAt(dir, {200, 280})));

    const nlohmann::json chars = dumpAt(dir, 200);
    EXPECT_EQ(chars["selection"], nlohmann::json({{"page", "characters"}, {"selected", 1}}));
    EXPECT_TRUE(chars["buttons"].contains("select.select"));
    EXPECT_TRUE(chars["buttons"]["select.share"]["enabled"]);
    const nlohmann::json pets = dumpAt(dir, 280);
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
    ASSERT_TRUE(e2e::RunScript(kFlags, data, dir / "script.txt", 331,
                               "--screenshot 319:'" + (dir / "five.png").string() + "'" +
                                   dumpsAt(dir, {140, 319, 330})));

    EXPECT_EQ(dumpAt(dir, 140)["selection"]["selected"], 1);
    const nlohmann::json stopped = dumpAt(dir, 319);
    EXPECT_EQ(stopped["selection"]["selected"], 5);
    EXPECT_TRUE(stopped["buttons"].contains("select.select"));
    const nlohmann::json playing = dumpAt(dir, 330);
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
        return e2e::RunScript("--headless --fixed-dt --seed " + std::to_string(seed), dir / "data",
                              dir / "script.txt", frames, extra);
    };
    // A quick tap shoots low: the arrow lands short, a miss that ends the round.
    const std::string miss = " down 700 200\n";
    std::string lines = "200" + miss + "201 up 700 200\n";
    ASSERT_TRUE(runFrom(1, lines, 280, dumpsAt(dir, {279})));
    const std::string play = pointOf(dumpAt(dir, 279), "scores.play");

    // The first scores screen of a run is never offered a try; the second, five minutes on,
    // is for about one seed in seven.
    lines += "225 clock 300\n280 down " + play + "\n281 up " + play + "\n320" + miss +
             "321 up 700 200\n";
    int seed = 0;
    nlohmann::json offered;
    for (int candidate = 1; candidate <= 100 && seed == 0; ++candidate) {
        ASSERT_TRUE(runFrom(candidate, lines, 400, dumpsAt(dir, {399})));
        offered = dumpAt(dir, 399);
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
    ASSERT_TRUE(runFrom(seed, lines, 801, dumpsAt(dir, {430, 500, 620, 740, 800})));

    const nlohmann::json tried = dumpAt(dir, 430);
    ASSERT_TRUE(tried["freeTry"].is_object()) << tried;
    EXPECT_EQ(tried["freeTry"]["plays"], 1);
    EXPECT_EQ(tried["screens"], nlohmann::json::array({1}));
    const bool pets = tried["freeTry"]["kind"] == "pet";
    EXPECT_EQ(tried[pets ? "pet" : "character"], tried["freeTry"]["id"]);
    EXPECT_EQ(tried["chosen"][pets ? "pet" : "character"], tried["freeTry"]["id"]);
    int plays = 2;
    for (const int frame : {500, 620, 740}) {
        const nlohmann::json scores = dumpAt(dir, frame);
        EXPECT_EQ(scores["screens"], nlohmann::json::array({1, 2})) << frame;
        EXPECT_EQ(scores["freeTry"]["plays"], plays++) << frame;
    }
    const nlohmann::json after = dumpAt(dir, 800);
    EXPECT_TRUE(after["freeTry"].is_null()) << after;
    EXPECT_EQ(after["character"], 1);
    EXPECT_EQ(after["pet"], 0);
    EXPECT_EQ(after["screens"], nlohmann::json::array({1}));
}

} // namespace
