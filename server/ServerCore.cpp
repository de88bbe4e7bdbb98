#include "ServerCore.h"

#include "network/codec/ClientPackets.h"
#include "network/codec/IdList.h"
#include "network/codec/PacketDecoder.h"
#include "network/codec/PacketReader.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/RequestHandler.h"
#include "network/codec/ServerPackets.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace {

constexpr int kCharTableSize = 31;
constexpr int kPetTableSize = 11;
constexpr int kTableRows = 10;
constexpr int kLastFirstRow = 90;

template <typename T> T saturate(std::int64_t value) {
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max()));
}

std::string writeSeats(const std::vector<SeatEntry>& seats) {
    std::string text;
    for (const SeatEntry& seat : seats) {
        for (int n : {seat.kind, seat.x, seat.y}) {
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(n);
        }
    }
    return text;
}

std::vector<SeatEntry> readSeats(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int n = 0;
        std::from_chars(text.data() + start, text.data() + end, n);
        numbers.push_back(n);
        start = end + 1;
    }
    std::vector<SeatEntry> seats;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        seats.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    }
    return seats;
}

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
    reply.seats = readSeats(r.seats);
    return reply;
}

} // namespace

struct ServerCore::Session {
    ConnectionId id = 0;
    FrameSplitter in;
    std::vector<std::uint8_t> out;
    /// The online id once LOGIN was handled.
    std::string playerId;
    bool loggedIn = false;
    /// Packets that came before LOGIN: type and body.
    std::vector<std::pair<std::int16_t, std::vector<std::uint8_t>>> early;
    std::size_t earlyBytes = 0;
};

/// Acts on one logged-in connection's requests.
class ServerCore::Requests : public RequestHandler {
public:
    Requests(ServerCore& core, Session& session) : m_core(core), m_session(session) {}

    void onLogin(const LoginRequest&) override {}
    void onSaveGame(const SaveGameRequest& request) override {
        Update([&](PlayerRecord& r) {
            r.chars = IdList::Join(r.chars, request.chars, kCharTableSize);
            r.pets = IdList::Join(r.pets, request.pets, kPetTableSize);
            r.bestScore = std::max<std::int64_t>(r.bestScore, request.bestScore);
            if (request.saveVersion > r.saveVersion) {
                r.saveVersion = request.saveVersion;
                r.coins = request.coins;
                r.crystals = request.crystals;
            }
        });
    }
    void onSaveStadium(const SaveStadiumRequest& request) override {
        const bool seatsValid =
            std::all_of(request.seats.begin(), request.seats.end(),
                        [](const SeatEntry& seat) { return seat.kind >= 1 && seat.kind <= 5; });
        if (request.level < 1 || request.level > 5 || !seatsValid) {
            m_core.m_log("connection " + std::to_string(m_session.id) +
                         ": SAVE_STADIUM with level " + std::to_string(request.level) +
                         " or a seat kind outside 1-5 is dropped");
            return;
        }
        Update([&](PlayerRecord& r) {
            if (request.version > r.stadiumVersion) {
                r.stadiumVersion = request.version;
                r.stadiumLevel = request.level;
                r.seats = writeSeats(request.seats);
            }
        });
    }
    void onSaveBannerParts(const SaveBannerPartsRequest& request) override {
        Update([&](PlayerRecord& r) {
            r.bannerParts = IdList::JoinBannerParts(r.bannerParts, request.parts);
        });
    }
    void onChangeBaner(const ChangeBanerRequest& request) override {
        Update([&](PlayerRecord& r) {
            r.look = request.look;
            for (std::uint32_t* colour :
                 {&r.look.bgColor, &r.look.bgDecoColor, &r.look.iconColor, &r.look.outerColor}) {
                *colour &= 0xFFFFFFu;
            }
        });
    }
    void onScoresTable(const ScoresTableRequest& request) override {
        ScoresTableReply reply;
        reply.table = static_cast<std::int8_t>(request.table);
        reply.firstRow = request.firstRow;
        const bool rowOk = request.firstRow >= 0 && request.firstRow <= kLastFirstRow &&
                           request.firstRow % kTableRows == 0;
        if (request.table < 1 || request.table > 3 || !rowOk) {
            reply.hasRows = false;
            m_core.Send(m_session, reply.encode());
            return;
        }
        const auto rows = m_core.m_store.Rows(static_cast<PlayerStore::Table>(request.table),
                                              request.firstRow, kTableRows);
        for (std::size_t i = 0; i < rows.size() && i < reply.rows.size(); ++i) {
            reply.rows[i] = {rows[i].name, saturate<std::int32_t>(rows[i].value)};
        }
        m_core.Send(m_session, reply.encode());
    }
    void onSearchBattle(const SearchBattleRequest&) override {}
    void onPlayerShoot(const PlayerShootRequest&) override {}
    void onEmpty(std::int16_t type) override {
        if (type == PacketTypes::GET_ONLINE) {
            m_core.Send(m_session,
                        OnlineCountReply{
                            saturate<std::int32_t>(static_cast<std::int64_t>(m_core.LoggedIn()))}
                            .encode());
        } else if (type == PacketTypes::GET_MY_SCORES) {
            const auto record = m_core.m_store.Load(m_session.playerId);
            if (!record) {
                return;
            }
            MyScoresReply reply;
            auto& store = m_core.m_store;
            reply.rankPos =
                saturate<std::int32_t>(store.Position(PlayerStore::Table::Rank, record->rank));
            reply.pvpScorePos = saturate<std::int32_t>(
                store.Position(PlayerStore::Table::PvpScore, record->pvpScore));
            reply.localScorePos = saturate<std::int32_t>(
                store.Position(PlayerStore::Table::BestScore, record->bestScore));
            reply.pvpScore = saturate<std::int32_t>(record->pvpScore);
            m_core.Send(m_session, reply.encode());
        }
    }

private:
    template <typename Change> void Update(Change change) {
        std::optional<PlayerRecord> record = m_core.m_store.Load(m_session.playerId);
        if (!record) {
            m_core.m_log("store: " + m_core.m_store.LastError());
            return;
        }
        change(*record);
        if (!m_core.m_store.Save(*record)) {
            m_core.m_log("store: " + m_core.m_store.LastError());
        }
    }

