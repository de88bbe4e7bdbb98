#pragma once

// A game server on an in-memory store and an ephemeral loopback port, stepped by the test.

#include "RawClient.h"

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"

#include "network/codec/ClientPackets.h"
#include "network/codec/PacketTypes.h"

#include "platform/services/Md5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

class ServerTestField : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_store.Open(":memory:", error)) << error;
        ASSERT_TRUE(m_server.Listen("127.0.0.1", 0, error)) << error;
    }

    /// Steps the server and polls `clients` until `done`, at most `limit` turns.
    bool Until(const std::function<bool()>& done, std::initializer_list<RawClient*> clients,
               int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) {
            m_server.Step(1);
            for (RawClient* client : clients) {
                client->Poll();
            }
        }
        return done();
    }
    /// The online id a client logs in with as `who`: its MD5 text, as the game sends.
    static std::string Id(const std::string& who) { return platform::md5Hex(who); }
    /// A client that has logged in as `who` and received its LOGIN reply.
    std::unique_ptr<RawClient> LoggedIn(const std::string& who, const std::string& name = "Ann") {
        auto client = std::make_unique<RawClient>(m_server.Port());
        client->Send(LoginRequest{1, 0, 0, Id(who), name}.encode());
        EXPECT_TRUE(Until([&] { return Count<LoginReply>(*client) == 1; }, {client.get()}));
        return client;
    }
    template <typename Reply> static std::size_t Count(const RawClient& client) {
        std::size_t n = 0;
        for (const AnyReply& reply : client.replies.replies) {
            n += std::holds_alternative<Reply>(reply) ? 1 : 0;
        }
        return n;
    }
    template <typename Reply> static const Reply& Last(const RawClient& client) {
        for (auto it = client.replies.replies.rbegin(); it != client.replies.replies.rend(); ++it) {
            if (const auto* reply = std::get_if<Reply>(&*it)) {
                return *reply;
            }
        }
        throw std::runtime_error("no such reply");
    }
    /// Logs in as `who`, sends `packet`, logs out and in again: the new LOGIN reply.
    LoginReply AfterUpload(const std::string& who, const PacketWriter& packet) {
        {
            auto client = LoggedIn(who);
            client->Send(packet);
            m_server.Step(1);
            m_server.Step(1);
        }
        Until([this] { return m_server.Connections() == 0; }, {});
        return Last<LoginReply>(*LoggedIn(who));
    }

    /// Log lines that hold `text`.
    std::size_t Logged(const std::string& text) const {
        return static_cast<std::size_t>(
            std::count_if(m_log.begin(), m_log.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            }));
    }

    std::vector<std::string> m_log;
    /// The wall clock (login times) and the steady clock (time-outs) the test moves.
    std::int64_t m_now = 1000;
    std::int64_t m_steady = 0;
    PlayerStore m_store;
    ServerCore m_core{m_store, [this] { return m_now; }, [this] { return m_steady; },
                      [this](const std::string& line) { m_log.push_back(line); }};
    GameServer m_server{m_core, [this](const std::string& line) { m_log.push_back(line); }};
};
