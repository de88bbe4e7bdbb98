/*
 * Adds a chance set by the level to the round at set-up. The threshold stays at its default of 1,
 * so one counted event pays.
 */
#include "gameplay/Visitors/GoldTargetVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/Visitors/VisitorRewards.h"

int GoldTargetVisitor::GetGoldCount(int events) const {
    static_cast<void>(events);
    return VisitorRewards::ByLevel(m_lvl, {3, 9, 24, 45, 108});
}

void GoldTargetVisitor::Init() {
    m_chance = VisitorRewards::ByLevel(m_lvl, {5, 10, 15, 20, 25});
    if (Game* game = Game::Self()) {
        game->IncGoldTargetChance(m_chance);
    }
}
