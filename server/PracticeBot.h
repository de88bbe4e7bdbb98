#pragma once

#include "BattleSide.h"

#include <cstdint>
#include <string>

class SeededRandom;

/// The practice opponent of a searcher left alone (`--bot-after`): it loads at once, shoots
/// one second after each target at a drawn angle, hits or misses by its pattern
/// (`--bot-hits`, "h" and "m" per target, repeated) and ends its flight at once.
class PracticeBot {
public:
    static constexpr const char* ID = "bot";
    static constexpr const char* NAME = "BOT";
    static constexpr const char* DEFAULT_PATTERN = "hm";
    static constexpr std::int64_t SHOT_DELAY_MS = 1000;
    static constexpr float MIN_ANGLE = -60.0f;
    static constexpr float MAX_ANGLE = -20.0f;

    /// A bot with a pattern that `ValidPattern` accepts.
    explicit PracticeBot(std::string pattern = DEFAULT_PATTERN);

    /// True for a pattern of one or more "h" and "m".
    static bool ValidPattern(const std::string& pattern);
    /// Whether the bot hits the n-th target (1 for the first).
    bool Hits(int n) const;
    /// A bow angle in [-60, -20].
    static float DrawAngle(SeededRandom& random);
    /// The bot facing `player`: a drawn character (1-30) and pet (2-10), the player's rank,
    /// the default banner.
    static BattleSide Facing(const BattleSide& player, SeededRandom& random);

private:
    std::string m_pattern;
};
