// The real program, signed in through its settings and pointed at a loopback peer with
// --server: its first-run save goes out ahead of its LOGIN, the LOGIN reply is counted, and
// the state dump shows the connection.

#include "e2e/ProgramRun.h"
#include "game/ScriptedPeer.h"

#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(NetLogin, ASignedInGameSendsItsSaveThenLogsIn) {
    const fs::path dir = e2e::scratchFolder("netlogin");
    fs::remove_all(dir);
    e2e::writeGamesServiceSettings(dir / "data", "e2e-player", "Robin");
    ScriptedPeer peer;
    std::atomic<bool> done{false};
    std::thread server([&] {
        bool replied = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done && std::chrono::steady_clock::now() < end) {
            if (peer.Service() && !replied && !peer.typesByConnection.empty() &&
                !peer.typesByConnection.back().empty() &&
                peer.typesByConnection.back().back() == PacketTypes::LOGIN) {
                peer.Write(LoginReply{}.encode().bytes());
                replied = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const fs::path dump = dir / "state.json";
    const e2e::RunResult result =
        e2e::runProgram("--headless --fixed-dt --seed 1 --size 240x135 --frames 600 --data-dir '" +
                            (dir / "data").string() + "' --server " + peer.Address() +
                            " --dump 599:'" + dump.string() + "'",
                        dir / "out.txt", dir / "err.txt");
    done = true;
    server.join();
    ASSERT_EQ(result.exitCode, 0) << result.err;

    ASSERT_EQ(peer.Accepted(), 1);
    EXPECT_EQ(peer.typesByConnection[0],
              (std::vector<std::int16_t>{PacketTypes::SAVE_GAME, PacketTypes::LOGIN}));
    const auto& login = std::get<LoginRequest>(peer.received.requests.at(1));
    EXPECT_EQ(login.id.size(), 32u);
    EXPECT_EQ(login.name, "Robin");

    const nlohmann::json state = nlohmann::json::parse(e2e::readText(dump), nullptr, false);
    ASSERT_TRUE(state.is_object()) << e2e::readText(dump);
    EXPECT_EQ(state["signedIn"], true);
    EXPECT_EQ(state["net"]["state"], "connected");
    EXPECT_EQ(state["net"]["loginReplies"], 1);
    EXPECT_EQ(state["net"]["sent"]["SAVE_GAME"], 1);
    EXPECT_EQ(state["net"]["sent"]["LOGIN"], 1);
    EXPECT_EQ(state["net"]["received"]["LOGIN"], 1);
    EXPECT_EQ(state["net"]["queuedBytes"], 0);
    fs::remove_all(dir);
}

} // namespace
