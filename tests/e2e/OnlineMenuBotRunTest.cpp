// The whole road of one online battle through the online menu, in real time against the game
// server's practice bot: the HUD's online button, Play, the battle, its result, Play on the
// scores screen, the online menu again, and Back to a local round in the stadium's own look.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ServerProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const bool cleanup = e2e::removeScratchFolderAtEnd("menubot");

fs::path scratch() {
    return e2e::scratchFolder("menubot");
}

fs::path SignedInData(const std::string& folder, const std::string& player) {
    const fs::path data = scratch() / folder;
    EXPECT_EQ(e2e::startSignedInPlayer(data, player, "Lark", 200, 0), "");
    return data;
}

std::string Tap(int frame, const std::string& point) {
    return std::to_string(frame) + " down " + point + "\n" + std::to_string(frame + 1) + " up " +
           point + "\n";
}

std::string PointOf(const nlohmann::json& dump, const std::string& button) {
    const nlohmann::json& b = dump["buttons"][button];
    return std::to_string(b["x"].get<int>()) + " " + std::to_string(b["y"].get<int>());
}

TEST(OnlineMenuBotRun, ABattleThroughTheMenuAndBackLeavesALocalRoundInTheStadium) {
    const fs::path data = SignedInData("lark", "menu-bot-lark");
    const fs::path store = scratch() / "bot.sqlite";
    fs::remove(store);
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", store.string(), "--seed", "4",
                               "--bot-after", "0", "--bot-hits", "h"});
    ASSERT_FALSE(server.Address().empty());
    // The HUD's online button at 6 s, the menu's Play at 7 s, quick taps that fall short until
    // the bot has won, then the scores screen's Play (where its dump says it is) and the menu's
    // Back.
    std::string input = Tap(360, "60 470") + Tap(420, "903 483");
    for (int frame = 600; frame < 1500; frame += 60) {
        input += Tap(frame, "700 200");
    }
    const fs::path inputFile = scratch() / "lark-input.txt";
    const auto run = [&](int frames, const std::vector<int>& dumpAt) {
        std::ofstream(inputFile) << input;
        std::string dumps;
        for (const int frame : dumpAt) {
            dumps += " --dump " + std::to_string(frame) + ":'" +
                     (scratch() / ("lark-" + std::to_string(frame) + ".json")).string() + "'";
        }
        return e2e::runProgram("--headless --seed 3 --size 240x135 --frames " +
                                   std::to_string(frames) + " --data-dir '" + data.string() +
                                   "' --server " + server.Address() + " --input '" +
                                   inputFile.string() + "'" + dumps,
                               scratch() / "lark-out.txt", scratch() / "lark-err.txt");
    };
    const auto dumpAt = [](int frame) {
        return e2e::readJson(scratch() / ("lark-" + std::to_string(frame) + ".json"));
    };
    // The scores screen's Play after a battle stands here; the dump before the tap says so.
    const std::string scoresPlay = "535 485";
    input += Tap(1600, scoresPlay) + Tap(1700, "45 45");
    const e2e::RunResult result = run(1800, {450, 1590, 1680, 1790});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(server.Stop(), 0);

    // The bot takes the search at once: the room has closed the menu and the battle runs.
    const nlohmann::json battle = dumpAt(450);
    EXPECT_EQ(battle["mode"], "online") << battle.dump();
    EXPECT_TRUE(battle["multiplayer"].is_null());
    EXPECT_EQ(battle["stadium"]["look"], "arena");
    const nlohmann::json scores = dumpAt(1590);
    EXPECT_EQ(scores["online"]["lastResult"], "loose") << scores.dump();
    ASSERT_TRUE(scores["buttons"].contains("scores.play")) << scores["buttons"].dump();
    EXPECT_EQ(PointOf(scores, "scores.play"), scoresPlay);

    const nlohmann::json menu = dumpAt(1680);
    ASSERT_TRUE(menu["multiplayer"].is_object()) << menu.dump();
    EXPECT_EQ(menu["multiplayer"]["search"], "idle");
    EXPECT_EQ(menu["online"]["inOnlineGame"], true);
    const nlohmann::json after = dumpAt(1790);
    EXPECT_TRUE(after["multiplayer"].is_null()) << after.dump();
    EXPECT_EQ(after["mode"], "local");
    EXPECT_EQ(after["screens"], nlohmann::json::array({1}));
    EXPECT_EQ(after["online"]["inOnlineGame"], false);
    EXPECT_TRUE(after["online"]["opponent"].is_null());
    EXPECT_EQ(after["online"]["netPlayers"], 0);
    EXPECT_EQ(after["stadium"]["look"], "level");
    EXPECT_EQ(after["stadium"]["banners"], 0);
    EXPECT_TRUE(after["banners"].empty()) << after["banners"].dump();
    EXPECT_EQ(after["shootingAllowed"], true);
}

} // namespace
