// The game's own connection and the game server, stepped in one test thread on an ephemeral
// loopback port: uploads queued offline are stored, and the next login brings them back.

#include "game/ScaffoldTestSupport.h"

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"

#include "network/Net.h"
#include "network/NetStats.h"
#include "network/codec/PacketTypes.h"

#include <gtest/gtest.h>

namespace {

class NetAgainstServer : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        // Without a games service the install logs in with its own id, with no sign-in.
        m_services.games->setSupported(false);
        std::string error;
        ASSERT_TRUE(m_store.Open(":memory:", error)) << error;
        ASSERT_TRUE(m_server.Listen("127.0.0.1", 0, error)) << error;
        m_gameServer = m_server.Address();
    }
    bool PumpUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            Net::Update(1.0 / 60.0);
            m_server.Step(0);
        }
        return done();
    }
    bool LoginReplies(std::size_t count) {
        return PumpUntil([count] { return Net::GetStats().LoginReplies() >= count; });
    }

    PlayerStore m_store;
    ServerCore m_core{m_store, [] { return std::int64_t{5}; }, [] { return std::int64_t{0}; },
                      [](const std::string&) {}};
    GameServer m_server{m_core, [](const std::string&) {}};
};

TEST_F(NetAgainstServer, AnOfflineSaveIsStoredAndComesBackWithTheNextLogin) {
    Start();
    Net::sendSaveGame(",1,4", ",2", 500, 12, 30, 0, 0, 3);
    Net::StartReconnect();
    ASSERT_TRUE(LoginReplies(1));
    const auto stored = m_store.Load(Scaffold_Mobile::GetPlayerId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 500);
    EXPECT_EQ(stored->saveVersion, 3u);
    EXPECT_EQ(stored->chars, ",1,4");
    EXPECT_EQ(stored->name, "BOB");

    // An older save changes neither coins nor version; GET_ONLINE counts this client.
    Net::sendSaveGame(",1", "", 100, 0, 0, 0, 0, 2);
    Net::sendGetOnline();
    ASSERT_TRUE(PumpUntil([] {
        const auto& received = Net::GetStats().Received();
        return received.count(PacketTypes::GET_ONLINE) == 1;
    }));
    EXPECT_EQ(m_store.Load(Scaffold_Mobile::GetPlayerId())->coins, 500);

    Net::CloseSocket(false);
    ASSERT_TRUE(LoginReplies(2));
    EXPECT_EQ(m_core.LoggedIn(), 1u);
}

} // namespace
