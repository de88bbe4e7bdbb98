// The game server against slow, silent, greedy and hostile clients: time-outs on the test's
// steady clock, back-pressure, bounded work per turn, checked uploads and bounded logging,
// through real loopback connections stepped in the test thread.

#include "ServerTestField.h"

#include "network/codec/ServerPackets.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class ServerLimitsTest : public ServerTestField {
protected:
    static Bytes Repeated(const PacketWriter& packet, int times) {
        const Bytes one = packet.bytes();
        Bytes all;
        for (int i = 0; i < times; ++i) {
            all.insert(all.end(), one.begin(), one.end());
        }
        return all;
    }
    /// Steps once and lets the clients read.
    void Turn(std::initializer_list<RawClient*> clients) {
        m_server.Step(0);
        for (RawClient* client : clients) {
            client->Poll();
        }
    }
};

TEST_F(ServerLimitsTest, NoLoginWithin15SecondsAndTenSilentMinutesClose) {
    RawClient anonymous(m_server.Port());
    auto player = LoggedIn("idle");
    m_steady = 14'999;
    Until([&] { return false; }, {&anonymous, player.get()}, 5);
    EXPECT_FALSE(anonymous.Closed());
    m_steady = 15'000;
    EXPECT_TRUE(Until([&] { return anonymous.Closed(); }, {&anonymous}));
    EXPECT_EQ(Logged("no LOGIN within 15 s, closed"), 1u);

    // A logged-in connection lives as long as it speaks.
    m_steady = 599'999;
    player->Send(PacketWriter(PacketTypes::GET_ONLINE));
    ASSERT_TRUE(Until([&] { return Count<OnlineCountReply>(*player) == 1; }, {player.get()}));
    m_steady = 1'199'998;
    Until([&] { return false; }, {player.get()}, 5);
    EXPECT_FALSE(player->Closed());
    m_steady = 1'199'999;
    EXPECT_TRUE(Until([&] { return player->Closed(); }, {player.get()}));
    EXPECT_EQ(Logged("silent for 10 minutes, closed"), 1u);
    EXPECT_EQ(m_core.LoggedIn(), 0u);
}

TEST_F(ServerLimitsTest, ADeafClientIsHeldNearTheCapWhileOthersAreServedAndGoesAfter10Seconds) {
    // Ten players with long names make each table reply about 2 KiB.
    ASSERT_TRUE(m_store.Begin());
    for (int i = 0; i < 10; ++i) {
        PlayerRecord record;
        record.id = Id("long name " + std::to_string(i));
        record.name = std::string(200, static_cast<char>('a' + i));
        ASSERT_TRUE(m_store.Save(record));
    }
    ASSERT_TRUE(m_store.Commit());
    auto deaf = LoggedIn("deaf");
    auto other = LoggedIn("other");
    const Bytes asks = Repeated(ScoresTableRequest{1, 0}.encode(), 4096);
    std::size_t largest = 0;
    for (int turn = 0; turn < 600; ++turn) {
        deaf->SendBytes(asks);
        m_server.Step(0);
        largest = std::max(largest, m_core.LargestUnsent());
    }
    EXPECT_GT(largest, ConnectionHandler::MAX_UNSENT_BYTES);
    EXPECT_LT(largest, 2 * ConnectionHandler::MAX_UNSENT_BYTES);
    EXPECT_FALSE(deaf->Closed());
    other->Send(PacketWriter(PacketTypes::GET_ONLINE));
    EXPECT_TRUE(Until([&] { return Count<OnlineCountReply>(*other) == 1; }, {other.get()}, 3));

    m_steady += ServerCore::UNSENT_TIMEOUT_MS;
    m_server.Step(0);
    m_server.Step(0);
    EXPECT_EQ(Logged("more than 1 MiB unsent for 10 s, closed"), 1u);
    EXPECT_EQ(m_server.Connections(), 1u);
}

TEST_F(ServerLimitsTest, AThousandQueriesOfOneClientDoNotHoldAnothersReplyPastOneTurn) {
    for (int i = 0; i < 50; ++i) {
        AfterUpload("filler " + std::to_string(i),
                    SaveGameRequest{1, "", "", 0, 0, static_cast<std::int16_t>(i)}.encode());
    }
    auto greedy = LoggedIn("greedy");
    auto polite = LoggedIn("polite");
    greedy->SendBytes(Repeated(PacketWriter(PacketTypes::GET_MY_SCORES), 1000));
    ASSERT_TRUE(Until([&] { return Count<MyScoresReply>(*greedy) > 0; }, {greedy.get()}, 50));
    polite->Send(PacketWriter(PacketTypes::GET_ONLINE));
    Turn({greedy.get(), polite.get()});
    EXPECT_EQ(Count<OnlineCountReply>(*polite), 1u);
    EXPECT_LT(Count<MyScoresReply>(*greedy), 1000u);
    EXPECT_TRUE(Until([&] { return Count<MyScoresReply>(*greedy) == 1000; }, {greedy.get()}));
}

