#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Makes invisible targets more frequent (5 % per level) and pays at every invisible-target
/// hit, the coin shown up to 0.1 s later.
class InvisTargetVisitor : public BaseVisitor {
public:
    InvisTargetVisitor() : BaseVisitor(T_INVIS) {}
    /// By level 1 to 5: 6, 18, 48, 90, 216 coins.
    int GetGoldCount(int events) const override;
    int GetChance() const { return m_chance; }

protected:
    void Init() override;
    double CoinDelay() override;

private:
    int m_chance = 0;
};
