#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// Pays a share of the score every ten hits: int(score × 100 × 0.01, 0.03, 0.08, 0.15, 0.36) by
/// level, the score read at the payout (the tenth hit included).
class RecordVisitor : public BaseVisitor {
public:
    static constexpr int HITS_PER_PAYOUT = 10;
    RecordVisitor() : BaseVisitor(T_RECORD) {}
    /// The share of the running score's coins at this level.
    int GetGoldCount(int events) const override;

protected:
    void Init() override;
    double CoinDelay() override;
};
