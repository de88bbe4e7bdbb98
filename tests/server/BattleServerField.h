#pragma once

// A game server with battles on an in-memory store, stepped by the test with its own clocks,
// and scripted clients that speak through the codec.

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

class BattleServerField : public ::testing::Test {
protected:
    /// Starts the server with `settings` on the store at `path` (in memory by default).
    void Start(const BattleSettings& settings = {}, const std::string& path = ":memory:") {
        std::string error;
        m_store = std::make_unique<PlayerStore>();
        ASSERT_TRUE(m_store->Open(path, error)) << error;
        m_core = std::make_unique<ServerCore>(
            *m_store, [this] { return m_wall; }, [this] { return m_steady; },
            [this](const std::string& line) { m_log.push_back(line); }, settings);
        m_server = std::make_unique<GameServer>(
            *m_core, [this](const std::string& line) { m_log.push_back(line); });
        ASSERT_TRUE(m_server->Listen("127.0.0.1", 0, error)) << error;
    }

    /// Stops the server and forgets its store, so a case can start again.
    void Stop() {
        m_clients.clear();
        m_server.reset();
        m_core.reset();
        m_store.reset();
        m_log.clear();
    }

    static std::string Id(const std::string& who) { return platform::md5Hex(who); }

    /// Steps the server (its clock unchanged) and polls every client until `done`.
    bool Until(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) {
            m_server->Step(1);
            for (RawClient* client : m_clients) {
                client->Poll();
            }
        }
        return done();
    }
    /// A few turns, for what must not arrive.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            m_server->Step(1);
            for (RawClient* client : m_clients) {
                client->Poll();
            }
        }
    }
    /// Moves the steady clock (and the wall clock with it) and lets the server see it.
    void Advance(std::int64_t ms) {
        m_steady += ms;
        m_wall += ms;
        Settle();
    }

    std::unique_ptr<RawClient> LoggedIn(const std::string& who, std::int32_t onlineGames = 0) {
        auto client = std::make_unique<RawClient>(m_server->Port());
        m_clients.push_back(client.get());
        client->Send(LoginRequest{1, onlineGames, 0, Id(who), who}.encode());
        EXPECT_TRUE(Until([&] { return Count<LoginReply>(*client) == 1; }));
        return client;
    }
    /// Forgets a client the test has dropped.
    void Drop(std::unique_ptr<RawClient>& client) {
        std::erase(m_clients, client.get());
        client.reset();
    }

    static void Empty(RawClient& client, std::int16_t type) { client.Send(PacketWriter(type)); }
    static void Search(RawClient& client, int mode, std::int16_t skin = 4, std::int16_t pet = 3) {
        client.Send(SearchBattleRequest{static_cast<std::uint8_t>(mode), skin, pet}.encode());
    }
    static void Shoot(RawClient& client, bool hit, float angle = -30) {
        client.Send(PlayerShootRequest{hit, angle}.encode());
    }

    /// Pairs `a` and `b` in `mode` and has both load: the first target has come.
    void Battle(RawClient& a, RawClient& b, int mode = 1) {
        Search(a, mode);
        Search(b, mode);
        ASSERT_TRUE(
            Until([&] { return Count<BattleRoomReply>(a) + Count<BattleRoomReply>(b) == 2; }));
        Empty(a, PacketTypes::BATTLE_LOADING_COMPLETE);
        Empty(b, PacketTypes::BATTLE_LOADING_COMPLETE);
        ASSERT_TRUE(
            Until([&] { return Count<ShowTargetReply>(a) + Count<ShowTargetReply>(b) == 2; }));
    }
    /// One target: both shots, then both ends of flight.
    void Target(RawClient& a, bool hitA, RawClient& b, bool hitB) {
        Shoot(a, hitA);
        Shoot(b, hitB);
        Empty(a, PacketTypes::ARROW_END_FLIGHT);
        Empty(b, PacketTypes::ARROW_END_FLIGHT);
    }

    template <typename Reply> static std::vector<Reply> All(const RawClient& client) {
        std::vector<Reply> found;
        for (const AnyReply& reply : client.replies.replies) {
            if (const auto* r = std::get_if<Reply>(&reply)) {
                found.push_back(*r);
            }
        }
        return found;
    }
    template <typename Reply> static std::size_t Count(const RawClient& client) {
        return All<Reply>(client).size();
    }
    std::size_t Logged(const std::string& text) const {
        return static_cast<std::size_t>(
            std::count_if(m_log.begin(), m_log.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            }));
    }
    /// The stored record of `who`, after the turn's commit.
    PlayerRecord Stored(const std::string& who) {
        Settle();
        const auto record = m_store->Load(Id(who));
        EXPECT_TRUE(record) << who;
        return record ? *record : PlayerRecord{};
    }

    std::vector<std::string> m_log;
    std::int64_t m_wall = 1'700'000'000'000;
    std::int64_t m_steady = 0;
    std::unique_ptr<PlayerStore> m_store;
    std::unique_ptr<ServerCore> m_core;
    std::unique_ptr<GameServer> m_server;
    std::vector<RawClient*> m_clients;
};
