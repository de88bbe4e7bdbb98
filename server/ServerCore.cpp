#include "ServerCore.h"

#include "BattleLedger.h"
#include "Saturate.h"
#include "ServerCoreRequests.h"

#include "network/codec/ClientPackets.h"
#include "network/codec/PacketDecoder.h"
#include "network/codec/PacketReader.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

LoginReply loginReply(const PlayerRecord& r) {
    LoginReply reply;
    reply.saveVersion = r.saveVersion;
    reply.stadiumVersion = r.stadiumVersion;
    reply.chars = r.chars;
    reply.pets = r.pets;
    reply.bannerParts = r.bannerParts;
    reply.look = r.look;
    reply.coins = saturate<std::int32_t>(r.coins);
    reply.crystals = saturate<std::int32_t>(r.crystals);
    reply.rank = saturate<std::int32_t>(r.rank);
    reply.bestScore = saturate<std::int16_t>(r.bestScore);
    reply.stadiumLevel = saturate<std::int8_t>(r.stadiumLevel);
    reply.seats = r.seats;
    return reply;
}

/// The requests that only ask: before LOGIN they are dropped past their limit, not fatal.
bool isQuery(std::int16_t type) {
    return type == PacketTypes::GET_SCORES_TABLE || type == PacketTypes::GET_MY_SCORES ||
           type == PacketTypes::GET_ONLINE;
}

} // namespace

ServerCore::ServerCore(PlayerStore& store, Clock wallClock, Clock steadyClock, Log log,
                       const BattleSettings& battles)
    : m_store(store), m_wallClock(std::move(wallClock)), m_steadyClock(std::move(steadyClock)),
      m_log(std::move(log)), m_random(battles.seed), m_bot(battles.botHits),
      m_hall(m_random, battles.botAfterMs, m_bot, store.LastBattleId() + 1) {}

ServerCore::~ServerCore() = default;

bool ServerCore::ValidId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

ServerCore::ConnectionId ServerCore::Open() {
    auto session = std::make_unique<ServerSession>();
    session->id = m_next++;
    session->openedAt = session->lastHeard = m_steadyClock();
    const ConnectionId id = session->id;
    m_sessions.emplace(id, std::move(session));
    return id;
}

void ServerCore::Close(ConnectionId id) {
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        return;
    }
    ServerSession& session = *it->second;
    if (const std::size_t left = session.badPackets.TakeSuppressed(m_steadyClock(), true)) {
        LogConnection(session, std::to_string(left) + " more bad packets suppressed");
    }
    if (session.loggedIn) {
        --m_loggedIn;
    }
    m_sessions.erase(it);
    m_hall.Gone(id, m_steadyClock());
    FlushBattles();
}

std::vector<std::uint8_t>& ServerCore::Output(ConnectionId id) {
    return m_sessions.at(id)->out;
}

std::vector<ServerCore::ConnectionId> ServerCore::TakeEvicted() {
    return std::exchange(m_evicted, {});
}

std::size_t ServerCore::LargestUnsent() const {
    std::size_t largest = 0;
    for (const auto& [id, session] : m_sessions) {
        largest = std::max(largest, session->out.size());
    }
    return largest;
}

void ServerCore::LogConnection(const ServerSession& session, const std::string& line) {
    m_log("connection " + std::to_string(session.id) + ": " + line);
}

void ServerCore::LogBad(ServerSession& session, const std::string& line) {
    if (session.badPackets.Admit(m_steadyClock())) {
        LogConnection(session, line);
    }
}

void ServerCore::Evict(ServerSession& session, const std::string& why) {
    if (session.closing) {
        return;
    }
    LogConnection(session, why + ", closed");
    session.closing = true;
    if (session.loggedIn) {
        session.loggedIn = false;
        --m_loggedIn;
    }
    m_evicted.push_back(session.id);
    // A search ends, a battle is lost at once; the packets go out with the turn's flush.
    m_hall.Gone(session.id, m_steadyClock());
}

