#pragma once

#include "BattlePacket.h"
#include "BattleRoom.h"
#include "BattleSide.h"
#include "PracticeBot.h"

#include "network/codec/ClientPackets.h"

#include <cstdint>
#include <memory>
#include <vector>

class SeededRandom;

/// The searchers and the battles of the server, with no sockets and no store: the core hands
/// in each connection's battle packets with the steady clock's reading and sends what comes
/// out of `TakeOutgoing`; finished battles come out of `TakeFinished` for the store. Each
/// `Tick` pairs searchers of one mode, oldest first and never two of one id, gives a searcher
/// left alone for `botAfterMs` the practice bot, and runs the rooms' time-outs.
class BattleHall {
public:
    /// Off: no practice bot.
    static constexpr std::int64_t NO_BOT = -1;

    enum class Search { Taken, Replaced, InBattle, BadMode, NotCovered };
    enum class Exit { Stopped, LeftBattle, Ignored };

    struct Outgoing {
        ConnectionHandler::ConnectionId connection = 0;
        BattlePacket packet;
    };

    /// Draws from `random`, which must outlive the hall; battle ids count from `firstBattleId`.
    BattleHall(SeededRandom& random, std::int64_t botAfterMs, const PracticeBot& bot,
               std::int32_t firstBattleId = 1);
    ~BattleHall();

    /// SEARCH_BATLLE of `who` (a logged-in player) holding `crystals` in the store.
    Search StartSearch(const BattleSide& who, const SearchBattleRequest& request,
                       std::int64_t crystals, std::int64_t now);
    /// EXIT_SEARCH_BATTLE: stops a search, or leaves (and loses) a battle.
    Exit StopSearch(ConnectionHandler::ConnectionId connection, std::int64_t now);
    /// BATTLE_LOADING_COMPLETE; false when the connection is in no loading room.
    bool Loaded(ConnectionHandler::ConnectionId connection, std::int64_t now);
    /// PLAYER_SHOOT; `NotNow` when the connection is in no battle.
    BattleRoom::Shot Shoot(ConnectionHandler::ConnectionId connection,
                           const PlayerShootRequest& request, std::int64_t now);
    /// ARROW_END_FLIGHT; false when no target waits for it.
    bool EndFlight(ConnectionHandler::ConnectionId connection, std::int64_t now);
    /// The connection closed or was evicted: its search ends, its battle is lost.
    void Gone(ConnectionHandler::ConnectionId connection, std::int64_t now);
    /// Pairing, the bot, the rooms' time-outs.
    void Tick(std::int64_t now);

    std::vector<Outgoing> TakeOutgoing();
    /// The battles that ended since the last call, to be stored.
    std::vector<std::unique_ptr<BattleRoom>> TakeFinished();

    bool IsSearching(ConnectionHandler::ConnectionId connection) const;
    bool IsInBattle(ConnectionHandler::ConnectionId connection) const;
    std::size_t Searchers() const { return m_searchers.size(); }
    std::size_t Rooms() const { return m_rooms.size(); }

private:
    struct Searcher {
        BattleSide side;
        int mode = 0;
        std::int64_t since = 0;
    };

    BattleRoom* RoomOf(ConnectionHandler::ConnectionId connection, int& side) const;
    void Open(int mode, std::array<BattleSide, 2> sides, std::int64_t now);
    void Collect();

    SeededRandom& m_random;
    std::int64_t m_botAfterMs;
    const PracticeBot& m_bot;
    std::int32_t m_nextBattleId;
    /// In the order they started searching.
    std::vector<Searcher> m_searchers;
    std::vector<std::unique_ptr<BattleRoom>> m_rooms;
    std::vector<std::unique_ptr<BattleRoom>> m_finished;
    std::vector<Outgoing> m_outgoing;
};
