/*
 * Init takes the hit threshold from the level, and the shared payout check hands that threshold
 * back to look up the coins.
 */
#include "gameplay/Visitors/CountVisitor.h"

#include "gameplay/Visitors/VisitorRewards.h"

#include "platform/util/Random.h"

int CountVisitor::GetGoldCount(int events) const {
    return VisitorRewards::ByEvents(events, {1, 7, 30, 73, 240});
}

void CountVisitor::Init() {
    m_maxCounter = VisitorRewards::EventsPerPayout(m_lvl);
}

double CountVisitor::CoinDelay() {
    return platform::Random::shared().uniformReal() * 0.3;
}