void ServerCore::Tick() {
    const std::int64_t now = m_steadyClock();
    if (m_unsynced && now - m_lastSync >= SYNC_INTERVAL_MS) {
        m_lastSync = now;
        m_unsynced = !m_store.Sync();
        if (m_unsynced && !m_syncFailing) {
            m_log("store: " + m_store.LastError() + "; tried again every second");
        }
        m_syncFailing = m_unsynced;
    }
    for (auto& [id, owned] : m_sessions) {
        ServerSession& session = *owned;
        if (const std::size_t left = session.badPackets.TakeSuppressed(now, false)) {
            LogConnection(session, std::to_string(left) + " more bad packets suppressed");
        }
        if (session.out.size() <= MAX_UNSENT_BYTES) {
            session.overCapSince = -1;
        } else if (session.overCapSince < 0) {
            session.overCapSince = now;
        } else if (now - session.overCapSince >= UNSENT_TIMEOUT_MS) {
            Evict(session, "more than 1 MiB unsent for 10 s");
            continue;
        }
        if (!session.loggedIn && now - session.openedAt >= LOGIN_TIMEOUT_MS) {
            Evict(session, "no LOGIN within 15 s");
        } else if (session.loggedIn && now - session.lastHeard >= IDLE_TIMEOUT_MS) {
            Evict(session, "silent for 10 minutes");
        }
    }
    m_hall.Tick(now);
    FlushBattles();
}

void ServerCore::Send(ServerSession& session, const PacketWriter& packet) {
    const std::vector<std::uint8_t> bytes = packet.bytes();
    if (bytes.empty()) {
        LogConnection(session, "its " + PacketDecoder::KindName(packet.type()) + " reply of " +
                                   std::to_string(packet.bodyLength()) +
                                   " bytes does not fit in a packet, closed");
        session.closing = true;
        return;
    }
    session.out.insert(session.out.end(), bytes.begin(), bytes.end());
}

void ServerCore::Changed(const ServerSession& session) {
    if (session.record) {
        m_dirty.insert_or_assign(session.playerId, *session.record);
    }
}

bool ServerCore::Commit() {
    if (m_dirty.empty() && m_battleRows.empty()) {
        return true;
    }
    bool saved = m_store.Begin();
    for (auto it = m_dirty.begin(); saved && it != m_dirty.end(); ++it) {
        saved = m_store.Save(it->second);
    }
    for (auto it = m_battleRows.begin(); saved && it != m_battleRows.end(); ++it) {
        saved = m_store.SaveBattle(*it);
    }
    saved = saved && m_store.Commit();
    if (!saved) {
        m_store.Rollback();
        if (m_failedCommits++ == 0) {
            m_log("store: " + m_store.LastError() + "; " + std::to_string(m_dirty.size()) +
                  " changed records are kept and written once it can");
        }
        return false;
    }
    if (m_failedCommits > 0) {
        m_log("store: the kept records are written, after " + std::to_string(m_failedCommits) +
              " failed turns");
        m_failedCommits = 0;
    }
    m_dirty.clear();
    m_unsynced = true;
    return true;
}

bool ServerCore::Receive(ConnectionId id, std::span<const std::uint8_t> bytes) {
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end() || it->second->closing) {
        return false;
    }
    it->second->in.append(bytes);
    it->second->lastHeard = m_steadyClock();
    return true;
}

bool ServerCore::Pending(ConnectionId id) const {
    const auto it = m_sessions.find(id);
    return it != m_sessions.end() && it->second->pending && !it->second->closing;
}

bool ServerCore::Work(ConnectionId id) {
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        return false;
    }
    ServerSession& session = *it->second;
    session.pending = false;
    Frame frame;
    for (std::size_t handled = 0; !session.closing; ++handled) {
        if (handled == MAX_PACKETS_PER_TURN) {
            session.pending = true;
            break;
        }
        const FrameSplitter::Status status = session.in.next(frame);
        if (status == FrameSplitter::Status::NeedMore) {
            if (session.in.waiting() > MAX_PARTIAL_BYTES) {
                LogConnection(session, "64 KiB without a complete packet, closed");
                session.closing = true;
            }
            break;
        }
        if (status == FrameSplitter::Status::NegativeLength) {
            LogConnection(session, "a negative length, closed");
            session.closing = true;
        } else if (!HandleFrame(session, frame)) {
            session.closing = true;
        }
    }
    FlushBattles();
    return !session.closing;
}

bool ServerCore::HandleFrame(ServerSession& session, const Frame& frame) {
    if (frame.type == PacketTypes::LOGIN) {
        return HandleLogin(session, frame);
    }
    if (!session.loggedIn) {
        return KeepEarly(session, frame);
    }
    Decode(session, frame.type, frame.body);
    return true;
}

