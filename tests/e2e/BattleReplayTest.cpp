// Online battles of the real program against the server's replay mode, whose scripts are made
// with the codec's own encoders: a battle of two targets plays to the result strip on the
// scores screen with its credits in the wallet and the save; a server that closes mid-battle,
// or falls silent, ends the battle as failed.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ServerProcess.h"

#include "network/codec/PacketWriter.h"
#include "network/codec/ServerPackets.h"

#include "platform/services/Md5.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const PLAYER = "battle-e2e-player";
const bool cleanup = e2e::removeScratchFolderAtEnd("battle");

fs::path scratch() {
    return e2e::scratchFolder("battle");
}

// One script line: the packet's bytes in hex.
std::string Hex(const PacketWriter& packet) {
    std::ostringstream line;
    for (const std::uint8_t byte : packet.bytes()) {
        char text[4];
        std::snprintf(text, sizeof text, "%02X ", byte);
        line << text;
    }
    return line.str() + "\n";
}

BattleRoomReply Room() {
    BattleRoomReply room;
    room.battleId1 = 11;
    room.battleId2 = 12;
    room.id = platform::md5Hex("battle-e2e-rival");
    room.name = "Rival";
    room.skin = 7;
    room.petSkin = 4;
    room.rank = 55;
    room.look = {2, 3, 4, 1, 0x30C0F0, 0x204060, 0xF0E020, 0x802020};
    return room;
}

PlayerShootRelay Shot(float angle) {
    return {platform::md5Hex("battle-e2e-rival"), 0, angle};
}

BattleResultReply Result() {
    BattleResultReply result;
    result.battleId1 = 11;
    result.battleId2 = 12;
    result.first = {platform::md5Hex("battle-e2e-rival"), 5, -3, -12};
    result.second = {platform::md5Hex(PLAYER), 55, 3, 12};
    return result;
}

// The script's start: the LOGIN reply, the room for the search, the first target.
std::string Opening() {
    return "on LOGIN\n" + Hex(LoginReply{}.encode()) + "on SEARCH_BATLLE\n" + Hex(Room().encode()) +
           "on BATTLE_LOADING_COMPLETE\n" + Hex(ShowTargetReply{520, 260, 0.4f, 70}.encode());
}

// A data folder signed in as PLAYER, past the tutorial, with 200 coins and 10 crystals.
fs::path SignedInData(const std::string& name) {
    const fs::path data = scratch() / name;
    EXPECT_EQ(e2e::startSignedInPlayer(data, PLAYER, "Robin", 200, 10), "");
    return data;
}

// The online menu (the HUD's bottom-left button) at 6 s, its Play (bottom right) at 7 s, then
// the shots:
// each a touch held for 40 frames, from the frames given.
std::string Input(const std::vector<int>& shots) {
    std::string input = "360 down 60 470\n361 up 60 470\n420 down 903 483\n421 up 903 483\n";
    for (const int frame : shots) {
        input += std::to_string(frame) + " down 700 200\n" + std::to_string(frame + 40) +
                 " up 700 200\n";
    }
    return input;
}

struct Battle {
    fs::path data;
    e2e::RunResult run;
    std::vector<nlohmann::json> dumps;
};

// Plays `script` on the replay server with the game's `input`, dumping the state at `dumpAt`.
Battle Play(const std::string& name, const std::string& script, const std::string& input,
            int frames, const std::vector<int>& dumpAt) {
    Battle battle;
    battle.data = SignedInData(name);
    const fs::path scriptFile = battle.data.parent_path() / (name + "-replay.txt");
    std::ofstream(scriptFile) << script;
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--replay", scriptFile.string()});
    EXPECT_FALSE(server.Address().empty());
    const fs::path inputFile = battle.data.parent_path() / (name + "-input.txt");
    std::ofstream(inputFile) << input;
    std::string dumps;
    for (const int frame : dumpAt) {
        dumps +=
            " --dump " + std::to_string(frame) + ":'" +
            (battle.data.parent_path() / (name + "-" + std::to_string(frame) + ".json")).string() +
            "'";
    }
    battle.run = e2e::runProgram("--headless --fixed-dt --seed 3 --size 240x135 --frames " +
                                     std::to_string(frames) + " --data-dir '" +
                                     battle.data.string() + "' --server " + server.Address() +
                                     " --input '" + inputFile.string() + "'" + dumps,
                                 battle.data.parent_path() / (name + "-out.txt"),
                                 battle.data.parent_path() / (name + "-err.txt"));
    for (const int frame : dumpAt) {
        battle.dumps.push_back(e2e::readJson(battle.data.parent_path() /
                                             (name + "-" + std::to_string(frame) + ".json")));
    }
    return battle;
}

