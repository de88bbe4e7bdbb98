/*
 * Takes the streak length from the level and looks up coins and crystals by it. The shared payout
 * check pays the coins, then AfterPayout adds the crystals.
 */
#include "gameplay/Visitors/CritVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/Visitors/VisitorRewards.h"

int CritVisitor::GetGoldCount(int events) const {
    return VisitorRewards::ByEvents(events, {2, 24, 120, 336, 1200});
}

int CritVisitor::GetCrystalCount(int events) const {
    return VisitorRewards::ByEvents(events, {0, 1, 2, 3, 4});
}

void CritVisitor::Init() {
    m_maxCounter = VisitorRewards::EventsPerPayout(m_lvl);
}

void CritVisitor::AfterPayout() {
    if (Game* game = Game::Self()) {
        game->IncCrystals(GetCrystalCount(m_maxCounter));
    }
}
