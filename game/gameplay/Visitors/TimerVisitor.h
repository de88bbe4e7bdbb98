#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Pays for hits made in quick succession: every hit while the hit window is still open counts,
/// and the window running out clears the count; 1, 3, 5, 7 or 10 counted hits by level.
class TimerVisitor : public BaseVisitor {
public:
    TimerVisitor() : BaseVisitor(T_TIMER) {}
    /// By events per payout 1, 3, 5, 7, 10: 1, 11, 50, 131, 450 coins; any other: 0.
    int GetGoldCount(int events) const override;

protected:
    /// Marks the round as having a timer visitor.
    void Init() override;
};