TEST(BattleReplay, ABattleOfTwoTargetsPlaysToItsResultStripAndCredits) {
    const std::string script =
        Opening() + "on PLAYER_SHOOT\n" + Hex(Shot(-35).encode()) + "on ARROW_END_FLIGHT\n" +
        Hex(ShowTargetReply{600, 230, -1, -1}.encode()) + "on PLAYER_SHOOT\n" +
        Hex(Shot(-50).encode()) + "on ARROW_END_FLIGHT\n" + Hex(Result().encode());
    const Battle battle = Play("full", script, Input({900, 1500}), 2100, {880, 2099});
    ASSERT_EQ(battle.run.exitCode, 0) << battle.run.err;

    const nlohmann::json& during = battle.dumps[0];
    ASSERT_TRUE(during.is_object()) << battle.run.err;
    EXPECT_EQ(during["mode"], "online") << during.dump();
    EXPECT_EQ(during["online"]["netPlayers"], 1);
    EXPECT_EQ(during["online"]["netPets"], 1);
    EXPECT_EQ(during["online"]["opponent"]["name"], "Rival");
    EXPECT_EQ(during["online"]["opponent"]["skin"], 7);
    EXPECT_EQ(during["online"]["opponent"]["pet"], 4);
    EXPECT_EQ(during["online"]["opponent"]["rank"], 55);
    EXPECT_EQ(during["online"]["battleIds"], (std::vector<int>{11, 12}));
    EXPECT_EQ(during["battleResult"], nullptr);
    EXPECT_EQ(during["targets"], 1);

    const nlohmann::json& after = battle.dumps[1];
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["net"]["sent"]["ARROW_END_FLIGHT"], 2) << after.dump();
    EXPECT_EQ(after["net"]["sent"]["PLAYER_SHOOT"], 2);
    EXPECT_EQ(after["net"]["received"]["BATTLE_RESULT"], 1);
    EXPECT_EQ(after["online"]["lastResult"], "win");
    EXPECT_EQ(after["online"]["rank"], 12);
    EXPECT_EQ(after["onlineGames"], 1);
    ASSERT_TRUE(after["battleResult"].is_object()) << after.dump();
    EXPECT_EQ(after["battleResult"]["mode"], "win");
    EXPECT_EQ(after["battleResult"]["coinsShown"], 55);
    EXPECT_EQ(after["battleResult"]["crystalsShown"], 3);
    EXPECT_EQ(after["strips"][0]["kind"], "battleResult");
    EXPECT_EQ(after["coins"], 255);
    EXPECT_EQ(after["crystals"], 13);
    const nlohmann::json save = e2e::readJson(battle.data / "Fletchwyn_1.02.json");
    EXPECT_EQ(save["values"]["m_totalCoins"]["value"], 255);
    EXPECT_EQ(save["values"]["m_totalCrystals"]["value"], 13);
}

TEST(BattleReplay, AServerThatClosesMidBattleEndsItAsFailed) {
    const Battle battle = Play("closed", Opening() + "close\n", Input({}), 900, {899});
    ASSERT_EQ(battle.run.exitCode, 0) << battle.run.err;
    const nlohmann::json& state = battle.dumps[0];
    ASSERT_TRUE(state["battleResult"].is_object()) << state.dump();
    EXPECT_EQ(state["battleResult"]["mode"], "fail");
    EXPECT_EQ(state["online"]["lastResult"], "fail");
    EXPECT_EQ(state["coins"], 200);
    EXPECT_EQ(state["onlineGames"], 0);
}

TEST(BattleReplay, AServerThatFallsSilentEndsTheBattleAfterAMinute) {
    const std::string script =
        "on LOGIN\n" + Hex(LoginReply{}.encode()) + "on SEARCH_BATLLE\n" + Hex(Room().encode());
    const Battle battle = Play("silent", script, Input({}), 4400, {3900, 4399});
    ASSERT_EQ(battle.run.exitCode, 0) << battle.run.err;
    EXPECT_EQ(battle.dumps[0]["mode"], "online") << battle.dumps[0].dump();
    EXPECT_EQ(battle.dumps[0]["battleResult"], nullptr) << "less than 60 s of silence";
    const nlohmann::json& state = battle.dumps[1];
    ASSERT_TRUE(state["battleResult"].is_object()) << state.dump();
    EXPECT_EQ(state["battleResult"]["mode"], "fail");
    EXPECT_EQ(state["online"]["battleIds"], (std::vector<int>{-1, -1}));
}

} // namespace
