/*
 * Pays a share of the given score coins once, split into drops, then moves the head up and back as
 * a lid. GiveMoney starts the movement and Update carries it through opening and closing.
 */
#include "gameplay/Visitors/FailVisitor.h"

#include "gameplay/Visitors/VisitorRewards.h"

#include "platform/util/Random.h"

double FailVisitor::GetMultipler() const {
    return VisitorRewards::ShareByLevel(m_lvl, {0.01, 0.23, 0.05, 0.083, 0.18});
}

void FailVisitor::GiveMoney(int scoreCoins) {
    if (m_paid) {
        return;
    }
    m_paid = true;
    double share = static_cast<double>(scoreCoins) * GetMultipler();
    const int drops = m_lvl;
    if (share > 0 && share < 1) {
        share = 1;
    }
    if (share <= 0) {
        return;
    }
    // Plain real arithmetic in this order: what is left after the last drop is not paid.
    double sum = 0;
    // Level 2 with 100 coins has a share of 23, or 11.5 a drop: the first pays 11 and keeps 0.5,
    // the second pays 12.
    for (int i = 0; i < drops; ++i) {
        sum += share / drops;
        if (sum >= 1) {
            const int coins = static_cast<int>(sum);
            const double delay = platform::Random::shared().uniformReal() * (i + 1) * 0.1;
            PayCoins(coins, delay);
            sum -= coins;
        }
    }
    // The bob would pull a head above its rest height straight back down, so it stops before the
    // lid rises.
    m_moveHead = false;
    m_opening = true;
}

void FailVisitor::Update(double dt) {
    BaseVisitor::Update(dt);
    const double rest = m_originalHeadY;
    double y = m_headSprite->y();
    if (m_opening) {
        const double open = rest - m_headSprite->width() / 3;
        y += (open - y) * 0.1;
        // Each step covers a tenth of the remaining way, so the movement ends within 1 px of the
        // target.
        if (y - 1 < open) {
            m_opening = false;
            m_closing = true;
        }
    } else if (m_closing) {
        y += (rest - y) * 0.3;
        if (y + 1 > rest) {
            m_closing = false;
        }
    } else {
        return;
    }
    m_headSprite->setY(static_cast<float>(y));
}
