#pragma once

#include "network/codec/ServerPackets.h"

class SeededRandom;

/// The targets of a battle, one at a time and the same for both players: the n-th is placed
/// and sized by the game's own formulas for a round's n-th normal target, drawn from the
/// server's source in the game's order (x, y, ring height, core share).
class BattleTargets {
public:
    BattleTargets() = delete;

    /// The n-th target of a battle (1 for the first).
    static ShowTargetReply Draw(int n, SeededRandom& random);
};
