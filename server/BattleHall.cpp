#include "BattleHall.h"

#include "BattleRules.h"
#include "SeededRandom.h"

#include <algorithm>
#include <utility>

BattleHall::BattleHall(SeededRandom& random, std::int64_t botAfterMs, const PracticeBot& bot,
                       std::int32_t firstBattleId)
    : m_random(random), m_botAfterMs(botAfterMs), m_bot(bot),
      m_nextBattleId(std::max<std::int32_t>(firstBattleId, 1)) {}

BattleHall::~BattleHall() = default;

BattleRoom* BattleHall::RoomOf(ConnectionHandler::ConnectionId connection, int& side) const {
    for (const auto& room : m_rooms) {
        side = room->SideOf(connection);
        if (side >= 0) {
            return room.get();
        }
    }
    side = -1;
    return nullptr;
}

bool BattleHall::IsSearching(ConnectionHandler::ConnectionId connection) const {
    return std::any_of(m_searchers.begin(), m_searchers.end(),
                       [&](const Searcher& s) { return s.side.connection == connection; });
}

bool BattleHall::IsInBattle(ConnectionHandler::ConnectionId connection) const {
    int side = -1;
    return RoomOf(connection, side) != nullptr;
}

BattleHall::Search BattleHall::StartSearch(const BattleSide& who,
                                           const SearchBattleRequest& request,
                                           std::int64_t crystals, std::int64_t now) {
    if (IsInBattle(who.connection)) {
        return Search::InBattle;
    }
    if (!BattleRules::ValidMode(request.mode)) {
        return Search::BadMode;
    }
    if (!BattleRules::Covers(crystals, request.mode)) {
        return Search::NotCovered;
    }
    BattleSide side = who;
    side.skin = request.skin;
    side.petSkin = request.petSkin;
    side.bot = false;
    for (Searcher& searcher : m_searchers) {
        if (searcher.side.connection == who.connection) {
            // A new search keeps its place in the queue.
            searcher.side = std::move(side);
            searcher.mode = request.mode;
            return Search::Replaced;
        }
    }
    m_searchers.push_back({std::move(side), request.mode, now});
    return Search::Taken;
}

BattleHall::Exit BattleHall::StopSearch(ConnectionHandler::ConnectionId connection,
                                        std::int64_t now) {
    const auto erased = std::erase_if(
        m_searchers, [&](const Searcher& s) { return s.side.connection == connection; });
    if (erased > 0) {
        return Exit::Stopped;
    }
    int side = -1;
    if (BattleRoom* room = RoomOf(connection, side)) {
        room->Leave(side, now);
        Collect();
        return Exit::LeftBattle;
    }
    return Exit::Ignored;
}

bool BattleHall::Loaded(ConnectionHandler::ConnectionId connection, std::int64_t now) {
    int side = -1;
    BattleRoom* room = RoomOf(connection, side);
    const bool taken = room != nullptr && room->Loaded(side, now);
    Collect();
    return taken;
}

BattleRoom::Shot BattleHall::Shoot(ConnectionHandler::ConnectionId connection,
                                   const PlayerShootRequest& request, std::int64_t) {
    int side = -1;
    BattleRoom* room = RoomOf(connection, side);
    if (room == nullptr) {
        return BattleRoom::Shot::NotNow;
    }
    const BattleRoom::Shot shot = room->Shoot(side, request.hit, request.angle);
    Collect();
    return shot;
}

bool BattleHall::EndFlight(ConnectionHandler::ConnectionId connection, std::int64_t now) {
    int side = -1;
    BattleRoom* room = RoomOf(connection, side);
    const bool taken = room != nullptr && room->EndFlight(side, now);
    Collect();
    return taken;
}

void BattleHall::Gone(ConnectionHandler::ConnectionId connection, std::int64_t now) {
    std::erase_if(m_searchers, [&](const Searcher& s) { return s.side.connection == connection; });
    int side = -1;
    if (BattleRoom* room = RoomOf(connection, side)) {
        room->Disconnect(side);
        room->Leave(side, now);
        Collect();
    }
}

void BattleHall::Open(int mode, std::array<BattleSide, 2> sides, std::int64_t now) {
    const std::int32_t id1 = m_nextBattleId;
    m_nextBattleId = m_nextBattleId == INT32_MAX ? 1 : m_nextBattleId + 1;
    const std::int32_t id2 = m_random.positiveId();
    m_rooms.push_back(
        std::make_unique<BattleRoom>(mode, std::move(sides), id1, id2, now, m_random, m_bot));
}

void BattleHall::Tick(std::int64_t now) {
    // Pairs, oldest first: each searcher takes the oldest later one of its mode and
    // another id.
    std::vector<bool> paired(m_searchers.size(), false);
    for (std::size_t i = 0; i < m_searchers.size(); ++i) {
        for (std::size_t j = i + 1; j < m_searchers.size() && !paired[i]; ++j) {
            const Searcher& a = m_searchers[i];
            const Searcher& b = m_searchers[j];
            if (!paired[j] && a.mode == b.mode && a.side.id != b.side.id) {
                paired[i] = paired[j] = true;
                Open(a.mode, {a.side, b.side}, now);
            }
        }
        if (!paired[i] && m_botAfterMs != NO_BOT && now - m_searchers[i].since >= m_botAfterMs) {
            paired[i] = true;
            const Searcher& a = m_searchers[i];
            Open(a.mode, {a.side, PracticeBot::Facing(a.side, m_random)}, now);
        }
    }
    std::vector<Searcher> waiting;
    for (std::size_t i = 0; i < m_searchers.size(); ++i) {
        if (!paired[i]) {
            waiting.push_back(std::move(m_searchers[i]));
        }
    }
    m_searchers = std::move(waiting);
    for (const auto& room : m_rooms) {
        room->Tick(now);
    }
    Collect();
}

void BattleHall::Collect() {
    for (const auto& room : m_rooms) {
        for (BattleRoom::Message& message : room->TakeMessages()) {
            const ConnectionHandler::ConnectionId to = room->Side(message.side).connection;
            if (to != 0) {
                m_outgoing.push_back({to, std::move(message.packet)});
            }
        }
    }
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        if ((*it)->GetStage() == BattleRoom::Stage::Over) {
            m_finished.push_back(std::move(*it));
            it = m_rooms.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<BattleHall::Outgoing> BattleHall::TakeOutgoing() {
    return std::exchange(m_outgoing, {});
}

std::vector<std::unique_ptr<BattleRoom>> BattleHall::TakeFinished() {
    return std::exchange(m_finished, {});
}
