#include "BattleRoom.h"

#include "BattleTargets.h"
#include "PracticeBot.h"
#include "Saturate.h"

#include <utility>

BattleRoom::BattleRoom(int mode, std::array<BattleSide, 2> sides, std::int32_t battleId1,
                       std::int32_t battleId2, std::int64_t now, SeededRandom& random,
                       const PracticeBot& bot)
    : m_mode(mode), m_sides(std::move(sides)), m_battleId1(battleId1), m_battleId2(battleId2),
      m_random(random), m_bot(bot), m_startedAt(now) {
    for (int side : {0, 1}) {
        Queue(side, RoomFor(side));
    }
    for (int side : {0, 1}) {
        if (Side(side).bot) {
            Loaded(side, now);
        }
    }
}

BattleRoomReply BattleRoom::RoomFor(int side) const {
    const BattleSide& other = Side(1 - side);
    BattleRoomReply room;
    room.battleId1 = m_battleId1;
    room.battleId2 = m_battleId2;
    room.id = other.id;
    room.name = other.name;
    room.skin = other.skin;
    room.petSkin = other.petSkin;
    room.rank = saturate<std::int16_t>(other.rank);
    room.look = other.look;
    return room;
}

int BattleRoom::SideOf(ConnectionHandler::ConnectionId connection) const {
    for (int side : {0, 1}) {
        if (connection != 0 && Side(side).connection == connection) {
            return side;
        }
    }
    return -1;
}

void BattleRoom::Queue(int side, BattlePacket packet) {
    m_messages.push_back({side, std::move(packet)});
}

std::vector<BattleRoom::Message> BattleRoom::TakeMessages() {
    return std::exchange(m_messages, {});
}

bool BattleRoom::Loaded(int side, std::int64_t now) {
    Flight& flight = m_flights.at(static_cast<std::size_t>(side));
    if (m_stage != Stage::Loading || flight.loaded) {
        return false;
    }
    flight.loaded = true;
    if (m_flights[0].loaded && m_flights[1].loaded) {
        m_stage = Stage::Playing;
        ShowNext(now);
    }
    return true;
}

void BattleRoom::ShowNext(std::int64_t now) {
    ++m_target;
    m_shownAt = now;
    for (Flight& flight : m_flights) {
        flight.shot = flight.hit = flight.ended = false;
    }
    const ShowTargetReply target = BattleTargets::Draw(m_target, m_random);
    for (int side : {0, 1}) {
        Queue(side, target);
    }
}

BattleRoom::Shot BattleRoom::Shoot(int side, bool hit, float angle) {
    Flight& flight = m_flights.at(static_cast<std::size_t>(side));
    if (m_stage != Stage::Playing) {
        return Shot::NotNow;
    }
    if (flight.shot) {
        return Shot::Repeated;
    }
    if (!BattleRules::ClampAngle(angle)) {
        return Shot::BadAngle;
    }
    flight.shot = true;
    flight.hit = hit;
    Queue(1 - side, PlayerShootRelay{Side(side).id, static_cast<std::int8_t>(hit ? 1 : 0), angle});
    return Shot::Counted;
}

bool BattleRoom::EndFlight(int side, std::int64_t now) {
    Flight& flight = m_flights.at(static_cast<std::size_t>(side));
    if (m_stage != Stage::Playing || flight.ended) {
        return false;
    }
    flight.ended = true;
    if (m_flights[0].ended && m_flights[1].ended) {
        Decide(now);
    }
    return true;
}

void BattleRoom::BotShoots(int side) {
    Flight& flight = m_flights.at(static_cast<std::size_t>(side));
    const float angle = PracticeBot::DrawAngle(m_random);
    flight.shot = true;
    flight.hit = m_bot.Hits(m_target);
    flight.ended = true;
    Queue(1 - side,
          PlayerShootRelay{Side(side).id, static_cast<std::int8_t>(flight.hit ? 1 : 0), angle});
}

void BattleRoom::Tick(std::int64_t now) {
    if (m_stage == Stage::Loading) {
        if (now - m_startedAt >= BattleRules::LOADING_TIMEOUT_MS) {
            Finish(BattleRules::Verdict::Cancelled, now);
        }
        return;
    }
    if (m_stage != Stage::Playing) {
        return;
    }
    for (int side : {0, 1}) {
        if (Side(side).bot && !m_flights[static_cast<std::size_t>(side)].shot &&
            now - m_shownAt >= PracticeBot::SHOT_DELAY_MS) {
            BotShoots(side);
        }
    }
    if ((m_flights[0].ended && m_flights[1].ended) ||
        now - m_shownAt >= BattleRules::TARGET_TIMEOUT_MS) {
        Decide(now);
    }
}

void BattleRoom::Decide(std::int64_t now) {
    const bool first = m_flights[0].shot && m_flights[0].hit;
    const bool second = m_flights[1].shot && m_flights[1].hit;
    m_hits[0] += first ? 1 : 0;
    m_hits[1] += second ? 1 : 0;
    if (first != second) {
        Finish(first ? BattleRules::Verdict::FirstWins : BattleRules::Verdict::SecondWins, now);
    } else if (m_target >= BattleRules::MAX_TARGETS) {
        Finish(BattleRules::Verdict::Draw, now);
    } else {
        ShowNext(now);
    }
}

void BattleRoom::Leave(int side, std::int64_t now) {
    if (m_stage == Stage::Loading) {
        Finish(BattleRules::Verdict::Cancelled, now);
    } else if (m_stage == Stage::Playing) {
        Finish(side == 0 ? BattleRules::Verdict::SecondWins : BattleRules::Verdict::FirstWins, now);
    }
}

BattleOutcome BattleRoom::OutcomeOf(int side) const {
    const BattleRules::Reward reward = BattleRules::RewardOf(m_mode, m_verdict, side);
    return {Side(side).id, reward.coins, reward.crystals, reward.rankChange};
}

void BattleRoom::Finish(BattleRules::Verdict verdict, std::int64_t now) {
    m_stage = Stage::Over;
    m_verdict = verdict;
    m_endedAt = now;
    for (int side : {0, 1}) {
        // A cancelled room answers only those who loaded: the others never started.
        if (verdict == BattleRules::Verdict::Cancelled &&
            !m_flights[static_cast<std::size_t>(side)].loaded) {
            continue;
        }
        Queue(side,
              BattleResultReply{m_battleId1, m_battleId2, OutcomeOf(side), OutcomeOf(1 - side)});
    }
}
