#pragma once

#include "PlayerRecord.h"

#include <cstdint>
#include <string>

class BattleRoom;

/// One finished battle as the store keeps it: its mode, both ids, the winner's id (empty for
/// a draw or a cancelled room), the targets shown and the wall-clock times it started and
/// ended, in milliseconds since 1970.
struct BattleRecord {
    std::int32_t id = 0;
    int mode = 0;
    std::string first;
    std::string second;
    std::string winner;
    int targets = 0;
    std::int64_t startedAt = 0;
    std::int64_t endedAt = 0;

    bool operator==(const BattleRecord&) const = default;
};

/// What a finished battle changes in the store. Only the server's own numbers change: the
/// rank, the battle score (the most targets hit in one battle) and the battles played; coins
/// and crystals reach the store through the client's next versioned save.
class BattleLedger {
public:
    BattleLedger() = delete;

    /// Applies the battle's outcome for `side` to its player's record; a cancelled room
    /// changes nothing.
    static void Apply(const BattleRoom& room, int side, PlayerRecord& record);
    /// The battle's row, its clock times moved to the wall clock: `wallNow` is the wall
    /// clock's reading when the steady clock read `steadyNow`.
    static BattleRecord RecordOf(const BattleRoom& room, std::int64_t wallNow,
                                 std::int64_t steadyNow);
};
