// The game-server connection against a scripted peer on loopback: its states, its framing
// and batching, and every bad reply a server could send.

#include "NetTestField.h"

#include "network/CustomSocket.h"
#include "network/NetSendBuffer.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes online(int count) {
    return OnlineCountReply{count}.encode().bytes();
}

class NetConnection : public NetTestField {};

TEST_F(NetConnection, WalksTheStateTable) {
    Start();
    // Start-up: idle.
    EXPECT_EQ(Net::GetState(), Net::State::Idle);
    Pump(400);
    EXPECT_EQ(m_peer.Accepted(), 0);
    // CloseSocket while not connected changes nothing.
    Net::CloseSocket(true);
    EXPECT_EQ(Net::GetState(), Net::State::Idle);

    // StartReconnect: waiting; the very first attempt comes in the next pump.
    Net::StartReconnect();
    EXPECT_EQ(Net::GetState(), Net::State::Waiting);
    Net::Update(FRAME);
    EXPECT_EQ(Net::GetState(), Net::State::Attempting);
    EXPECT_TRUE(Logged("socket policy request xmlsocket://127.0.0.1:16777"));

    // The connect event: connected, LOGIN queued, reconnecting off.
    ASSERT_TRUE(PumpUntil([] { return Net::IsConnected(); }));
    EXPECT_EQ(Net::GetState(), Net::State::Connected);
    EXPECT_FALSE(Net::IsReconnecting());
    EXPECT_TRUE(Logged("Connected to game server!"));
    ASSERT_TRUE(PumpUntil([this] { return LoginsReceived() == 1; }));

    // The peer closes: waiting again, reconnecting on.
    m_peer.CloseClient();
    ASSERT_TRUE(PumpUntil([] { return !Net::IsConnected(); }));
    EXPECT_EQ(Net::GetState(), Net::State::Waiting);
    EXPECT_TRUE(Net::IsReconnecting());

    // CloseSocket(false) while connected: waiting; CloseSocket(true): idle.
    ASSERT_TRUE(PumpUntil([] { return Net::IsConnected(); }, 400));
    Net::CloseSocket(false);
    EXPECT_EQ(Net::GetState(), Net::State::Waiting);
    ASSERT_TRUE(PumpUntil([] { return Net::IsConnected(); }, 400));
    Net::CloseSocket(true);
    EXPECT_EQ(Net::GetState(), Net::State::Idle);
    Pump(400);
    EXPECT_EQ(Net::GetState(), Net::State::Idle);
}

TEST_F(NetConnection, RefusedAttemptsComeFiveSecondsApartAndGoOnThroughALogoutClose) {
    m_peer.StopListening();
    Start();
    const auto attempts = [this] {
        const auto& lines = m_app->GetDebugLog().Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("socket policy request") != std::string::npos;
        });
    };
    Net::StartReconnect();
    Net::Update(FRAME);
    EXPECT_EQ(attempts(), 1);
    ASSERT_TRUE(PumpUntil([] { return Net::GetState() == Net::State::Waiting; }, 30));
    // The next attempt follows 5 s after the failed one began, not sooner.
    Pump(290);
    EXPECT_EQ(attempts(), 1);
    Net::CloseSocket(true);
    EXPECT_TRUE(Net::IsReconnecting());
    Pump(20);
    EXPECT_EQ(attempts(), 2);
}

TEST_F(NetConnection, SendsAtMostTwentyTimesASecondAndNothingWhenEmpty) {
    Start();
    ASSERT_TRUE(ConnectAndLogIn());
    ReplyToLogin();
    // The send step runs when the summed frame time first exceeds 1/20 s: the third or
    // fourth frame at 60 frames per second.
    Pump(4);
    const std::size_t before = Net::GetStats().Sent().at(PacketTypes::LOGIN);
    Net::sendGetOnline();
    int frames = 0;
    while (Net::GetSendBuffer().getMessageLen() > 0 && frames < 10) {
        Net::Update(FRAME);
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 4);
    EXPECT_EQ(Net::GetStats().Sent().at(PacketTypes::LOGIN), before);
    EXPECT_EQ(Net::GetStats().Sent().at(PacketTypes::GET_ONLINE), 1u);
    // Two packets queued in one frame cost one write, in queue order.
    Net::sendGetMyHighscorePos();
    Net::sendGetOnline();
    Pump(8);
    ASSERT_GE(m_peer.received.types.size(), 3u);
    EXPECT_EQ(
        std::vector<std::int16_t>(m_peer.received.types.end() - 2, m_peer.received.types.end()),
        (std::vector<std::int16_t>{PacketTypes::GET_MY_SCORES, PacketTypes::GET_ONLINE}));
    // With nothing queued no write happens.
    const std::size_t types = m_peer.received.types.size();
    Pump(30);
    EXPECT_EQ(m_peer.received.types.size(), types);
}

