/*
 * Sets the rank and the last result's three numbers to zero.
 */
#include "network/BattleResultPlayerStats.h"

void BattleResultPlayerStats::Reset() {
    m_rank = 0;
    m_deltaRank = 0;
    m_coins = 0;
    m_crystals = 0;
}
