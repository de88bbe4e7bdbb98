// The building screen's shop in the real program, every button tapped where the state dump
// says it is: a kind-1 seat bought, built and one sold back; the stadium upgraded from level
// 1 to 5 with exactly its prices; and a level-5 stadium built through the screen, seen in a
// screenshot.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"
#include "e2e/StoredSave.h"

#include "gameplay/SaveData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set up at namespace scope, so it takes effect before the tests run. The name has to match the
// one given to scratchFolder below, where each run keeps its files.
const bool cleanup = e2e::removeScratchFolderAtEnd("shop");

/// A player past the tutorial with those coins and the kind-1 seat at (400, 350) on level 1.
void writeSave(const fs::path& data, int coins) {
    SaveData d;
    d.m_totalCoins = coins;
    d.m_cityLvl = 1;
    // Seats lie flat as kind, x, y, so the sizes checked further down come in threes: 3 is one
    // seat, 6 two, 18 six.
    d.seatsVec = {1, 400, 350};
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    d.m_inTutorial = false;
    d.m_saveVersion = 3;
    d.m_citySaveVersion = 2;
    // ASSERT_TRUE leaves only this function, which has to return void for it; runShop goes on with
    // the test already marked as failed.
    ASSERT_TRUE(e2e::storeSave(data, d));
}

/// One run of a script on a fresh copy of the start save; `build` adds its taps.
struct ShopRun {
    fs::path dir;
    e2e::RunResult result;
    // What stopped the script from being built. When it is not empty the program was not run and
    // result holds its defaults, so tests check this first.
    std::string error;

    // Works only for frames given to runShop in dumps, which has the program write its files under
    // this same name pattern.
    nlohmann::json dump(int frame) const {
        return e2e::readJson(dir / ("dump-" + std::to_string(frame) + ".json"));
    }
};

// Builds the taps against the start folder, then plays them in a full run on a copy, so what that
// run saves does not land in start. Taps returns an error text, empty on success. Each test needs
// its own name, since that is its folder.
template <typename Taps>
ShopRun runShop(const std::string& name, int coins, int frames, const std::vector<int>& dumps,
                Taps build, const std::string& extra = "") {
    ShopRun run;
    run.dir = e2e::scratchFolder("shop") / name;
    // Dumps left by an earlier run could pass for new ones, and the copy below refuses to
    // overwrite files that exist.
    fs::remove_all(run.dir);
    const fs::path start = run.dir / "start";
    writeSave(start, coins);
    // Seed and fixed step have to match the args below, or buttons might be found where the full
    // run does not have them.
    e2e::ScriptedTaps taps(run.dir, "--headless --fixed-dt --seed 3 --size 480x270", start);
    run.error = build(taps);
    if (!run.error.empty()) {
        return run;
    }
    const fs::path script = run.dir / "script.txt";
    taps.Write(script);
    const fs::path data = run.dir / "data";
    fs::copy(start, data, fs::copy_options::recursive);
    std::string args = "--headless --fixed-dt --seed 3 --frames " + std::to_string(frames) +
                       " --data-dir '" + data.string() + "' --input '" + script.string() + "'" +
                       extra;
    for (int frame : dumps) {
        args += " --dump " + std::to_string(frame) + ":'" +
                (run.dir / ("dump-" + std::to_string(frame) + ".json")).string() + "'";
    }
    run.result = e2e::runProgram(args, "/dev/null", run.dir / "stderr.txt");
    return run;
}

/// Taps the buttons in turn, ten frames apart from `frame` on; the first error, if any.
std::string tapAll(e2e::ScriptedTaps& taps, int frame, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name == "building.build") {
            taps.Forget(name); // it stands above wherever the new seat was put
        }
        if (const auto tapped = taps.TapButton(frame, name); !tapped) {
            return tapped.message();
        }
        // Three names from frame 150 fall on 150, 160 and 170, so a dump a few frames later sees
        // the last tap's effect.
        frame += 10;
    }
    return "";
}

TEST(BuildingShopHeadless, BuyBuildAndSellAKindOneSeatAtThePricesShown) {
    // Frame 149 comes before the first tap, 192 after the build at 170, and 222 after the sale at
    // 210, for which the tap at 200 picks the original seat.
    const ShopRun run = runShop("sell", 10000, 230, {149, 192, 222}, [](e2e::ScriptedTaps& taps) {
        std::string error = tapAll(taps, 150, {"hud.building", "building.buy1", "building.build"});
        taps.Tap(200, "425 375"); // the first seat
        return error.empty() ? tapAll(taps, 210, {"building.sell"}) : error;
    });
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    EXPECT_EQ(run.dump(149)["coins"], 10000);
    const nlohmann::json built = run.dump(192);
    // 10000 less 2828 for a second kind-1 seat. The price follows the seats owned: 2828 with one,
    // 3464 with two, and 2828 again after the sale.
    EXPECT_EQ(built["coins"], 7172);
    ASSERT_EQ(built["stadium"]["seats"].size(), 6u) << built["stadium"];
    EXPECT_EQ(built["building"]["prices"],
              nlohmann::json::array({3464, 7000, 20000, 39000, 96000}));
    EXPECT_EQ(built["building"]["buyEnabled"],
              nlohmann::json::array({true, true, false, false, false}))
        << "kind 2, affordable and with room, waits hidden for level 2";
    EXPECT_EQ(built["building"]["upgradePrice"], 14000);
    // 7172 coins do not cover 14000.
    EXPECT_EQ(built["building"]["upgradeEnabled"], false);

    const nlohmann::json sold = run.dump(222);
    EXPECT_EQ(sold["coins"], 10000) << "refund 2828";
    EXPECT_EQ(sold["stadium"]["seats"].size(), 3u);
    // Index 1 is the x of the seat that is left; the original stood at 400.
    EXPECT_NE(sold["stadium"]["seats"][1], 400) << "the first seat went";
    EXPECT_EQ(sold["building"]["prices"][0], 2828);
    EXPECT_EQ(sold["building"]["mode"], 1);
}

