#pragma once

#include "BattlePacket.h"
#include "BattleRules.h"
#include "BattleSide.h"

#include <array>
#include <cstdint>
#include <vector>

class PracticeBot;
class SeededRandom;

/// One battle between two sides, with no sockets and no store: events come in with the
/// steady clock's reading, packets for each side come out of `TakeMessages`. The room is
/// made when two searchers are paired and tells both at once; it waits for both loadings
/// (the bot loads at once), then shows one target at a time to both. The first shot of each
/// side per target counts and is relayed to the other side only; a target is decided once
/// both flights ended or its time is up: exactly one hit wins, otherwise the next target
/// comes, and after the last one the battle is a draw. A side that leaves a started battle
/// loses; one that leaves while loading cancels the room.
class BattleRoom {
public:
    enum class Stage { Loading, Playing, Over };
    /// What became of a shot.
    enum class Shot { Counted, Repeated, NotNow, BadAngle };
    /// A packet for one side (0 or 1).
    struct Message {
        int side = 0;
        BattlePacket packet;
    };

    /// A room of `mode` for two sides, the older searcher first, made at `now`. `random`
    /// and `bot` must outlive the room.
    BattleRoom(int mode, std::array<BattleSide, 2> sides, std::int32_t battleId1,
               std::int32_t battleId2, std::int64_t now, SeededRandom& random,
               const PracticeBot& bot);

    /// BATTLE_LOADING_COMPLETE of a side; false when it is not loading (again, or too late).
    bool Loaded(int side, std::int64_t now);
    /// PLAYER_SHOOT of a side.
    Shot Shoot(int side, bool hit, float angle);
    /// ARROW_END_FLIGHT of a side; false when no target waits for it.
    bool EndFlight(int side, std::int64_t now);
    /// The side left (disconnected, stopped, was evicted): a started battle is lost, a room
    /// still loading is cancelled.
    void Leave(int side, std::int64_t now);
    /// Nothing more goes to the side's connection (it closed).
    void Disconnect(int side) { m_sides.at(static_cast<std::size_t>(side)).connection = 0; }
    /// Time-outs and the bot's shots.
    void Tick(std::int64_t now);

    std::vector<Message> TakeMessages();

    Stage GetStage() const { return m_stage; }
    int Mode() const { return m_mode; }
    const BattleSide& Side(int side) const { return m_sides.at(static_cast<std::size_t>(side)); }
    /// The side of a connection, or -1.
    int SideOf(ConnectionHandler::ConnectionId connection) const;
    std::int32_t BattleId1() const { return m_battleId1; }
    std::int32_t BattleId2() const { return m_battleId2; }
    /// Targets shown so far.
    int Targets() const { return m_target; }
    /// Targets a side has hit, counted when each was decided.
    int Hits(int side) const { return m_hits.at(static_cast<std::size_t>(side)); }
    /// Set once the battle is over.
    BattleRules::Verdict GetVerdict() const { return m_verdict; }
    std::int64_t StartedAt() const { return m_startedAt; }
    std::int64_t EndedAt() const { return m_endedAt; }

private:
    struct Flight {
        bool loaded = false;
        bool shot = false;
        bool hit = false;
        bool ended = false;
    };

    BattleRoomReply RoomFor(int side) const;
    void ShowNext(std::int64_t now);
    void BotShoots(int side);
    void Decide(std::int64_t now);
    void Finish(BattleRules::Verdict verdict, std::int64_t now);
    BattleOutcome OutcomeOf(int side) const;
    void Queue(int side, BattlePacket packet);

    int m_mode;
    std::array<BattleSide, 2> m_sides;
    std::int32_t m_battleId1;
    std::int32_t m_battleId2;
    SeededRandom& m_random;
    const PracticeBot& m_bot;
    Stage m_stage = Stage::Loading;
    BattleRules::Verdict m_verdict = BattleRules::Verdict::Cancelled;
    std::array<Flight, 2> m_flights;
    std::array<int, 2> m_hits{};
    int m_target = 0;
    std::int64_t m_startedAt;
    std::int64_t m_shownAt = 0;
    std::int64_t m_endedAt = 0;
    std::vector<Message> m_messages;
};
