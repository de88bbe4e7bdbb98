/*
 * Clears the count whenever a check finds a hit, then pays an amount set by the level on half of
 * the draws.
 */
#include "gameplay/Visitors/ChanceVisitor.h"

#include "gameplay/Visitors/VisitorRewards.h"

#include "platform/util/Random.h"

int ChanceVisitor::GetGoldCount(int events) const {
    static_cast<void>(events);
    return VisitorRewards::ByLevel(m_lvl, {2, 5, 12, 21, 48});
}

void ChanceVisitor::CheckPayout() {
    if (m_counter < 1) {
        return;
    }
    // Hits counted since the last check share one draw: three of them pay at most once.
    m_counter = 0;
    const double r = platform::Random::shared().uniformReal() * 100;
    if (r < 50) {
        const double delay = CoinDelay();
        PayCoins(GetGoldCount(1), delay);
        ReplayClips();
    }
}

double ChanceVisitor::CoinDelay() {
    return platform::Random::shared().uniformReal() * 0.1;
}
