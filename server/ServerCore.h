#pragma once

#include "BattleHall.h"
#include "BattleRecord.h"
#include "BattleSettings.h"
#include "ConnectionHandler.h"
#include "PlayerStore.h"
#include "SeededRandom.h"
#include "ServerSession.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class PacketWriter;

/// The game server's protocol work, with no sockets: connections are numbers, bytes go in
/// through `Receive`, are acted on by `Work` and come out of `Output`. A connection is
/// anonymous until its LOGIN; what it sends before is handled in order once the LOGIN's
/// record is loaded and before the reply. Uploads are never answered; queries are. Uploads
/// change the record in memory; `Commit` writes all of a turn's changes in one transaction,
/// and keeps them to try again while the store is busy. Searches, rooms and battles are the
/// `BattleHall`'s, on the steady clock; a finished battle's rows join the turn's transaction.
class ServerCore : public ConnectionHandler {
public:
    /// Milliseconds: the wall clock (login times in the store) and a steady clock (time-outs).
    using Clock = std::function<std::int64_t()>;
    using Log = std::function<void(const std::string&)>;

    /// Before LOGIN: uploads kept (beyond them the connection closes) and queries kept
    /// (beyond them they are dropped).
    static constexpr std::size_t MAX_EARLY_PACKETS = 32;
    static constexpr std::size_t MAX_EARLY_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_EARLY_QUERIES = 32;
    /// Bytes waiting without a complete packet beyond this close the connection.
    static constexpr std::size_t MAX_PARTIAL_BYTES = 64 * 1024;
    /// Packets acted on per connection and turn; the rest waits for the next turns.
    static constexpr std::size_t MAX_PACKETS_PER_TURN = 32;
    static constexpr std::int64_t LOGIN_TIMEOUT_MS = 15'000;
    static constexpr std::int64_t IDLE_TIMEOUT_MS = 10 * 60'000;
    /// A connection whose output stays over `MAX_UNSENT_BYTES` this long is closed.
    static constexpr std::int64_t UNSENT_TIMEOUT_MS = 10'000;
    /// Commits are put on the disk at most this long after they are made.
    static constexpr std::int64_t SYNC_INTERVAL_MS = 1'000;
    /// The most seats a stadium holds in the game.
    static constexpr std::size_t MAX_SEATS = 90;

    ServerCore(PlayerStore& store, Clock wallClock, Clock steadyClock, Log log,
               const BattleSettings& battles = {});
    ~ServerCore() override;

    /// A new anonymous connection.
    ConnectionId Open() override;
    /// Bytes that arrived on the connection; they wait for `Work`.
    bool Receive(ConnectionId id, std::span<const std::uint8_t> bytes) override;
    /// Acts on at most `MAX_PACKETS_PER_TURN` packets. False when the connection must close
    /// (a negative length, too many bytes without a packet, too much before LOGIN, a bad
    /// LOGIN, a reply that cannot be encoded).
    bool Work(ConnectionId id) override;
    bool Pending(ConnectionId id) const override;
    /// Writes the turn's changed records in one transaction; false (and every change kept
    /// for the next turn) when the store refuses.
    bool Commit() override;
    std::vector<std::uint8_t>& Output(ConnectionId id) override;
    void Close(ConnectionId id) override;
    /// Connections the core wants closed: time-outs, an older connection of an id that
    /// logged in again.
    std::vector<ConnectionId> TakeEvicted() override;
    /// Time-outs, the bad-packet summaries and the store's sync, on the steady clock.
    void Tick() override;

    /// Connections whose LOGIN has been answered.
    std::size_t LoggedIn() const { return m_loggedIn; }
    std::size_t Connections() const { return m_sessions.size(); }
    /// The most unsent output of any connection, in bytes.
    std::size_t LargestUnsent() const;
    /// Records changed and not yet in the store.
    std::size_t Uncommitted() const { return m_dirty.size(); }
    const BattleHall& Battles() const { return m_hall; }
    /// True for the MD5 text a client logs in with: 32 lower-case hex characters.
    static bool ValidId(const std::string& id);

private:
    class Requests;
    friend class Requests;

    bool HandleFrame(ServerSession& session, const Frame& frame);
    bool KeepEarly(ServerSession& session, const Frame& frame);
    bool HandleLogin(ServerSession& session, const Frame& frame);
    void Decode(ServerSession& session, std::int16_t type, std::span<const std::uint8_t> body);
    void Send(ServerSession& session, const PacketWriter& packet);
    void Changed(const ServerSession& session);
    void Evict(ServerSession& session, const std::string& why);
    void LogBad(ServerSession& session, const std::string& line);
    void LogConnection(const ServerSession& session, const std::string& line);
    void SearchBattle(ServerSession& session, const SearchBattleRequest& request);
    void BattleReport(ServerSession& session, std::int16_t type);
    void Shoot(ServerSession& session, const PlayerShootRequest& request);
    /// Sends the hall's packets and books its finished battles.
    void FlushBattles();
    void Book(const BattleRoom& room);
    /// The record of a player for a change: his session's, a changed one, or the stored one.
    PlayerRecord* RecordFor(const std::string& id, PlayerRecord& loaded);

    PlayerStore& m_store;
    Clock m_wallClock;
    Clock m_steadyClock;
    Log m_log;
    ConnectionId m_next = 1;
    std::map<ConnectionId, std::unique_ptr<ServerSession>> m_sessions;
    std::vector<ConnectionId> m_evicted;
    std::size_t m_loggedIn = 0;
    /// Records changed since the last commit, by id.
    std::map<std::string, PlayerRecord> m_dirty;
    SeededRandom m_random;
    PracticeBot m_bot;
    BattleHall m_hall;
    /// Finished battles not yet in the store.
    std::vector<BattleRecord> m_battleRows;
    /// Turns in a row whose commit failed (for one log line per busy spell).
    std::size_t m_failedCommits = 0;
    /// Commits not yet synced to the disk, and when the last sync was.
    bool m_unsynced = false;
    std::int64_t m_lastSync = 0;
    bool m_syncFailing = false;
};