bool ServerCore::KeepEarly(ServerSession& session, const Frame& frame) {
    if (isQuery(frame.type)) {
        if (session.earlyQueries == MAX_EARLY_QUERIES) {
            LogConnection(session, "more than " + std::to_string(MAX_EARLY_QUERIES) +
                                       " queries before LOGIN: the rest are dropped");
        }
        if (session.earlyQueries++ >= MAX_EARLY_QUERIES) {
            return true;
        }
    } else {
        session.earlyBytes += 4 + frame.body.size();
        if (++session.earlyUploads > MAX_EARLY_PACKETS || session.earlyBytes > MAX_EARLY_BYTES) {
            LogConnection(session, "too much before LOGIN, closed");
            return false;
        }
    }
    session.early.emplace_back(frame.type,
                               std::vector<std::uint8_t>(frame.body.begin(), frame.body.end()));
    return true;
}

bool ServerCore::HandleLogin(ServerSession& session, const Frame& frame) {
    PacketReader in(frame.body);
    LoginRequest login;
    if (!LoginRequest::decode(in, login)) {
        LogConnection(session, "a LOGIN that cannot be read, closed");
        return false;
    }
    if (!ValidId(login.id)) {
        LogConnection(session, "a LOGIN whose id is not 32 lower-case hex characters, closed");
        return false;
    }
    if (session.loggedIn && login.id != session.playerId) {
        LogConnection(session, "a second LOGIN with another id, closed");
        return false;
    }
    if (!session.loggedIn) {
        std::optional<PlayerRecord> record;
        if (const auto changed = m_dirty.find(login.id); changed != m_dirty.end()) {
            record = changed->second;
        } else {
            record = m_store.Load(login.id);
            if (m_store.Failed()) {
                m_log("store: " + m_store.LastError());
                LogConnection(session, "its record cannot be read, closed");
                return false;
            }
        }
        if (!record) {
            record = PlayerRecord{};
            record->id = login.id;
        }
        // One connection per id: the older one goes.
        for (auto& [otherId, other] : m_sessions) {
            if (otherId != session.id && other->loggedIn && other->playerId == login.id) {
                Evict(*other, "its id logged in again on connection " + std::to_string(session.id));
            }
        }
        session.playerId = login.id;
        session.record = std::move(record);
        session.loggedIn = true;
        ++m_loggedIn;
    }
    PlayerRecord& record = *session.record;
    record.name = login.name;
    // The server counts battles too: a game that reports fewer must not undo its count.
    record.onlineGames = std::max<std::int64_t>(record.onlineGames, login.onlineGames);
    record.localGames = login.localGames;
    record.lastLogin = m_wallClock();
    Changed(session);
    // What came before LOGIN belongs to this player and is in the reply.
    for (const auto& [type, body] : std::exchange(session.early, {})) {
        Decode(session, type, body);
    }
    // A battle that an evicted older connection of this id lost is in the record it answers.
    FlushBattles();
    Send(session, loginReply(*session.record).encode());
    return !session.closing;
}

void ServerCore::Decode(ServerSession& session, std::int16_t type,
                        std::span<const std::uint8_t> body) {
    Requests requests(*this, session);
    const DecodeOutcome outcome = PacketDecoder::DecodeRequest(Frame{type, body}, requests);
    if (outcome.status != DecodeOutcome::Status::Handled) {
        LogBad(session,
               (outcome.status == DecodeOutcome::Status::Unknown ? "skipped " : "dropped ") +
                   outcome.reason);
    }
}

void ServerCore::SearchBattle(ServerSession& session, const SearchBattleRequest& request) {
    if (!session.record) {
        return;
    }
    const PlayerRecord& record = *session.record;
    BattleSide who;
    who.connection = session.id;
    who.id = session.playerId;
    who.name = record.name;
    who.rank = record.rank;
    who.look = record.look;
    const std::string mode = std::to_string(request.mode);
    switch (m_hall.StartSearch(who, request, record.crystals, m_steadyClock())) {
    case BattleHall::Search::Taken:
    case BattleHall::Search::Replaced:
        break;
    case BattleHall::Search::InBattle:
        LogBad(session, "SEARCH_BATLLE during a battle is ignored");
        break;
    case BattleHall::Search::BadMode:
        LogBad(session, "SEARCH_BATLLE for the unknown mode " + mode + " is ignored");
        break;
    case BattleHall::Search::NotCovered:
        LogConnection(session, "SEARCH_BATLLE for mode " + mode + ", a bet of " +
                                   std::to_string(BattleRules::Stake(request.mode)) +
                                   " crystals, with " + std::to_string(record.crystals) +
                                   " in the store is ignored");
        break;
    }
}