TEST_F(ServerLimitsTest, UploadsAreCheckedBeforeTheyAreStored) {
    const auto seats = [](std::size_t count) {
        std::vector<SeatEntry> list;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back({1 + static_cast<int>(i % 5), -32767 + static_cast<int>(i), 32767});
        }
        return list;
    };
    EXPECT_EQ(AfterUpload("ninety", SaveStadiumRequest{1, 2, seats(90)}.encode()).seats, seats(90));
    const LoginReply tooMany = AfterUpload("ninety", SaveStadiumRequest{2, 3, seats(91)}.encode());
    EXPECT_EQ(tooMany.stadiumVersion, 1u);
    EXPECT_EQ(tooMany.seats, seats(90));
    EXPECT_EQ(Logged("SAVE_STADIUM with 91 seats (more than 90) is dropped"), 1u);

    const LoginReply negative =
        AfterUpload("poor", SaveGameRequest{3, ",2", "", -500, -1, 40}.encode());
    EXPECT_EQ(negative.saveVersion, 3u);
    EXPECT_EQ(negative.coins, 0);
    EXPECT_EQ(negative.crystals, 0);
    EXPECT_EQ(negative.chars, ",1,2");
    EXPECT_EQ(Logged("coins -500 and crystals -1: a negative one is stored as 0"), 1u);

    for (const std::string& id : {std::string("player"), Id("x").substr(1), std::string(32, 'A'),
                                  Id("x").substr(1) + "g", std::string()}) {
        RawClient client(m_server.Port());
        client.Send(LoginRequest{1, 0, 0, id, "Ann"}.encode());
        EXPECT_TRUE(Until([&] { return client.Closed(); }, {&client})) << id;
        EXPECT_EQ(Count<LoginReply>(client), 0u) << id;
    }
    EXPECT_EQ(Logged("a LOGIN whose id is not 32 lower-case hex characters, closed"), 5u);
}

TEST_F(ServerLimitsTest, TheLargestLegalRecordEncodesAndOneThatCannotClosesWithALogLine) {
    // Every id opened, the longest banner-part lists, 90 seats at the coordinates' ends.
    std::string chars = "0";
    for (int i = 1; i < 31; ++i) {
        chars += "," + std::to_string(i);
    }
    std::string group = "0";
    for (int i = 1; i < 100; ++i) {
        group += "," + std::to_string(i);
    }
    std::vector<SeatEntry> seats(90, SeatEntry{5, -32768, 32767});
    {
        auto client = LoggedIn("largest");
        client->Send(
            SaveGameRequest{1, chars, chars.substr(0, 24), 2147483647, 2147483647, 32767}.encode());
        client->Send(
            SaveBannerPartsRequest{group + "|" + group + "|" + group + "|" + group}.encode());
        client->Send(SaveStadiumRequest{1, 5, seats}.encode());
        m_server.Step(0);
        m_server.Step(0);
    }
    Until([this] { return m_server.Connections() == 0; }, {});
    const LoginReply reply = Last<LoginReply>(*LoggedIn("largest"));
    EXPECT_EQ(reply.chars, chars);
    EXPECT_EQ(reply.seats, seats);
    EXPECT_EQ(reply.coins, 2147483647);

    // A record no upload could make (an older server took any stadium) cannot be answered.
    PlayerRecord huge;
    huge.id = Id("huge");
    huge.seats.assign(7000, SeatEntry{1, 1, 1});
    ASSERT_TRUE(m_store.Begin() && m_store.Save(huge) && m_store.Commit());
    RawClient client(m_server.Port());
    client.Send(LoginRequest{1, 0, 0, Id("huge"), "Ann"}.encode());
    EXPECT_TRUE(Until([&] { return client.Closed(); }, {&client}));
    EXPECT_EQ(Count<LoginReply>(client), 0u);
    EXPECT_EQ(Logged("its LOGIN reply of"), 1u);
    EXPECT_EQ(Logged("does not fit in a packet, closed"), 1u);
}

