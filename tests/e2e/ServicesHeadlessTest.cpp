// The real program headless on its desktop services: the debug keys act only in a build that
// turns them on, a signed-in profile gives the digest of its id as the online id, and the
// stand-in rewarded video on the stage pays 20 crystals once it has run to its end, none when
// it is closed, and the next one shows after a close.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ScriptedTaps.h"

#include "platform/services/Md5.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Used for the probes and the real runs alike; with another seed or size, a button read by a probe
// might be elsewhere or not shown at the frame of the tap.
constexpr const char* kRunFlags = "--headless --fixed-dt --seed 5 --size 480x270";
// A stage point for touches that aim at no button: it opens the how-to-play screen and, held for
// some frames, shoots.
constexpr const char* kField = "700 200";
constexpr bool kDebugKeys = FLETCHWYN_DEBUG_KEYS != 0;

fs::path scratch() {
    return e2e::scratchFolder("services");
}

::testing::AssertionResult run(const fs::path& data, const fs::path& script, int frames,
                               const std::string& dumps) {
    return e2e::RunScript(kRunFlags, data, script, frames, dumps);
}

// A fresh folder `name` in the scratch folder with a data folder past the first target hit
// (empty when that failed), and a script that opens the how-to-play screen and leaves it.
fs::path pastTheTutorial(const std::string& name, std::unique_ptr<e2e::ScriptedTaps>& taps) {
    // `taps` is filled only once the data folder is ready, so after an empty result it may still
    // be null; callers check the path before they use it.
    const fs::path dir = scratch() / name;
    fs::remove_all(dir);
    if (!e2e::startPastTheFirstHit(dir / "data").empty()) {
        return {};
    }
    // The data folder is passed as the start data, so probes work on copies and the real run still
    // finds it untouched.
    taps = std::make_unique<e2e::ScriptedTaps>(dir, kRunFlags, dir / "data");
    taps->Tap(200, kField);
    if (!taps->TapButton(400, "tutorial.play")) {
        return {};
    }
    return dir;
}

// Has to name the same kind as scratch(), or this suite's folders would stay behind.
const bool cleanup = e2e::removeScratchFolderAtEnd("services");

// Presses three debug keys between two state dumps and compares the dumps. The expected
// differences depend on the build: fixed gains with the keys turned on, zero without.
TEST(ServicesHeadless, DebugKeysActOnlyInABuildThatTurnsThemOn) {
    std::unique_ptr<e2e::ScriptedTaps> scripted;
    const fs::path dir = pastTheTutorial("keys", scripted);
    ASSERT_FALSE(dir.empty());
    e2e::ScriptedTaps& taps = *scripted;
    const fs::path data = dir / "data";
    taps.Line("450 key G");
    taps.Line("451 key C");
    taps.Line("452 key T");
    const fs::path script = dir / "keys.txt";
    taps.Write(script);
    const fs::path before = dir / "before.json";
    const fs::path after = dir / "after.json";
    // The dumps at 449 and 460 enclose the keys at 450 to 452, and the tutorial was left at frame
    // 400, so little else can change the values.
    ASSERT_TRUE(run(data, script, 470,
                    "--dump 449:'" + before.string() + "' --dump 460:'" + after.string() + "'"));

    const nlohmann::json was = e2e::readJson(before);
    const nlohmann::json is = e2e::readJson(after);
    EXPECT_EQ(is["debugKeys"], kDebugKeys) << is.dump();
    // Key T raises the score by way of a hanging target; without one, a missing point would say
    // nothing about the key.
    ASSERT_TRUE(was["target"].is_object()) << "a target hangs for key T: " << was.dump();
    EXPECT_EQ(is["roundCoins"].get<int>() - was["roundCoins"].get<int>(), kDebugKeys ? 200000 : 0);
    EXPECT_EQ(is["crystals"].get<int>() - was["crystals"].get<int>(), kDebugKeys ? 200 : 0);
    EXPECT_EQ(is["score"].get<int>() - was["score"].get<int>(), kDebugKeys ? 1 : 0);
}

