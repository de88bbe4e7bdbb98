#pragma once

#include "BattleHall.h"
#include "PracticeBot.h"

#include <cstdint>
#include <string>

/// How the server's battles are set up: the seed of its random source, and the practice bot
/// (off unless `botAfterMs` is 0 or more).
struct BattleSettings {
    std::uint64_t seed = 0;
    std::int64_t botAfterMs = BattleHall::NO_BOT;
    std::string botHits = PracticeBot::DEFAULT_PATTERN;
};