void ServerCore::BattleReport(ServerSession& session, std::int16_t type) {
    const std::int64_t now = m_steadyClock();
    if (type == PacketTypes::BATTLE_LOADING_COMPLETE) {
        if (!m_hall.Loaded(session.id, now)) {
            LogBad(session, "BATTLE_LOADING_COMPLETE outside a loading room is dropped");
        }
    } else if (type == PacketTypes::ARROW_END_FLIGHT) {
        if (!m_hall.EndFlight(session.id, now)) {
            LogBad(session, "ARROW_END_FLIGHT without a target waiting for it is dropped");
        }
    } else if (type == PacketTypes::EXIT_SEARCH_BATTLE) {
        // From a player neither searching nor in a battle it is the menu closing: ignored.
        if (m_hall.StopSearch(session.id, now) == BattleHall::Exit::LeftBattle) {
            LogConnection(session, "left its battle, which it loses");
        }
    }
}

void ServerCore::Shoot(ServerSession& session, const PlayerShootRequest& request) {
    switch (m_hall.Shoot(session.id, request, m_steadyClock())) {
    case BattleRoom::Shot::Counted:
        break;
    case BattleRoom::Shot::Repeated:
        LogBad(session, "a second PLAYER_SHOOT for one target is dropped");
        break;
    case BattleRoom::Shot::NotNow:
        LogBad(session, "PLAYER_SHOOT without a target is dropped");
        break;
    case BattleRoom::Shot::BadAngle:
        LogBad(session, "PLAYER_SHOOT with a bow angle that is no number is dropped");
        break;
    }
}

void ServerCore::FlushBattles() {
    for (BattleHall::Outgoing& out : m_hall.TakeOutgoing()) {
        const auto it = m_sessions.find(out.connection);
        if (it != m_sessions.end() && !it->second->closing) {
            Send(*it->second, EncodeBattlePacket(out.packet));
        }
    }
    for (const auto& room : m_hall.TakeFinished()) {
        Book(*room);
    }
}

PlayerRecord* ServerCore::RecordFor(const std::string& id, PlayerRecord& loaded) {
    for (auto& [connection, session] : m_sessions) {
        if (session->loggedIn && session->playerId == id && session->record) {
            return &*session->record;
        }
    }
    if (const auto changed = m_dirty.find(id); changed != m_dirty.end()) {
        return &changed->second;
    }
    if (auto stored = m_store.Load(id)) {
        loaded = std::move(*stored);
        return &loaded;
    }
    m_log("store: the record of " + id + " for a battle's result cannot be read" +
          (m_store.Failed() ? ": " + m_store.LastError() : ""));
    return nullptr;
}

void ServerCore::Book(const BattleRoom& room) {
    static constexpr const char* kVerdicts[] = {"won by the first", "won by the second", "a draw",
                                                "cancelled"};
    m_log("battle " + std::to_string(room.BattleId1()) + " of mode " + std::to_string(room.Mode()) +
          " between " + room.Side(0).id + " and " + room.Side(1).id + ": " +
          kVerdicts[static_cast<int>(room.GetVerdict())] + " after " +
          std::to_string(room.Targets()) + " targets");
    if (room.GetVerdict() != BattleRules::Verdict::Cancelled) {
        for (int side : {0, 1}) {
            if (room.Side(side).bot) {
                continue;
            }
            PlayerRecord loaded;
            if (PlayerRecord* record = RecordFor(room.Side(side).id, loaded)) {
                BattleLedger::Apply(room, side, *record);
                m_dirty.insert_or_assign(room.Side(side).id, PlayerRecord(*record));
            }
        }
    }
    m_battleRows.push_back(BattleLedger::RecordOf(room, m_wallClock(), m_steadyClock()));
}