    ServerCore& m_core;
    Session& m_session;
};

ServerCore::ServerCore(PlayerStore& store, Clock clock, Log log)
    : m_store(store), m_clock(std::move(clock)), m_log(std::move(log)) {}

ServerCore::~ServerCore() = default;

ServerCore::ConnectionId ServerCore::Open() {
    auto session = std::make_unique<Session>();
    session->id = m_next++;
    const ConnectionId id = session->id;
    m_sessions.emplace(id, std::move(session));
    return id;
}

void ServerCore::Close(ConnectionId id) {
    m_sessions.erase(id);
}

std::vector<std::uint8_t>& ServerCore::Output(ConnectionId id) {
    return m_sessions.at(id)->out;
}

std::vector<ServerCore::ConnectionId> ServerCore::TakeEvicted() {
    return std::exchange(m_evicted, {});
}

std::size_t ServerCore::LoggedIn() const {
    return static_cast<std::size_t>(std::count_if(
        m_sessions.begin(), m_sessions.end(), [](const auto& s) { return s.second->loggedIn; }));
}

void ServerCore::Send(Session& session, const PacketWriter& packet) {
    const std::vector<std::uint8_t> bytes = packet.bytes();
    session.out.insert(session.out.end(), bytes.begin(), bytes.end());
}

bool ServerCore::Receive(ConnectionId id, std::span<const std::uint8_t> bytes) {
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        return false;
    }
    Session& session = *it->second;
    session.in.append(bytes);
    Frame frame;
    while (true) {
        const FrameSplitter::Status status = session.in.next(frame);
        if (status == FrameSplitter::Status::NeedMore) {
            break;
        }
        if (status == FrameSplitter::Status::NegativeLength) {
            m_log("connection " + std::to_string(id) + ": a negative length, closed");
            return false;
        }
        if (!HandleFrame(session, frame)) {
            return false;
        }
    }
    if (session.in.waiting() > MAX_PARTIAL_BYTES) {
        m_log("connection " + std::to_string(id) + ": 64 KiB without a complete packet, closed");
        return false;
    }
    return true;
}

bool ServerCore::HandleFrame(Session& session, const Frame& frame) {
    if (frame.type == PacketTypes::LOGIN) {
        return HandleLogin(session, frame);
    }
    if (!session.loggedIn) {
        session.earlyBytes += 4 + frame.body.size();
        if (session.early.size() >= MAX_EARLY_PACKETS || session.earlyBytes > MAX_EARLY_BYTES) {
            m_log("connection " + std::to_string(session.id) + ": too much before LOGIN, closed");
            return false;
        }
        session.early.emplace_back(frame.type,
                                   std::vector<std::uint8_t>(frame.body.begin(), frame.body.end()));
        return true;
    }
    Decode(session, frame.type, frame.body);
    return true;
}

bool ServerCore::HandleLogin(Session& session, const Frame& frame) {
    if (session.loggedIn) {
        m_log("connection " + std::to_string(session.id) + ": a second LOGIN, closed");
        return false;
    }
    PacketReader in(frame.body);
    LoginRequest login;
    if (!LoginRequest::decode(in, login) || login.id.empty()) {
        m_log("connection " + std::to_string(session.id) + ": a LOGIN that cannot be read, closed");
        return false;
    }
    const auto record =
        m_store.Login(login.id, login.name, login.onlineGames, login.localGames, m_clock());
    if (!record) {
        m_log("store: " + m_store.LastError());
        return false;
    }
    // One connection per id: the older one goes.
    for (const auto& [otherId, other] : m_sessions) {
        if (otherId != session.id && other->loggedIn && other->playerId == login.id) {
            m_evicted.push_back(otherId);
            other->loggedIn = false;
        }
    }
    session.playerId = login.id;
    session.loggedIn = true;
    // What came before LOGIN belongs to this player and is in the reply.
    for (const auto& [type, body] : std::exchange(session.early, {})) {
        Decode(session, type, body);
    }
    session.earlyBytes = 0;
    const auto stored = m_store.Load(login.id);
    Send(session, loginReply(stored ? *stored : *record).encode());
    return true;
}

void ServerCore::Decode(Session& session, std::int16_t type, std::span<const std::uint8_t> body) {
    Requests requests(*this, session);
    const DecodeOutcome outcome = PacketDecoder::DecodeRequest(Frame{type, body}, requests);
    if (outcome.status != DecodeOutcome::Status::Handled) {
        m_log("connection " + std::to_string(session.id) + ": " +
              (outcome.status == DecodeOutcome::Status::Unknown ? "skipped " : "dropped ") +
              outcome.reason);
    }
}
