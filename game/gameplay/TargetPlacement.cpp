/*
 * Holds the stateless arithmetic for where local targets go and how large they are. Goals are
 * drawn in pixels with y growing downwards, and the position factor p shrinks the drawn band as it
 * rises. `Target` uses the two size draws when its caller gives no size.
 */
#include "gameplay/TargetPlacement.h"

#include "platform/util/Random.h"

#include <algorithm>
#include <cmath>

TargetPlacement::Difficulty TargetPlacement::Step(Difficulty current) {
    Difficulty next;
    next.size = current.size - DIFFICULTY_STEP;
    next.pos = std::max(0.0, current.pos - DIFFICULTY_STEP);
    return next;
}

platform::Point TargetPlacement::NormalGoal(double p, platform::Random& random) {
    // Two draws, x first.
    const double rx = random.uniformReal();
    const double ry = random.uniformReal();
    // At p = 0.7 the band is 186 px wide and 75 px high: x from 300 to 486, y from 340 up to 265.
    // At p = 0 it spans 620 by 250.
    return {static_cast<float>(300 + rx * 620 * (1 - p)),
            static_cast<float>(340 - ry * 250 * (1 - p))};
}

platform::Point TargetPlacement::GoldGoal(platform::Random& random) {
    const double rx = random.uniformReal();
    const double ry = random.uniformReal();
    return {static_cast<float>(250 + rx * 670), static_cast<float>(340 - ry * 250)};
}

platform::Point TargetPlacement::InvisGoal(double p, platform::Random& random) {
    const double rx = random.uniformReal();
    const double ry = random.uniformReal();
    return {static_cast<float>(250 + rx * 670 * (1 - p)),
            static_cast<float>(340 - ry * 250 * (1 - p))};
}

bool TargetPlacement::TooClose(platform::Point extra, platform::Point normal) {
    const double dx = static_cast<double>(extra.x) - normal.x;
    const double dy = static_cast<double>(extra.y) - normal.y;
    return std::sqrt(dx * dx + dy * dy) < TARGET_FIX_POS;
}

platform::Point TargetPlacement::FixPos(platform::Point q) {
    double x = q.x;
    double y = q.y;
    // Right and up are tried first. The point (500, 300) goes to (750, 190), while x = 600 fails
    // the strict test and goes to 350. For finite input one branch of each pair applies, so both
    // coordinates change.
    if (x + TARGET_FIX_POS_DELTA < 850) {
        x += TARGET_FIX_POS_DELTA;
    } else if (x - TARGET_FIX_POS_DELTA > 200) {
        x -= TARGET_FIX_POS_DELTA;
    }
    if (y - TARGET_FIX_POS_DELTA_Y > 90) {
        y -= TARGET_FIX_POS_DELTA_Y;
    } else if (y + TARGET_FIX_POS_DELTA_Y < 340) {
        y += TARGET_FIX_POS_DELTA_Y;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

double TargetPlacement::DrawRingHeight(double d, platform::Random& random) {
    const double r = random.uniformReal();
    // At d = 1 the height is exactly 80. At d = -1 it is r * 80, so r = 0.01 would give 0.8 and is
    // raised to 4.
    return std::max(MIN_RING_HEIGHT, r * 40 * (1 - d) + 40 + 40 * d);
}

double TargetPlacement::DrawCoreShare(platform::Random& random) {
    return 0.25 + random.uniformReal() * 0.35;
}

bool TargetPlacement::ValidRingHeight(double height) {
    return std::isfinite(height) && height >= MIN_RING_HEIGHT && height <= MAX_RING_HEIGHT;
}

bool TargetPlacement::ValidCoreShare(double share) {
    return std::isfinite(share) && share > 0 && share <= 1;
}
