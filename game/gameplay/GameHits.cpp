#include "gameplay/Game.h"

#include "gameplay/Consts.h"
#include "gameplay/GameFieldHooks.h"
#include "gameplay/IngameCoin.h"
#include "gameplay/Target.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gameplay/Visitors/FailVisitor.h"
#include "gui/MultiplayerGUI.h"

#include "gameplay/utils/Saturating.h"
#include "platform/util/Random.h"

namespace {

/// Every live visitor of `type` in `objects` runs `action`.
template <typename Action>
void ForVisitors(const std::vector<std::unique_ptr<BaseGameObject>>& objects, int type,
                 Action action) {
    for (const auto& object : objects) {
        auto* visitor = dynamic_cast<BaseVisitor*>(object.get());
        if (visitor != nullptr && !visitor->IsDead() && visitor->GetType() == type) {
            action(*visitor);
        }
    }
}

} // namespace

int Game::ArrowCriticalHit() {
    EndTutorial();
    SaturatedIncrement(m_criticalHitCounter);
    // The critical bonus joins the round coins without a pop-up of its own.
    IncCoins(Consts::COINS_FOR_CRIT_HIT, BaseVisitor::T_NONE);
    ForVisitors(m_objects, BaseVisitor::T_CRIT, [](BaseVisitor& v) { v.IncCounter(); });
    return m_criticalHitCounter;
}

void Game::ResetCriticalHit() {
    m_criticalHitCounter = 0;
    ForVisitors(m_objects, BaseVisitor::T_CRIT, [](BaseVisitor& v) { v.ResetCounter(); });
}

void Game::GoldTargetHit() {
    ForVisitors(m_objects, BaseVisitor::T_GOLD_TARGET, [](BaseVisitor& v) { v.IncCounter(); });
}

void Game::InvisTargetHit() {
    ForVisitors(m_objects, BaseVisitor::T_INVIS, [](BaseVisitor& v) { v.IncCounter(); });
}

void Game::FakeTargetHit() {
    // Only where an arrow could score: a rising target is already counted, and a second hit
    // on it would count visitors without a score.
    if (m_mode != GAME_MODE || m_playMode != LOCAL_PLAY || m_inEndGame ||
        MultiplayerGUI::IsInOnlineGame()) {
        return;
    }
    Target* target = GetCurrTarget();
    if (target == nullptr || target->IsDroped()) {
        return;
    }
    target->HitByArrow();
    target->NeedDrop();
    ArrowHit();
}

void Game::GiveGold(double x, double y, int amount, int visitorType, double delay) {
    platform::Random& random = platform::Random::shared();
    const double r1 = random.uniformReal();
    const double r2 = random.uniformReal();
    const platform::Point at{static_cast<float>(x + 5 + r1 * 25 - r2 * 25),
                             static_cast<float>(y - 10)};
    new IngameCoin(amount, at, visitorType, m_fieldHooks.get(), delay);
}

void Game::ActivateFailVisitors() {
    const int scoreCoins = m_score * Consts::COINS_FOR_HIT;
    // By index: the chests' coins join the object list while it is walked.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        auto* chest = dynamic_cast<FailVisitor*>(m_objects[i].get());
        if (chest != nullptr && !chest->IsDead()) {
            chest->GiveMoney(scoreCoins);
        }
    }
}
