/*
 * Takes the threshold from the level and the coins from the threshold, and tells the current Game
 * about itself at set-up.
 */
#include "gameplay/Visitors/TimerVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/Visitors/VisitorRewards.h"

int TimerVisitor::GetGoldCount(int events) const {
    return VisitorRewards::ByEvents(events, {1, 11, 50, 131, 450});
}

void TimerVisitor::Init() {
    m_maxCounter = VisitorRewards::EventsPerPayout(m_lvl);
    if (Game* game = Game::Self()) {
        game->SetAnyTimerEvent();
    }
}
