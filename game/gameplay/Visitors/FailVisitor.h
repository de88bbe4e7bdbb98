#pragma once

#include "gameplay/Visitors/BaseVisitor.h"

/// The treasure chest: counts nothing, and when a local round ends pays its level's share of
/// the round's score coins in as many drops as its level, then opens its lid once.
class FailVisitor : public BaseVisitor {
public:
    FailVisitor() : BaseVisitor(T_FAIL) {}
    /// Pays the share of `scoreCoins` (a share above 0 below one coin pays one); a share of 0
    /// pays nothing and leaves the lid shut. A chest pays at most once.
    void GiveMoney(int scoreCoins);
    /// By level 1 to 5: 0.01, 0.23, 0.05, 0.083, 0.18; 0 outside them.
    double GetMultipler() const;
    /// A chest counts no events.
    void CheckPayout() override {}
    /// The lid moves every frame, not scaled by the frame time.
    void Update(double dt) override;
    bool IsLidOpen() const override { return m_opening || m_closing; }
    bool HasPaid() const { return m_paid; }

private:
    bool m_paid = false;
    bool m_opening = false;
    bool m_closing = false;
};
