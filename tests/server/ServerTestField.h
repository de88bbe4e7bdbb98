#pragma once

// A game server on an in-memory store and an ephemeral loopback port, stepped by the test.

#include "RawClient.h"

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"

#include "network/codec/ClientPackets.h"
#include "network/codec/PacketTypes.h"

#include <gtest/gtest.h>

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
    /// A client that has logged in as `id` and received its LOGIN reply.
    std::unique_ptr<RawClient> LoggedIn(const std::string& id, const std::string& name = "Ann") {
        auto client = std::make_unique<RawClient>(m_server.Port());
        client->Send(LoginRequest{1, 0, 0, id, name}.encode());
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
    /// Logs in as `id`, sends `packet`, logs out and in again: the new LOGIN reply.
    LoginReply AfterUpload(const std::string& id, const PacketWriter& packet) {
        {
            auto client = LoggedIn(id);
            client->Send(packet);
            m_server.Step(1);
            m_server.Step(1);
        }
        Until([this] { return m_server.Connections() == 0; }, {});
        return Last<LoginReply>(*LoggedIn(id));
    }

    std::vector<std::string> m_log;
    std::int64_t m_now = 1000;
    PlayerStore m_store;
    ServerCore m_core{m_store, [this] { return m_now; },
                      [this](const std::string& line) { m_log.push_back(line); }};
    GameServer m_server{m_core, [this](const std::string& line) { m_log.push_back(line); }};
};
