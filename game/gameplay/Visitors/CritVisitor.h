#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Pays for streaks of critical hits, coins and crystals: 1, 3, 5, 7 or 10 core hits in a row by
/// level; a ring hit clears the streak.
class CritVisitor : public BaseVisitor {
public:
    CritVisitor() : BaseVisitor(T_CRIT) {}
    /// By events per payout 1, 3, 5, 7, 10: 2, 24, 120, 336, 1200 coins; any other: 0.
    int GetGoldCount(int events) const override;
    /// By events per payout 1, 3, 5, 7, 10: 0, 1, 2, 3, 4 crystals; any other: 0.
    int GetCrystalCount(int events) const override;

protected:
    void Init() override;
    /// The crystals follow the coins, also when they are 0: the HUD's counter still pops.
    void AfterPayout() override;
};
