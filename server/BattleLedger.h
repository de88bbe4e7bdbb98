#pragma once

#include "BattleRecord.h"
#include "PlayerRecord.h"

#include <cstdint>

class BattleRoom;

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
