// Runs the real program headless from a scores screen's lottery strip through two draws, the
// first paid with crystals and the second with coins, and looks at the machine at rest with its
// price and at the new character on the gold band with its name.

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

TEST(LotteryHeadless, DrawsWithCrystalsThenCoinsAndShowsTheNewCharacter) {
    const fs::path dir = e2e::scratchFolder("lottery");
    const fs::path data = dir / "data";
    fs::remove_all(data);
    ASSERT_EQ(e2e::startPastTheFirstHit(data), "");
    // One draw's worth of crystals, and coins for more, in the save.
    ASSERT_EQ(e2e::setSavedValue(data, "m_totalCrystals", 100), "");
    ASSERT_EQ(e2e::setSavedValue(data, "m_totalCoins", 200000), "");
    const fs::path saveFile = data / "Fletchwyn_1.02.json";

    constexpr const char* kRunFlags = "--headless --fixed-dt --seed 1 --size 480x270";
    e2e::ScriptedTaps taps(dir, kRunFlags, data);
    taps.Line("# the how-to-play screen once; one shot straight up ends the round");
    taps.Tap(200, "700 200");
    ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
    taps.Tap(470, "700 200", 70);
    ASSERT_TRUE(taps.TapButton(730, "strip.lottery"));
    ASSERT_TRUE(taps.TapButton(780, "lottery.draw"));
    // The draw button has moved beside Play: a fresh layout reads it there.
    e2e::ScriptedTaps second(dir / "second", kRunFlags, data);
    fs::create_directories(dir / "second");
    second.Line(taps.Text());
    ASSERT_TRUE(second.TapButton(1170, "lottery.draw"));
    const fs::path script = dir / "lottery.txt";
    second.Write(script);

    const fs::path idle = dir / "idle.png";
    const fs::path won = dir / "won.png";
    const fs::path first = dir / "first.json";
    const fs::path last = dir / "last.json";
    ASSERT_TRUE(e2e::RunScript(kRunFlags, data, script, 1360,
                               "--screenshot 770:'" + idle.string() + "' --screenshot 1150:'" +
                                   won.string() + "' --dump 1150:'" + first.string() +
                                   "' --dump 1350:'" + last.string() + "'"));

    const nlohmann::json a = e2e::readJson(first);
    ASSERT_TRUE(a["lottery"].is_object()) << a;
    EXPECT_EQ(a["crystals"], 0);
    EXPECT_EQ(a["coins"], 200000);
    EXPECT_EQ(a["lottery"]["state"], "result");
    EXPECT_EQ(a["lottery"]["mode"], "coins");
    EXPECT_EQ(a["lottery"]["price"], 20000);
    EXPECT_EQ(a["lottery"]["drawn"]["pet"], false) << "this seed draws a character";
    EXPECT_EQ(a["lottery"]["drawn"]["new"], true);
    const int character = a["lottery"]["drawn"]["id"].get<int>();
    EXPECT_EQ(character, 15);
    EXPECT_EQ(a["lottery"]["drawn"]["name"], "DOH") << "character 15's English name";

    const nlohmann::json b = e2e::readJson(last);
    ASSERT_TRUE(b["lottery"].is_object()) << b;
    EXPECT_EQ(b["coins"], 180000);
    EXPECT_EQ(b["lotteryLevel"], 2);
    EXPECT_EQ(b["lottery"]["price"], 28284);
    EXPECT_EQ(b["lottery"]["state"], "result");
    // Both draws reached the save.
    const nlohmann::json stored = e2e::readJson(saveFile);
    EXPECT_EQ(stored["values"]["m_totalCoins"]["value"], 180000);
    EXPECT_EQ(stored["values"]["m_totalCrystals"]["value"], 0);
    EXPECT_NE(stored["values"]["openedChars"].dump().find(std::to_string(character)),
              std::string::npos)
        << stored["values"]["openedChars"];

    // The window is half the stage: probes in stage units, halved.
    const e2e::Screenshot rest(idle);
    ASSERT_TRUE(rest.ok()) << rest.error();
    const auto atRest = [&rest](int x, int y) { return rest.rgb(x / 2, y / 2); };
    // The machine's red body, the orange draw button and the crystal left of "100".
    EXPECT_TRUE(e2e::colourNear(atRest(400, 400), 0xD42A2A, 70)) << std::hex << atRest(400, 400);
    EXPECT_TRUE(e2e::colourNear(atRest(400, 492), 0xF39A2B, 70)) << std::hex << atRest(400, 492);
    EXPECT_TRUE(e2e::colourNear(atRest(460, 470), 0x3FA9F5, 90)) << std::hex << atRest(460, 470);

    const e2e::Screenshot shot(won);
    ASSERT_TRUE(shot.ok()) << shot.error();
    const auto at = [&shot](int x, int y) { return shot.rgb(x / 2, y / 2); };
    // Once the confetti has fallen: the gold band across the top (kept as far from the stage's
    // left side as the crystal counter stands from its right one) and the name's dark plate
    // under the item.
    EXPECT_TRUE(e2e::colourNear(at(240, 100), 0xFFCC00, 45)) << std::hex << at(240, 100);
    EXPECT_FALSE(e2e::colourNear(at(40, 100), 0xFFCC00, 45)) << std::hex << at(40, 100);
    EXPECT_TRUE(e2e::colourNear(at(340, 390), 0x3A1F6B, 45)) << std::hex << at(340, 390);
    // The name in white on the plate's middle.
    int white = 0;
    for (int y = 370; y < 410; y += 2) {
        for (int x = 420; x < 540; x += 2) {
            white += e2e::colourNear(at(x, y), 0xFFFFFF, 40);
        }
    }
    EXPECT_GT(white, 60) << "no name on the plate";
}

} // namespace
