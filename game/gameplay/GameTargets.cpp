#include "gameplay/Game.h"

#include "gameplay/NetPlayers.h"
#include "gameplay/RoundTargets.h"

void Game::NeedNewTarget() {
    m_targets->NeedNewTarget();
}

void Game::NewTarget() {
    m_targets->NewTarget();
}

void Game::IncDifficulty() {
    m_targets->IncDifficulty();
}

void Game::NewOnlineTarget(platform::Point pos, double ringHeight, double corePrc) {
    // The player's aim ends without a shot before the server's target comes down.
    SetPlayerInAim(false, false);
    // The report and the opponent's shot are armed again for the new target.
    m_netPlayers->NewTarget();
    m_targets->NewOnlineTarget(pos, ringHeight, corePrc);
}

double Game::GetCurrTargetX() const {
    return m_targets->GetCurrTargetX();
}

double Game::GetCurrTargetY() const {
    return m_targets->GetCurrTargetY();
}

double Game::GetCurrTargetHeight() const {
    return m_targets->GetCurrTargetHeight();
}

Target* Game::GetCurrTarget() const {
    return m_targets->GetCurrTarget();
}

void Game::HideGoldTarget() {
    m_targets->HideGoldTarget();
}

void Game::HideInvisTarget() {
    m_targets->HideInvisTarget();
}

void Game::HideRecordTextOnTargets() {
    m_targets->HideRecordTextOnTargets();
}

double Game::GetDifficultySize() const {
    return m_targets->GetDifficulty().size;
}

double Game::GetDifficultyPos() const {
    return m_targets->GetDifficulty().pos;
}

void Game::IncGoldTargetChance(int percent) {
    m_targets->IncGoldTargetChance(percent);
}

void Game::IncInvisTargetChance(int percent) {
    m_targets->IncInvisTargetChance(percent);
}

// The cast cuts off a fraction instead of rounding it, so a chance of 12.9 would be reported as
// 12. The invisible target's chance is cut the same way.
int Game::GetGoldTargetChance() const {
    return static_cast<int>(m_targets->GetGoldTargetChance());
}

int Game::GetInvisTargetChance() const {
    return static_cast<int>(m_targets->GetInvisTargetChance());
}
