#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Pays for every so many hits: 1, 3, 5, 7 or 10 by level, the coin shown up to 0.3 s later.
class CountVisitor : public BaseVisitor {
public:
    CountVisitor() : BaseVisitor(T_COUNT) {}
    /// By events per payout 1, 3, 5, 7, 10: 1, 7, 30, 73, 240 coins; any other: 0.
    int GetGoldCount(int events) const override;

protected:
    void Init() override;
    double CoinDelay() override;
};
