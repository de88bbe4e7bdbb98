#include "gameplay/rules/TargetPlacement.h"

#include <algorithm>
#include <cmath>

TargetPlacement::Difficulty TargetPlacement::Step(Difficulty current) {
    Difficulty next;
    next.size = current.size - DIFFICULTY_STEP;
    next.pos = std::max(0.0, current.pos - DIFFICULTY_STEP);
    return next;
}

TargetPlacement::Difficulty TargetPlacement::ForTarget(int n) {
    Difficulty d;
    for (int i = 0; i < n; ++i) {
        d = Step(d);
    }
    return d;
}

FieldPoint TargetPlacement::NormalGoalOf(double p, double rx, double ry) {
    return {static_cast<float>(300 + rx * 620 * (1 - p)),
            static_cast<float>(340 - ry * 250 * (1 - p))};
}

FieldPoint TargetPlacement::ExtraGoalOf(double p, double rx, double ry) {
    return {static_cast<float>(250 + rx * 670 * (1 - p)),
            static_cast<float>(340 - ry * 250 * (1 - p))};
}

bool TargetPlacement::TooClose(FieldPoint extra, FieldPoint normal) {
    const double dx = static_cast<double>(extra.x) - normal.x;
    const double dy = static_cast<double>(extra.y) - normal.y;
    return std::sqrt(dx * dx + dy * dy) < TARGET_FIX_POS;
}

FieldPoint TargetPlacement::FixPos(FieldPoint q) {
    double x = q.x;
    double y = q.y;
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

double TargetPlacement::RingHeightOf(double d, double r) {
    return std::max(MIN_RING_HEIGHT, r * 40 * (1 - d) + 40 + 40 * d);
}

double TargetPlacement::CoreShareOf(double r) {
    return 0.25 + r * 0.35;
}

bool TargetPlacement::ValidRingHeight(double height) {
    return std::isfinite(height) && height >= MIN_RING_HEIGHT && height <= MAX_RING_HEIGHT;
}

bool TargetPlacement::ValidCoreShare(double share) {
    return std::isfinite(share) && share > 0 && share <= 1;
}