TEST_F(ServerLimitsTest, QueriesPastTheEarlyLimitAreDroppedAndUploadsPastItClose) {
    RawClient client(m_server.Port());
    Bytes early = Repeated(PacketWriter(PacketTypes::GET_ONLINE), 40);
    const Bytes uploads = Repeated(SaveGameRequest{2, ",3", "", 10, 0, 0}.encode(), 30);
    early.insert(early.end(), uploads.begin(), uploads.end());
    const Bytes login = LoginRequest{1, 0, 0, Id("early"), "Eve"}.encode().bytes();
    early.insert(early.end(), login.begin(), login.end());
    client.SendBytes(early);
    ASSERT_TRUE(Until([&] { return Count<LoginReply>(client) == 1; }, {&client}));
    EXPECT_EQ(Count<OnlineCountReply>(client), ServerCore::MAX_EARLY_QUERIES);
    EXPECT_EQ(Last<LoginReply>(client).chars, ",1,3");
    EXPECT_EQ(Logged("more than 32 queries before LOGIN: the rest are dropped"), 1u);
    EXPECT_FALSE(client.Closed());

    RawClient greedy(m_server.Port());
    greedy.SendBytes(Repeated(SaveGameRequest{2, ",3", "", 10, 0, 0}.encode(), 33));
    EXPECT_TRUE(Until([&] { return greedy.Closed(); }, {&greedy}));
    EXPECT_EQ(Logged("too much before LOGIN, closed"), 1u);
}

TEST_F(ServerLimitsTest, RepliesQueuedBeforeTheReadThatEndsAConnectionAreWritten) {
    // Two LOGINs in one write: both answered.
    RawClient twice(m_server.Port());
    Bytes logins = Repeated(LoginRequest{1, 0, 0, Id("twice"), "Ann"}.encode(), 2);
    twice.SendBytes(logins);
    EXPECT_TRUE(Until([&] { return Count<LoginReply>(twice) == 2; }, {&twice}));

    // LOGIN and a query, then the end of the stream: answered, then closed.
    RawClient leaving(m_server.Port());
    Bytes last = LoginRequest{1, 0, 0, Id("leaving"), "Ann"}.encode().bytes();
    const Bytes ask = PacketWriter(PacketTypes::GET_ONLINE).bytes();
    last.insert(last.end(), ask.begin(), ask.end());
    leaving.SendBytes(last);
    leaving.ShutdownWrite();
    EXPECT_TRUE(Until([&] { return leaving.Closed(); }, {&leaving}));
    EXPECT_EQ(Count<LoginReply>(leaving), 1u);
    EXPECT_EQ(Count<OnlineCountReply>(leaving), 1u);

    // LOGIN then a negative length in the same write: the reply still goes before the close.
    RawClient broken(m_server.Port());
    Bytes bad = LoginRequest{1, 0, 0, Id("broken"), "Ann"}.encode().bytes();
    bad.insert(bad.end(), {0x00, 0x1E, 0xFF, 0xF0});
    broken.SendBytes(bad);
    EXPECT_TRUE(Until([&] { return broken.Closed(); }, {&broken}));
    EXPECT_EQ(Count<LoginReply>(broken), 1u);
}

TEST_F(ServerLimitsTest, BadPacketLinesAreLimitedPerConnectionThenSummedUpOnceAMinute) {
    auto noisy = LoggedIn("noisy");
    const Bytes unknown = {0x00, 0x4D, 0x00, 0x00};
    Bytes flood;
    for (int i = 0; i < 5000; ++i) {
        flood.insert(flood.end(), unknown.begin(), unknown.end());
    }
    noisy->SendBytes(flood);
    Until([&] { return !m_core.Pending(1) && m_log.size() > 8; }, {noisy.get()}, 500);
    Until([&] { return false; }, {noisy.get()}, 5);
    EXPECT_EQ(Logged("skipped"), BadPacketLog::LOGGED_LINES);
    EXPECT_EQ(Logged("more bad packets suppressed"), 0u);
    m_steady += BadPacketLog::SUMMARY_MS;
    m_server.Step(0);
    EXPECT_EQ(Logged("connection 1: 4992 more bad packets suppressed"), 1u);
    noisy->Send(PacketWriter(PacketTypes::GET_ONLINE));
    EXPECT_TRUE(Until([&] { return Count<OnlineCountReply>(*noisy) == 1; }, {noisy.get()}));
}

} // namespace
