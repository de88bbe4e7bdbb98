#include "BattleRules.h"

#include <algorithm>
#include <cmath>

int BattleRules::Stake(int mode) {
    switch (mode) {
    case BET_10:
        return 10;
    case BET_25:
        return 25;
    case BET_50:
        return 50;
    default:
        return 0;
    }
}

BattleRules::Reward BattleRules::RewardOf(int mode, Verdict verdict, int side) {
    const auto stake = static_cast<std::int16_t>(Stake(mode));
    switch (verdict) {
    case Verdict::Cancelled:
        return {};
    case Verdict::Draw:
        return {DRAW_COINS, 0, 0};
    case Verdict::FirstWins:
    case Verdict::SecondWins:
        break;
    }
    const bool won = (verdict == Verdict::FirstWins) == (side == 0);
    if (won) {
        return {WIN_COINS, stake, WIN_RANK};
    }
    return {LOSS_COINS, static_cast<std::int16_t>(-stake), LOSS_RANK};
}

bool BattleRules::ClampAngle(float& angle) {
    if (!std::isfinite(angle)) {
        return false;
    }
    angle = std::clamp(angle, MIN_ANGLE, MAX_ANGLE);
    return true;
}
