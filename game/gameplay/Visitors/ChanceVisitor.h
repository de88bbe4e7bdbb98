#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Pays on half of all hits: every frame with a counted hit clears the count and draws once.
class ChanceVisitor : public BaseVisitor {
public:
    ChanceVisitor() : BaseVisitor(T_CHANCE) {}
    /// By level 1 to 5: 2, 5, 12, 21, 48 coins.
    int GetGoldCount(int events) const override;
    /// With a counted hit: the count goes to 0 and a draw below 50 of 100 pays.
    void CheckPayout() override;

protected:
    double CoinDelay() override;
};
