/*
 * Adds a chance set by the level to the round at set-up. The threshold stays at 1, so the shared
 * check pays on a single counted event, after a short random delay.
 */
#include "gameplay/Visitors/InvisTargetVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/Visitors/VisitorRewards.h"

#include "platform/util/Random.h"

int InvisTargetVisitor::GetGoldCount(int events) const {
    static_cast<void>(events);
    return VisitorRewards::ByLevel(m_lvl, {6, 18, 48, 90, 216});
}

void InvisTargetVisitor::Init() {
    m_chance = VisitorRewards::ByLevel(m_lvl, {5, 10, 15, 20, 25});
    if (Game* game = Game::Self()) {
        game->IncInvisTargetChance(m_chance);
    }
}

double InvisTargetVisitor::CoinDelay() {
    return platform::Random::shared().uniformReal() * 0.1;
}