TEST_F(NetConnection, SplitsReceivedBytesIntoWholePacketsAcrossReadSteps) {
    Start();
    ASSERT_TRUE(ConnectAndLogIn());
    const Bytes third = online(3);
    // Two complete packets and the first half of a third in one data event.
    m_peer.Write(online(1) + online(2) + Bytes(third.begin(), third.begin() + 5));
    ASSERT_TRUE(PumpUntil([this] { return Received(PacketTypes::GET_ONLINE) == 2; }));
    Pump(10);
    EXPECT_EQ(Received(PacketTypes::GET_ONLINE), 2u);
    m_peer.Write(Bytes(third.begin() + 5, third.end()));
    ASSERT_TRUE(PumpUntil([this] { return Received(PacketTypes::GET_ONLINE) == 3; }));

    // Fewer than 4 bytes, then one byte at a time: nothing is dispatched until it is whole.
    m_peer.Write(Bytes{0x00, 0x1E, 0x00});
    Pump(10);
    EXPECT_EQ(Received(PacketTypes::GET_ONLINE), 3u);
    m_peer.Write(Bytes{0x04, 0, 0, 0}, true);
    Pump(10);
    EXPECT_EQ(Received(PacketTypes::GET_ONLINE), 3u);
    m_peer.Write(Bytes{9}, true);
    ASSERT_TRUE(PumpUntil([this] { return Received(PacketTypes::GET_ONLINE) == 4; }));
    EXPECT_TRUE(Net::IsConnected());
}

TEST_F(NetConnection, NoLoginReplyWithinFifteenSecondsLosesTheConnection) {
    Start();
    ASSERT_TRUE(ConnectAndLogIn());
    Pump(static_cast<int>(14.5 * 60));
    EXPECT_TRUE(Net::IsConnected());
    ASSERT_TRUE(PumpUntil([] { return !Net::IsConnected(); }, 60));
    EXPECT_TRUE(Logged("no LOGIN reply within 15 s"));
    EXPECT_TRUE(Net::IsReconnecting());
}

// Each bad reply arrives after a good LOGIN reply (a bad LOGIN reply in its place, as only a
// connection's first is read); what the connection makes of it.
TEST_F(NetConnection, SurvivesEveryBadReply) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool staysConnected;
        std::size_t onlineReplies; // GET_ONLINE replies handled
        const char* logLine;
        bool inPlaceOfTheLoginReply = false;
    };
    const Bytes loginHead =
        Bytes{0x00, 0x0A, 0x00, 0x33, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0} + Bytes(20, 0) +
        Bytes(12, 0) + Bytes{0, 0, 1};
    // Far more than 1 MiB of small packets, faster than 1,000 a frame are handled.
    Bytes flood;
    const Bytes one = online(1);
    for (int i = 0; i < 320000; ++i) {
        flood.insert(flood.end(), one.begin(), one.end());
    }
    const std::vector<Case> cases = {
        {"a negative length", Bytes{0x00, 0x1E, 0xFF, 0xFF} + online(1), false, 0,
         "negative length"},
        {"an unknown type between two good packets",
         online(1) + Bytes{0x00, 0x4D, 0x00, 0x02, 0xAB, 0xCD} + online(2), true, 2,
         "skipped packet type 77"},
        {"a seat count past the body", loginHead + Bytes{0, 30}, true, 0, "seat count of 30", true},
        {"a text past the body", Bytes{0x00, 0x69, 0x00, 0x03, 0x00, 0x09, 'a'} + online(1), true,
         1, "dropped PLAYER_SHOOT"},
        {"invalid UTF-8", Bytes{0x00, 0x69, 0x00, 0x09, 0x00, 0x02, 0xC3, 0x28, 1, 0, 0, 0, 0},
         true, 0, "repaired"},
        {"NaN and infinite reals",
         Bytes{0x00, 0x68, 0x00, 0x0C, 0, 1, 0, 2, 0x7F, 0xC0, 0, 0, 0x7F, 0x80, 0, 0}, true, 0,
         "is no number"},
        {"a flood", flood, false, CustomSocket::MAX_PACKETS_PER_FRAME, "more than 1 MiB"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ConnectAndLogIn());
        if (!c.inPlaceOfTheLoginReply) {
            ReplyToLogin();
        }
        const std::size_t onlineBefore = Received(PacketTypes::GET_ONLINE);
        std::size_t at = 0;
        // Written as the client takes it, so a flood cannot stall the test.
        for (int frame = 0; frame < 600 && at < c.bytes.size(); ++frame) {
            at += m_peer.TryWrite(c.bytes.data() + at, c.bytes.size() - at);
            Pump();
        }
        Pump(30);
        EXPECT_EQ(Net::IsConnected(), c.staysConnected);
        if (c.staysConnected) {
            EXPECT_EQ(Received(PacketTypes::GET_ONLINE) - onlineBefore, c.onlineReplies);
        } else {
            EXPECT_GE(Received(PacketTypes::GET_ONLINE) - onlineBefore, c.onlineReplies);
        }
        EXPECT_TRUE(Logged(c.logLine)) << m_app->GetDebugLog().Text();
        Net::CloseSocket(false);
    }
}

