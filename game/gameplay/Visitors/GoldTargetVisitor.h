#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Makes gold targets more frequent (5 % per level) and pays at every gold-target hit.
class GoldTargetVisitor : public BaseVisitor {
public:
    GoldTargetVisitor() : BaseVisitor(T_GOLD_TARGET) {}
    /// By level 1 to 5: 3, 9, 24, 45, 108 coins.
    int GetGoldCount(int events) const override;
    /// The chance this visitor added to the round, in per cent.
    int GetChance() const { return m_chance; }

protected:
    void Init() override;

private:
    int m_chance = 0;
};
