#include "BattleTargets.h"

#include "BattleRules.h"
#include "SeededRandom.h"

#include "gameplay/rules/TargetPlacement.h"

#include <algorithm>
#include <cmath>

ShowTargetReply BattleTargets::Draw(int n, SeededRandom& random) {
    const TargetPlacement::Difficulty d = TargetPlacement::ForTarget(n);
    const FieldPoint goal = TargetPlacement::NormalGoal(d.pos, random);
    const double ringHeight = TargetPlacement::DrawRingHeight(d.size, random);
    const double coreShare = TargetPlacement::DrawCoreShare(random);
    ShowTargetReply target;
    // The place travels in whole pixels; the goal bands lie well inside 16 bits.
    target.x = static_cast<std::int16_t>(std::lround(goal.x));
    target.y = static_cast<std::int16_t>(std::lround(goal.y));
    target.ringHeight = static_cast<float>(std::max(BattleRules::MIN_RING_HEIGHT, ringHeight));
    target.coreShare = static_cast<float>(coreShare);
    return target;
}