TEST_F(NetConnection, AReplyJustBeforeACloseIsHandled) {
    Start();
    ASSERT_TRUE(ConnectAndLogIn());
    m_peer.Write(LoginReply{}.encode().bytes() + online(5));
    m_peer.CloseClient();
    ASSERT_TRUE(PumpUntil([] { return !Net::IsConnected(); }));
    EXPECT_EQ(Net::GetStats().LoginReplies(), 1u);
    EXPECT_EQ(Received(PacketTypes::GET_ONLINE), 1u);
    EXPECT_EQ(Net::GetState(), Net::State::Waiting);
}

TEST_F(NetConnection, AnUploadArrivesOnceBeforeLoginAndAgainAfterADropBeforeTheReply) {
    m_peer.StopListening();
    Start();
    Net::sendSaveGame("1", "", 500, 3, 10, 0, 0, 7);
    Net::sendGetOnline();
    Net::StartReconnect();
    // Two refused attempts: the search-like request is dropped, the upload is not.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(PumpUntil([] { return Net::GetState() == Net::State::Attempting; }, 400));
        ASSERT_TRUE(PumpUntil([] { return Net::GetState() == Net::State::Waiting; }, 60));
    }
    m_peer.Listen();
    ASSERT_TRUE(PumpUntil([this] { return LoginsReceived() == 1; }, 700));
    EXPECT_EQ(m_peer.typesByConnection.back(),
              (std::vector<std::int16_t>{PacketTypes::SAVE_GAME, PacketTypes::LOGIN}));
    EXPECT_EQ(std::get<SaveGameRequest>(m_peer.received.requests[0]).coins, 500);

    // The connection drops before the LOGIN reply: the save goes again, ahead of LOGIN.
    m_peer.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { return LoginsReceived() == 2; }, 700));
    EXPECT_EQ(m_peer.typesByConnection.back(),
              (std::vector<std::int16_t>{PacketTypes::SAVE_GAME, PacketTypes::LOGIN}));

    // Once the reply has come, a drop does not send it a third time.
    ReplyToLogin();
    m_peer.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { return LoginsReceived() == 3; }, 700));
    EXPECT_EQ(m_peer.typesByConnection.back(), (std::vector<std::int16_t>{PacketTypes::LOGIN}));
}

TEST_F(NetConnection, ANewerUploadReplacesTheOlderAndOfflineRequestsAreBounded) {
    Start();
    Net::sendSaveGame("1", "", 100, 0, 0, 0, 0, 1);
    Net::sendSaveGame("1", "", 200, 0, 0, 0, 0, 2);
    std::size_t queued = 0;
    for (int i = 0; i < 20000; ++i) {
        Net::sendGetOnline();
    }
    queued = Net::GetSendBuffer().getMessageLen();
    EXPECT_LE(queued, NetSendBuffer::MAX_OFFLINE_BYTES + 200);
    EXPECT_TRUE(Logged("GET_ONLINE is dropped: 64 KiB already wait"));
    ASSERT_TRUE(ConnectAndLogIn());
    std::vector<SaveGameRequest> saves;
    for (const AnyRequest& request : m_peer.received.requests) {
        if (const auto* save = std::get_if<SaveGameRequest>(&request)) {
            saves.push_back(*save);
        }
    }
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].coins, 200);
}

} // namespace

namespace {

class NetWithoutHost : public NetTestField {
protected:
    void SetUp() override {
        NetTestField::SetUp();
        m_gameServer = ":" + std::to_string(m_peer.Port());
    }
};

TEST_F(NetWithoutHost, NeverConnects) {
    Start();
    EXPECT_TRUE(Logged("no host is set"));
    Net::StartReconnect();
    Pump(700);
    EXPECT_EQ(m_peer.Accepted(), 0);
    EXPECT_EQ(Net::GetState(), Net::State::Waiting);
}

} // namespace
