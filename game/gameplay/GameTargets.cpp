#include "gameplay/Game.h"

#include <algorithm>

namespace {

// The x answered while no target hangs.
constexpr double kNoTargetX = 250;

} // namespace

void Game::NewTarget() {
    IncDifficulty();
    // In local play a new target takes only the newest arrow off the field.
    DestroyAllArrows(false);
}

void Game::IncDifficulty() {
    m_needNewtarget = false;
    DIFFICULTY_SIZE -= DIFFICULTY_STEP;
    DIFFICULTY_POS = std::max(0.0, DIFFICULTY_POS - DIFFICULTY_STEP);
}

double Game::GetCurrTargetX() {
    return kNoTargetX;
}

double Game::GetCurrTargetY() {
    GetCurrTargetX();
    return m_currTargetY;
}
