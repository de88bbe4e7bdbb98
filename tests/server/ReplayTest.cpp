// The server's replay mode: a script's blocks answer the client's packets in file order,
// fragmented when asked, with sleeps and a close.

#include "game/ScaffoldTestSupport.h"

#include "GameServer.h"
#include "ReplayCore.h"
#include "ReplayScript.h"

#include "network/Net.h"
#include "network/NetStats.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Writes each byte as two hex digits and a space, so 0x00 0x1E gives "00 1E ". The buffer's fourth
// char holds the terminator.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", byte);
        text += pair;
    }
    return text;
}

TEST(ReplayScript, ParsesBlocksAndNamesTheBadLine) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(
        ReplayScript::Parse("00 1e # at once\non LOGIN\nsleep 20\n\non 30\nclose\n", script, error))
        << error;
    ASSERT_EQ(script.blocks.size(), 3u);
    // Bytes ahead of the first `on` line form a block without a trigger.
    EXPECT_FALSE(script.blocks[0].trigger);
    EXPECT_EQ(script.blocks[0].steps[0].bytes, (std::vector<std::uint8_t>{0x00, 0x1E}));
    EXPECT_EQ(script.blocks[1].trigger, PacketTypes::LOGIN);
    EXPECT_EQ(script.blocks[1].steps[0].ms, 20);
    // A trigger may be given by number as well as by name.
    EXPECT_EQ(script.blocks[2].trigger, PacketTypes::GET_ONLINE);
    EXPECT_EQ(script.blocks[2].steps[0].kind, ReplayScript::Step::Kind::Close);
    // A wrong digit, an unknown packet name, a negative sleep and two bytes run together must each
    // be refused. The newline put in front moves the bad text to the second line, which the error
    // has to name.
    for (const char* bad : {"0g\n", "on NOTHING\n", "sleep -1\n", "001E\n"}) {
        EXPECT_FALSE(ReplayScript::Parse(std::string("\n") + bad, script, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

class Replay : public ScaffoldTest {};

TEST_F(Replay, AnswersTheClientsPacketsByteByByteThenCloses) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(ReplayScript::Parse("on LOGIN\n" + hex(LoginReply{}.encode().bytes()) + "\n" +
                                        "sleep 30\n" + hex(OnlineCountReply{7}.encode().bytes()) +
                                        "\nclose\n",
                                    script, error))
        << error;
    std::int64_t now = 0;
    ReplayCore replay(std::move(script), [&now] { return now; });
    GameServer server(replay, [](const std::string&) {});
    server.SetFragment(1);
    ASSERT_TRUE(server.Listen("127.0.0.1", 0, error)) << error;
    m_gameServer = server.Address();
    // Without a games service the install logs in with its own id, with no sign-in.
    m_services.games->setSupported(false);
    Start();
    Net::StartReconnect();
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Net::Update(1.0 / 60.0);
            server.Step(0);
        }
        return done();
    };
    ASSERT_TRUE(pumpUntil([] { return Net::GetStats().LoginReplies() == 1; }));
    // The sleep holds the rest back until the clock has moved.
    for (int i = 0; i < 50; ++i) {
        Net::Update(1.0 / 60.0);
        server.Step(0);
    }
    EXPECT_EQ(Net::GetStats().Received().count(PacketTypes::GET_ONLINE), 0u);
    now = 31;
    ASSERT_TRUE(pumpUntil([] { return !Net::IsConnected(); }));
    EXPECT_EQ(Net::GetStats().Received().at(PacketTypes::GET_ONLINE), 1u);
}

} // namespace
