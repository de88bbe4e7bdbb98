#include "gameplay/Game.h"

int Game::m_rankPos = -1;
int Game::m_pvpScorePos = -1;
int Game::m_pvpScore = -1;
int Game::m_localScorePos = -1;

void Game::UpdateMyScoresPos(int rankPos, int pvpScorePos, int pvpScore, int localScorePos) {
    // No highscore screen shows its own row yet, so the values are only kept.
    m_rankPos = rankPos;
    m_pvpScorePos = pvpScorePos;
    m_pvpScore = pvpScore;
    m_localScorePos = localScorePos;
}
