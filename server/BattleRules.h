#pragma once

#include <cstdint>

/// The server's rules of a battle: the modes and their stakes, the time limits, the number of
/// targets, the accepted bow angles and the rewards of each outcome.
class BattleRules {
public:
    BattleRules() = delete;

    /// Battle modes as SEARCH_BATLLE carries them: ranked, then bets of 10, 25 and 50
    /// crystals.
    static constexpr int RANKED = 1;
    static constexpr int BET_10 = 2;
    static constexpr int BET_25 = 3;
    static constexpr int BET_50 = 4;

    /// Both players must report their loading within this, or the room is cancelled.
    static constexpr std::int64_t LOADING_TIMEOUT_MS = 15'000;
    /// A target is decided at the latest this long after it was shown; a missing shot misses.
    static constexpr std::int64_t TARGET_TIMEOUT_MS = 30'000;
    /// Targets without a winner after which the battle is a draw.
    static constexpr int MAX_TARGETS = 20;
    /// The smallest ring height the server sends.
    static constexpr double MIN_RING_HEIGHT = 20;
    /// Relayed bow angles are clamped to this range: straight up to just below level.
    static constexpr float MIN_ANGLE = -90.0f;
    static constexpr float MAX_ANGLE = 1.5f;

    static constexpr int WIN_RANK = 10;
    static constexpr int WIN_COINS = 100;
    static constexpr int LOSS_RANK = -10;
    static constexpr int LOSS_COINS = 20;
    static constexpr int DRAW_COINS = 20;

    /// How one battle ended for the two sides, the first side being the older searcher.
    enum class Verdict { FirstWins, SecondWins, Draw, Cancelled };

    /// What one side gets: coins, crystals (negative for a lost bet) and the rank change.
    struct Reward {
        std::int16_t coins = 0;
        std::int16_t crystals = 0;
        std::int16_t rankChange = 0;

        bool operator==(const Reward&) const = default;
    };

    static bool ValidMode(int mode) { return mode >= RANKED && mode <= BET_50; }
    /// The crystals a mode puts at stake: 0 for ranked (and for an unknown mode).
    static int Stake(int mode);
    /// True when a balance of `crystals` may search `mode`; ranked needs none.
    static bool Covers(std::int64_t crystals, int mode) {
        return Stake(mode) == 0 || crystals >= Stake(mode);
    }
    /// The reward of `side` (0 or 1) for a verdict in a mode.
    static Reward RewardOf(int mode, Verdict verdict, int side);
    /// A finite angle clamped to the accepted range; false for NaN or an infinity.
    static bool ClampAngle(float& angle);
};
