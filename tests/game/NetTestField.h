#pragma once

// An application object whose game-server connection points at a scripted peer on loopback;
// the test pumps the connection frame by frame.

#include "ScaffoldTestSupport.h"
#include "ScriptedPeer.h"

#include "network/Net.h"
#include "network/NetStats.h"
#include "network/codec/PacketTypes.h"

#include <algorithm>
#include <functional>

class NetTestField : public ScaffoldTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        ScaffoldTest::SetUp();
        m_gameServer = m_peer.Address();
        // Without a games service the install logs in with its own id, with no sign-in.
        m_services.games->setSupported(false);
    }

    /// One frame of the connection, then the peer's turn.
    void Pump(int frames = 1, double dt = FRAME) {
        for (int i = 0; i < frames; ++i) {
            Net::Update(dt);
            m_peer.Service();
        }
    }
    /// Pumps until `done`, at most `limit` frames; false if it never held.
    bool PumpUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            Pump();
        }
        return done();
    }
    /// Turns reconnecting on and pumps until the peer has the client's LOGIN.
    bool ConnectAndLogIn() {
        const std::size_t before = LoginsReceived();
        Net::StartReconnect();
        return PumpUntil([&] { return LoginsReceived() > before; });
    }
    /// The peer answers the LOGIN; pumps until the client has counted the reply.
    void ReplyToLogin() {
        const std::size_t before = Net::GetStats().LoginReplies();
        m_peer.Write(LoginReply{}.encode().bytes());
        ASSERT_TRUE(PumpUntil([&] { return Net::GetStats().LoginReplies() > before; }));
    }
    std::size_t LoginsReceived() const {
        return static_cast<std::size_t>(std::count(
            m_peer.received.types.begin(), m_peer.received.types.end(), PacketTypes::LOGIN));
    }
    std::size_t Received(std::int16_t type) const {
        const auto& counts = Net::GetStats().Received();
        const auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
    bool Logged(std::string_view part) const { return m_app->GetDebugLog().Contains(part); }

    ScriptedPeer m_peer;
};
