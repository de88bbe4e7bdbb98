// Real battles: the game server with its store and two copies of the game, paced in real
// time, signed in through their settings and searching through the online menu. Two games
// find each other and one quits mid-battle; one game plays a whole battle against the
// server's practice bot.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ServerProcess.h"

#include "PlayerStore.h"

#include "platform/services/Md5.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <future>

namespace {

namespace fs = std::filesystem;

const bool cleanup = e2e::removeScratchFolderAtEnd("battleserver");

fs::path scratch() {
    return e2e::scratchFolder("battleserver");
}

/// A data folder signed in as `player` with the display name `name`, past the tutorial, with
/// 200 coins.
fs::path SignedInData(const std::string& folder, const std::string& player,
                      const std::string& name) {
    const fs::path data = scratch() / folder;
    EXPECT_EQ(e2e::startSignedInPlayer(data, player, name, 200, 0), "");
    return data;
}

/// The online menu (the HUD's bottom-left button) at frame 360, its Play (bottom right) at 420,
/// then `shots`: a touch held for `hold` frames from each frame given.
std::string Input(const std::vector<int>& shots, int hold) {
    std::string input = "360 down 60 470\n361 up 60 470\n420 down 903 483\n421 up 903 483\n";
    for (const int frame : shots) {
        input += std::to_string(frame) + " down 700 200\n" + std::to_string(frame + hold) +
                 " up 700 200\n";
    }
    return input;
}

struct Game {
    fs::path data;
    e2e::RunResult run;
    std::vector<nlohmann::json> dumps;
};

/// Runs the game in real time (no fixed frame time) on `data` against `server` for `frames`,
/// with `input`, dumping its state at `dumpAt`.
Game Play(const fs::path& data, const std::string& server, const std::string& input, int frames,
          const std::vector<int>& dumpAt) {
    Game game;
    game.data = data;
    const std::string name = data.filename().string();
    const fs::path inputFile = data.parent_path() / (name + "-input.txt");
    std::ofstream(inputFile) << input;
    std::string dumps;
    for (const int frame : dumpAt) {
        dumps += " --dump " + std::to_string(frame) + ":'" +
                 (data.parent_path() / (name + "-" + std::to_string(frame) + ".json")).string() +
                 "'";
    }
    game.run = e2e::runProgram(
        "--headless --seed 3 --size 240x135 --frames " + std::to_string(frames) + " --data-dir '" +
            data.string() + "' --server " + server + " --input '" + inputFile.string() + "'" +
            dumps,
        data.parent_path() / (name + "-out.txt"), data.parent_path() / (name + "-err.txt"));
    for (const int frame : dumpAt) {
        game.dumps.push_back(
            e2e::readJson(data.parent_path() / (name + "-" + std::to_string(frame) + ".json")));
    }
    return game;
}

/// The stored record of a games-service player.
std::optional<PlayerRecord> Stored(const fs::path& store, const std::string& player) {
    PlayerStore players;
    std::string error;
    EXPECT_TRUE(players.Open(store.string(), error)) << error;
    return players.Load(platform::md5Hex(player));
}

TEST(BattleServerRun, TwoGamesFindEachOtherAndTheOneWhoStaysWinsWhenTheOtherQuits) {
    const fs::path store = scratch() / "pair.sqlite";
    fs::remove(store);
    const fs::path robinData = SignedInData("robin", "battle-run-robin", "Robin");
    const fs::path wrenData = SignedInData("wren", "battle-run-wren", "Wren");
    std::optional<e2e::ServerProcess> server(
        std::in_place, std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", store.string(),
                                                "--seed", "11"});
    ASSERT_FALSE(server->Address().empty());
    // Both search at about 7 s; neither shoots. Robin quits at 20 s, Wren plays on to 30 s.
    auto robin = std::async(std::launch::async, [&] {
        return Play(robinData, server->Address(), Input({}, 0), 1200, {1000});
    });
    auto wren = std::async(std::launch::async, [&] {
        return Play(wrenData, server->Address(), Input({}, 0), 1800, {1000, 1790});
    });
    const Game quitter = robin.get();
    const Game stayer = wren.get();
    ASSERT_EQ(quitter.run.exitCode, 0) << quitter.run.err;
    ASSERT_EQ(stayer.run.exitCode, 0) << stayer.run.err;
    EXPECT_EQ(server->Stop(), 0);
    server.reset();

    const nlohmann::json& robinDuring = quitter.dumps[0];
    const nlohmann::json& wrenDuring = stayer.dumps[0];
    ASSERT_TRUE(robinDuring["online"].is_object()) << robinDuring.dump();
    ASSERT_TRUE(wrenDuring["online"].is_object()) << wrenDuring.dump();
    EXPECT_EQ(robinDuring["mode"], "online") << robinDuring.dump();
    EXPECT_EQ(robinDuring["online"]["opponent"]["name"], "Wren") << robinDuring.dump();
    EXPECT_EQ(wrenDuring["online"]["opponent"]["name"], "Robin") << wrenDuring.dump();
    EXPECT_EQ(robinDuring["online"]["battleIds"], wrenDuring["online"]["battleIds"]);

    const nlohmann::json& wrenAfter = stayer.dumps[1];
    EXPECT_EQ(wrenAfter["online"]["lastResult"], "win") << wrenAfter.dump();
    EXPECT_EQ(wrenAfter["online"]["rank"], 10);
    EXPECT_EQ(wrenAfter["onlineGames"], 1);
    EXPECT_EQ(wrenAfter["coins"], 300);

    const auto robinRow = Stored(store, "battle-run-robin");
    const auto wrenRow = Stored(store, "battle-run-wren");
    ASSERT_TRUE(robinRow && wrenRow);
    EXPECT_EQ(robinRow->rank, -10);
    EXPECT_EQ(wrenRow->rank, 10);
    EXPECT_EQ(robinRow->onlineGames, 1);
}

TEST(BattleServerRun, AGameWhoseShotsFallShortLosesToTheBot) {
    const fs::path store = scratch() / "bot.sqlite";
    fs::remove(store);
    const fs::path data = SignedInData("finch", "battle-run-finch", "Finch");
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", store.string(), "--seed", "4",
                               "--bot-after", "0", "--bot-hits", "h"});
    ASSERT_FALSE(server.Address().empty());
    // Quick taps: each arrow leaves the bow almost level and falls short of the target.
    std::vector<int> taps;
    for (int frame = 600; frame < 1500; frame += 60) {
        taps.push_back(frame);
    }
    const Game game = Play(data, server.Address(), Input(taps, 2), 1600, {1590});
    ASSERT_EQ(game.run.exitCode, 0) << game.run.err;
    EXPECT_EQ(server.Stop(), 0);
    const nlohmann::json& after = game.dumps[0];
    EXPECT_EQ(after["online"]["lastResult"], "loose") << after.dump();
    EXPECT_EQ(after["online"]["rank"], -10);
    EXPECT_EQ(after["coins"], 220);
    EXPECT_GE(after["net"]["sent"]["PLAYER_SHOOT"], 1);
    const auto row = Stored(store, "battle-run-finch");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rank, -10);
}

} // namespace