TEST(ServicesHeadless, SignedInProfileGivesTheDigestOfItsIdAsTheOnlineId) {
    const fs::path dir = scratch() / "identity";
    const fs::path data = dir / "data";
    fs::remove_all(dir);
    fs::create_directories(data);
    // Written before the program's first start on this folder, so the profile is signed in from
    // the beginning.
    std::ofstream(data / "Fletchwyn_services.json") << R"({"format": 1, "values": {
        "gamesService.playerId": {"type": "string", "value": "desk-player-7"},
        "gamesService.displayName": {"type": "string", "value": "Robin"},
        "gamesService.signedIn": {"type": "bool", "value": true}}})";
    const fs::path script = dir / "none.txt";
    // Creates an empty script, as RunScript always passes one. The braces matter: with parentheses
    // the line would declare a variable named `script`.
    std::ofstream{script};
    const fs::path state = dir / "state.json";
    ASSERT_TRUE(run(data, script, 60, "--dump 50:'" + state.string() + "'"));
    const nlohmann::json dump = e2e::readJson(state);
    EXPECT_EQ(dump["signedIn"], true) << dump.dump();
    EXPECT_EQ(dump["playerId"], platform::md5Hex("desk-player-7"));
    EXPECT_EQ(dump["playerName"], "Robin");
}

TEST(ServicesHeadless, VideoPaysWhenWatchedAndTheNextShowsAfterAClose) {
    std::unique_ptr<e2e::ScriptedTaps> scripted;
    const fs::path dir = pastTheTutorial("video", scripted);
    ASSERT_FALSE(dir.empty());
    e2e::ScriptedTaps& taps = *scripted;
    const fs::path data = dir / "data";
    taps.Line("# a shot straight up misses; the video strip waits for 100 s of running time");
    taps.Tap(470, kField, 70);
    ASSERT_TRUE(taps.TapButton(930, "scores.play"));
    taps.Line("# the next round's miss, past 100 s: its scores screen offers the video strip");
    taps.Tap(6100, kField, 70);
    taps.Line("# a video closed early; then the next one shows and is watched to its end (5 s)");
    ASSERT_TRUE(taps.TapButton(6600, "strip.video"));
    taps.Tap(6650, "908 52");
    ASSERT_TRUE(taps.TapButton(6700, "strip.video"));
    const fs::path script = dir / "video.txt";
    taps.Write(script);
    const fs::path showing = dir / "showing.json";
    const fs::path closed = dir / "closed.json";
    const fs::path again = dir / "again.json";
    const fs::path paid = dir / "paid.json";
    ASSERT_TRUE(run(data, script, 7110,
                    "--dump 6620:'" + showing.string() + "' --dump 6690:'" + closed.string() +
                        "' --dump 6720:'" + again.string() + "' --dump 7100:'" + paid.string() +
                        "'"));

    const nlohmann::json atShowing = e2e::readJson(showing);
    EXPECT_EQ(atShowing["videoShowing"], true) << atShowing.dump();
    ASSERT_FALSE(atShowing["strips"].empty());
    EXPECT_EQ(atShowing["strips"][0]["kind"], "video");
    // The video covers the scores screen: its buttons are there but take no touch.
    EXPECT_EQ(atShowing["buttons"]["scores.play"]["enabled"], false) << atShowing["buttons"];
    // The headless run's sound is silent, yet what played is counted: the two shots' bow
    // string and the taps on the buttons.
    EXPECT_GE(atShowing["sounds"]["string1"].get<int>(), 2) << atShowing["sounds"];
    EXPECT_GE(atShowing["sounds"]["buttonUp"].get<int>(), 2) << atShowing["sounds"];
    const int crystals = atShowing["crystals"].get<int>();
    const nlohmann::json atClosed = e2e::readJson(closed);
    EXPECT_EQ(atClosed["videoShowing"], false);
    EXPECT_EQ(atClosed["buttons"]["scores.play"]["enabled"], true) << atClosed["buttons"];
    EXPECT_EQ(atClosed["crystals"], crystals) << "closed early: nothing paid";
    const nlohmann::json atAgain = e2e::readJson(again);
    EXPECT_EQ(atAgain["videoShowing"], true) << "the next video was fetched after the close";
    const nlohmann::json atPaid = e2e::readJson(paid);
    EXPECT_EQ(atPaid["videoShowing"], false);
    EXPECT_EQ(atPaid["crystals"].get<int>() - crystals, 20);
    EXPECT_EQ(atPaid["strips"][0]["text"], "20 EARNED");
    EXPECT_FALSE(atPaid["buttons"].contains("strip.video")) << "the paid strip offers no more";

    const nlohmann::json save = e2e::readJson(data / "Fletchwyn_1.02.json");
    EXPECT_EQ(save["values"]["m_totalCrystals"]["value"], atPaid["crystals"]);
}

} // namespace
