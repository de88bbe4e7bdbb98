// The game server's logins, uploads and queries, through real loopback connections.

#include "ServerTestField.h"

#include "network/codec/ServerPackets.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class GameServerTest : public ServerTestField {};

TEST_F(GameServerTest, ANewIdGetsTheFirstRunSave) {
    const LoginReply reply = Last<LoginReply>(*LoggedIn("new-player"));
    EXPECT_EQ(reply.saveVersion, 0u);
    EXPECT_EQ(reply.stadiumVersion, 0u);
    EXPECT_EQ(reply.chars, ",1");
    EXPECT_EQ(reply.pets, "");
    EXPECT_EQ(reply.bannerParts, "0,1,2,3|0,1,2,3|0,1,2,3|0");
    EXPECT_EQ(reply.look, (BannerLook{1, 0, 3, 0, 0xFFFCFB, 0xFE9042, 0xFF9483, 0xFD564D}));
    EXPECT_EQ(reply.coins, 0);
    EXPECT_EQ(reply.crystals, 0);
    EXPECT_EQ(reply.rank, 0);
    EXPECT_EQ(reply.bestScore, 0);
    EXPECT_EQ(reply.stadiumLevel, 1);
    EXPECT_TRUE(reply.seats.empty());
    const auto stored = m_store.Load(Id("new-player"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Ann");
    EXPECT_EQ(stored->lastLogin, 1000);
}

TEST_F(GameServerTest, SavesKeepTheHighestVersionJoinListsAndKeepTheBestScore) {
    {
        auto client = LoggedIn("p");
        // Coins and crystals come from the highest version, so version 2 arriving after 3 does not
        // change them and 5 does. The best score is the maximum over all three, 90, although it
        // came with the outdated version 2. The lists are joined with what is owned: ",1" with
        // "0,4" and ",7,99,x" gives "0,1,4,7", where 99 and x are dropped.
        client->Send(SaveGameRequest{3, "0,4", ",2", 300, 3, 50}.encode());
        client->Send(SaveGameRequest{2, ",7,99,x", "", 200, 2, 90}.encode());
        client->Send(SaveGameRequest{5, "", ",5", 500, 5, 10}.encode());
        // Each group between the bars is joined with its own counterpart; the empty third group
        // leaves that one as it was.
        client->Send(SaveBannerPartsRequest{",9|,8||,6"}.encode());
        // The first colour carries a set top byte, which must be gone when it is read back:
        // 0xFF123456 becomes 0x123456.
        client->Send(ChangeBanerRequest{{7, 8, 9, 2, 0xFF123456, 1, 2, 3}}.encode());
        m_server.Step(1);
        m_server.Step(1);
    }
    // Leaving the block closed the client. Waiting until the server has noticed keeps the old
    // connection from overlapping with the next login under the same id.
    Until([this] { return m_server.Connections() == 0; }, {});
    const LoginReply reply = Last<LoginReply>(*LoggedIn("p"));
    EXPECT_EQ(reply.saveVersion, 5u);
    EXPECT_EQ(reply.coins, 500);
    EXPECT_EQ(reply.crystals, 5);
    EXPECT_EQ(reply.bestScore, 90);
    EXPECT_EQ(reply.chars, "0,1,4,7");
    EXPECT_EQ(reply.pets, ",2,5");
    EXPECT_EQ(reply.bannerParts, "0,1,2,3,9|0,1,2,3,8|0,1,2,3|0,6");
    EXPECT_EQ(reply.look, (BannerLook{7, 8, 9, 2, 0x123456, 1, 2, 3}));
}

TEST_F(GameServerTest, UploadsSentBeforeLoginAreInItsReply) {
    RawClient client(m_server.Port());
    client.SendBytes(SaveGameRequest{4, "0,3", "", 777, 1, 5}.encode().bytes());
    client.Send(SaveStadiumRequest{2, 3, {{1, 10, 20}, {5, 30, 40}}}.encode());
    client.Send(LoginRequest{1, 2, 9, Id("early"), "Eve"}.encode());
    ASSERT_TRUE(Until([&] { return Count<LoginReply>(client) == 1; }, {&client}));
    const LoginReply& reply = Last<LoginReply>(client);
    EXPECT_EQ(reply.coins, 777);
    EXPECT_EQ(reply.chars, "0,1,3");
    EXPECT_EQ(reply.stadiumVersion, 2u);
    EXPECT_EQ(reply.stadiumLevel, 3);
    EXPECT_EQ(reply.seats, (std::vector<SeatEntry>{{1, 10, 20}, {5, 30, 40}}));
}

TEST_F(GameServerTest, OnlyAHigherVersionOfAWellFormedStadiumIsKept) {
    // The state that must survive every refused upload below: version 3, level 2 and one seat.
    AfterUpload("s", SaveStadiumRequest{3, 2, {{2, 5, 6}}}.encode());
    struct Case {
        const char* what;
        SaveStadiumRequest stadium;
    };
    // The first four rows carry the higher version 4, so only their content can be the reason for
    // refusal. The last two are well formed, so only their version can be.
    const Case cases[] = {
        {"level 0", {4, 0, {}}},
        {"level 6", {4, 6, {}}},
        {"seat kind 0", {4, 2, {{0, 1, 1}}}},
        {"seat kind 6", {4, 2, {{6, 1, 1}}}},
        {"an older version", {2, 4, {{1, 1, 1}}}},
        {"the same version", {3, 4, {{1, 1, 1}}}},
    };
    for (const Case& c : cases) {
        const LoginReply reply = AfterUpload("s", c.stadium.encode());
        EXPECT_EQ(reply.stadiumVersion, 3u) << c.what;
        EXPECT_EQ(reply.stadiumLevel, 2) << c.what;
        EXPECT_EQ(reply.seats, (std::vector<SeatEntry>{{2, 5, 6}})) << c.what;
    }
    // Seats not in whole triples never reach the store: the packet is dropped by the codec.
    Bytes broken = SaveStadiumRequest{9, 3, {}}.encode().bytes();
    // Byte 3 is the low byte of the packet's length. It is raised to cover the three bytes
    // appended below, so that the packet is complete and gets dropped for its content, not held
    // back as unfinished.
    broken[3] = 9;
    broken[9] = 3;
    broken.insert(broken.end(), {1, 0, 0});
    {
        auto client = LoggedIn("s");
        client->SendBytes(broken);
        m_server.Step(1);
        m_server.Step(1);
    }
    Until([this] { return m_server.Connections() == 0; }, {});
    // Still version 3, although the broken packet was built with version 9.
    EXPECT_EQ(Last<LoginReply>(*LoggedIn("s")).stadiumVersion, 3u);
    // Level 5 and seat kind 5 are the highest values accepted. The upload also shows that the
    // refusals have not blocked later, valid versions.
    EXPECT_EQ(AfterUpload("s", SaveStadiumRequest{4, 5, {{5, 1, 2}}}.encode()).stadiumLevel, 5);
}

TEST_F(GameServerTest, OneConnectionPerIdAndOnlineCountsLoggedInConnections) {
    auto first = LoggedIn("twice");
    auto other = LoggedIn("other");
    auto second = LoggedIn("twice");
    EXPECT_TRUE(Until([&] { return first->Closed(); }, {first.get(), second.get()}));
    EXPECT_FALSE(second->Closed());
    RawClient anonymous(m_server.Port());
    second->Send(PacketWriter(PacketTypes::GET_ONLINE));
    ASSERT_TRUE(
        Until([&] { return Count<OnlineCountReply>(*second) == 1; }, {second.get(), &anonymous}));
    EXPECT_EQ(Last<OnlineCountReply>(*second).count, 2);

    // A second LOGIN on one connection is answered again; one with another id closes it.
    other->Send(LoginRequest{1, 0, 0, Id("other"), "Ann"}.encode());
    EXPECT_TRUE(Until([&] { return Count<LoginReply>(*other) == 2; }, {other.get()}));
    other->Send(LoginRequest{1, 0, 0, Id("someone else"), "Ann"}.encode());
    EXPECT_TRUE(Until([&] { return other->Closed(); }, {other.get()}));
}

TEST_F(GameServerTest, TablesSendTenRowsPaddedOrNoneAndPositionsCountThoseStrictlyAbove) {
    const int bests[] = {50, 80, 80, 20};
    const char* ids[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        // The cast is needed because braces do not allow narrowing an int variable to 16 bits.
        AfterUpload(ids[i],
                    SaveGameRequest{1, "", "", 0, 0, static_cast<std::int16_t>(bests[i])}.encode());
    }
    auto client = LoggedIn("c");
    client->Send(ScoresTableRequest{3, 0}.encode());
    client->Send(PacketWriter(PacketTypes::GET_MY_SCORES));
    // Refused are a start that is not a multiple of ten, one too far down, a negative one, and the
    // table numbers 0 and 4. Each still gets an answer, so the client is not left waiting.
    for (const ScoresTableRequest bad :
         {ScoresTableRequest{3, 5}, ScoresTableRequest{3, 100}, ScoresTableRequest{3, -10},
          ScoresTableRequest{0, 0}, ScoresTableRequest{4, 0}}) {
        client->Send(bad.encode());
    }
    client->Send(ScoresTableRequest{3, 10}.encode());
    // One good request, five refused and one past the players make seven replies.
    ASSERT_TRUE(Until([&] { return Count<ScoresTableReply>(*client) == 7; }, {client.get()}));
    std::vector<ScoresTableReply> tables;
    // Replies of other types are skipped, and the tables keep the order of their requests, so
    // index 0 is the first request and 1 to 5 are the refused ones.
    for (const AnyReply& reply : client->replies.replies) {
        if (const auto* table = std::get_if<ScoresTableReply>(&reply)) {
            tables.push_back(*table);
        }
    }
    ASSERT_TRUE(tables[0].hasRows);
    EXPECT_EQ(tables[0].rows[0], (ScoreRow{"Ann", 80}));
    // Sorted from the top the scores are 80, 80, 50, 20, so the fourth row holds the last player
    // and blank rows follow.
    EXPECT_EQ(tables[0].rows[3], (ScoreRow{"Ann", 20}));
    EXPECT_EQ(tables[0].rows[4], (ScoreRow{"", 0}));
    EXPECT_EQ(tables[0].rows[9], (ScoreRow{"", 0}));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(tables[static_cast<std::size_t>(i)].hasRows) << i;
        EXPECT_EQ(tables[static_cast<std::size_t>(i)].encode().bytes().size(), 7u);
    }
    // Start 10 is valid although only four players exist: the table has rows, all blank, unlike
    // the refused ones without rows.
    EXPECT_TRUE(tables[6].hasRows);
    EXPECT_EQ(tables[6].rows[0], (ScoreRow{"", 0}));
    const MyScoresReply& mine = Last<MyScoresReply>(*client);
    EXPECT_EQ(mine.localScorePos, 1); // tied with b: nobody strictly above
    EXPECT_EQ(mine.rankPos, 1);
    EXPECT_EQ(mine.pvpScore, 0);
}

TEST_F(GameServerTest, BadClientsAreClosedOrIgnoredWhileOthersStayServed) {
    struct Case {
        const char* what;
        bool logIn;
        Bytes bytes;
        bool closed;
    };
    const Bytes online = PacketWriter(PacketTypes::GET_ONLINE).bytes();
    const Bytes banner = ChangeBanerRequest{}.encode().bytes();
    Bytes tooManyEarly;
    for (int i = 0; i < 40; ++i) {
        tooManyEarly.insert(tooManyEarly.end(), banner.begin(), banner.end());
    }
    const Case cases[] = {
        {"a negative length", true, Bytes{0x00, 0x1E, 0xFF, 0xF0}, true},
        {"an unknown type", true, Bytes{0x00, 0x4D, 0x00, 0x01, 0x00}, false},
        {"a count past the body", true, Bytes{0x00, 0x0B, 0x00, 0x06, 0, 0, 0, 0, 0x00, 0x09},
         false},
        {"100 KiB before LOGIN", false, Bytes(100 * 1024, 0x7F), true},
        {"40 uploads before LOGIN", false, tooManyEarly, true},
    };
    auto good = LoggedIn("good");
    const auto stillServed = [&](const char* what) {
        const std::size_t before = Count<OnlineCountReply>(*good);
        good->Send(PacketWriter(PacketTypes::GET_ONLINE));
        EXPECT_TRUE(Until([&] { return Count<OnlineCountReply>(*good) > before; }, {good.get()}))
            << what;
    };
    for (const Case& c : cases) {
        auto bad = c.logIn ? LoggedIn(std::string("bad-") + c.what)
                           : std::make_unique<RawClient>(m_server.Port());
        bad->SendBytes(c.bytes);
        Until([&] { return bad->Closed(); }, {bad.get()}, 50);
        EXPECT_EQ(bad->Closed(), c.closed) << c.what;
        stillServed(c.what);
    }

    // One byte at a time.
    auto slow = LoggedIn("slow");
    for (std::uint8_t byte : online) {
        slow->SendBytes(Bytes{byte});
        m_server.Step(1);
    }
    EXPECT_TRUE(Until([&] { return Count<OnlineCountReply>(*slow) == 1; }, {slow.get()}));

    // Past the connection cap a new one is closed at once.
    m_server.SetMaxConnections(64);
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(std::make_unique<RawClient>(m_server.Port()));
        if (i % 16 == 0) {
            m_server.Step(0);
        }
    }
    Until([this] { return m_server.Connections() >= 64; }, {}, 50);
    m_server.Step(0);
    EXPECT_EQ(m_server.Connections(), 64u);
    EXPECT_GE(Logged("new connections closed: 64 are open"), 1u);
    crowd.clear();
    Until([this] { return m_server.Connections() <= 2; }, {}, 200);
    stillServed("after a crowd");
}

} // namespace
