/*
 * Pays a share of the running score each time the fixed hit threshold is reached. The score is
 * read from the current Game at that moment; without a Game it counts as 0 and the amount is 0.
 */
#include "gameplay/Visitors/RecordVisitor.h"

#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Visitors/VisitorRewards.h"

#include "platform/util/Random.h"

int RecordVisitor::GetGoldCount(int events) const {
    static_cast<void>(events);
    const Game* game = Game::Self();
    const int score = game != nullptr ? game->GetCurrScore() : 0;
    const double share = VisitorRewards::ShareByLevel(m_lvl, {0.01, 0.03, 0.08, 0.15, 0.36});
    return static_cast<int>(static_cast<double>(score * Consts::COINS_FOR_HIT) * share);
}

void RecordVisitor::Init() {
    m_maxCounter = HITS_PER_PAYOUT;
}

double RecordVisitor::CoinDelay() {
    return platform::Random::shared().uniformReal() * 0.1;
}