TEST(BuildingShopHeadless, ExactlyTheFourUpgradePricesReachLevelFive) {
    const std::vector<int> dumps = {173, 183, 193, 203};
    const ShopRun run = runShop("upgrade", 148500, 210, dumps, [](e2e::ScriptedTaps& taps) {
        return tapAll(taps, 160,
                      {"hud.building", "building.upgrade", "building.upgrade", "building.upgrade",
                       "building.upgrade"});
    });
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

    // 148500 less 14000, 30000, 42000 and 62500 in turn, with nothing left over.
    const int coinsAfter[] = {134500, 104500, 62500, 0};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const nlohmann::json state = run.dump(dumps[i]);
        const int level = static_cast<int>(i) + 2;
        EXPECT_EQ(state["stadium"]["level"], level);
        EXPECT_EQ(state["coins"], coinsAfter[i]);
        // This upgrade's stadium packet, then its save packet, each the newest of its kind.
        const nlohmann::json& packets = state["queuedPackets"];
        ASSERT_EQ(packets.size(), 2u) << packets;
        EXPECT_EQ(packets[0]["type"], 23);
        const std::string stadium = packets[0]["body"];
        char head[16];
        // Eight hex digits of version and two of level: level 2 gives 0000000302, as the saved
        // stadium version 2 has gone up once. Ten characters and the closing zero fit in 16 bytes.
        std::snprintf(head, sizeof head, "%08x%02x", 2 + level - 1, level);
        EXPECT_EQ(stadium.substr(0, 10), head) << "version, level";
        EXPECT_EQ(packets[1]["type"], 11);
        std::snprintf(head, sizeof head, "%08x", 3 + level - 1);
        EXPECT_EQ(packets[1]["body"].get<std::string>().substr(0, 8), head);
    }
    const nlohmann::json top = run.dump(203);
    EXPECT_EQ(top["stadium"]["grid"]["columns"], 15);
    EXPECT_EQ(top["stadium"]["grid"]["rows"], 6);
    EXPECT_EQ(top["building"]["cells"], 90);
    EXPECT_TRUE(top["building"]["buttons"]["upgrade"].is_null());
    EXPECT_TRUE(top["building"]["upgradePrice"].is_null());
    EXPECT_EQ(top["building"]["buyShown"], nlohmann::json::array({true, true, true, true, true}));
}

TEST(BuildingShopHeadless, ALevelFiveStadiumBuiltThroughTheScreen) {
    // The four upgrades and one seat of every kind.
    const int coins = 148500 + 2828 + 7000 + 20000 + 39000 + 96000;
    const ShopRun run = runShop(
        "build", coins, 300, {295},
        [](e2e::ScriptedTaps& taps) {
            std::vector<std::string> names = {"hud.building", "building.upgrade",
                                              "building.upgrade", "building.upgrade",
                                              "building.upgrade"};
            for (int kind = 1; kind <= 5; ++kind) {
                names.push_back("building.buy" + std::to_string(kind));
                names.push_back("building.build");
            }
            return tapAll(taps, 150, names);
        },
        " --screenshot 295:'" + (e2e::scratchFolder("shop") / "build" / "built.png").string() +
            "'");
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json state = run.dump(295);
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(state["stadium"]["level"], 5);
    const std::vector<int> seats = state["stadium"]["seats"];
    ASSERT_EQ(seats.size(), 18u);
    for (int kind = 1; kind <= 5; ++kind) {
        EXPECT_EQ(seats[static_cast<std::size_t>(3 * kind)], kind) << "built in order";
    }
    const e2e::Screenshot shot(run.dir / "built.png");
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_EQ(shot.width(), 960);
    EXPECT_EQ(shot.height(), 540);
    // Every seat drawn where it was built, on the level-5 stadium's stone wall under the sky.
    struct Probe {
        const char* what;
        int x;
        int y;
        std::uint32_t colour;
    };
    for (const Probe& p : {Probe{"sky over the roof", 560, 60, 0xBFE6FF},
                           Probe{"the wall's stone", 700, 200, 0xAEACA8},
                           Probe{"kind 1 at (350, 350)", 375, 380, 0xC8925D},
                           Probe{"kind 1 at (400, 350)", 425, 380, 0xC8925D},
                           Probe{"kind 2's bench", 440, 175, 0xC98B4E},
                           Probe{"kind 3's armchair", 900, 280, 0xB23A48},
                           Probe{"kind 3's colour element", 870, 335, 0x43A047},
                           Probe{"kind 4's gold lodge", 350, 230, 0xFFB914},
                           Probe{"kind 5's throne", 575, 200, 0xB23A48},
                           Probe{"kind 5's roof", 575, 115, 0xE0B24A}}) {
        EXPECT_TRUE(e2e::colourNear(shot.rgb(p.x, p.y), p.colour, 30))
            << p.what << ": " << std::hex << shot.rgb(p.x, p.y);
    }
}

} // namespace
