#include "gameplay/RoundTargets.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Target.h"
#include "gameplay/TargetHooks.h"

#include "platform/util/Random.h"

#include <algorithm>
#include <cmath>

namespace {

platform::Point ToPoint(FieldPoint q) {
    return {q.x, q.y};
}

} // namespace

void RoundTargets::ResetForRound() {
    m_difficulty = TargetPlacement::Difficulty{};
    m_goldTargetChance = 0;
    m_invisTargetChance = 0;
    m_needNewtarget = false;
    KillAndForget(m_currTarget);
    KillAndForget(m_currGoldTarget);
    KillAndForget(m_currInvisTarget);
}

void RoundTargets::ForgetNormalAndGold() {
    KillAndForget(m_currTarget);
    KillAndForget(m_currGoldTarget);
}

void RoundTargets::IncDifficulty() {
    // Both makers pass through here, so making a target answers the pending request.
    m_needNewtarget = false;
    m_difficulty = TargetPlacement::Step(m_difficulty);
}

Target* RoundTargets::Make(platform::Point pos, int mode, double ringHeight, double corePrc) {
    auto* target = new Target(pos, m_difficulty.size, mode, &m_hooks, ringHeight, corePrc);
    // Pruned on each addition, so the list does not grow with destroyed targets over a long round.
    std::erase_if(m_allTargets, [](const TargetHandle& handle) { return !Live(handle); });
    m_allTargets.push_back(target->GetHandle());
    return target;
}

void RoundTargets::NewTarget() {
    IncDifficulty();
    platform::Random& random = platform::Random::shared();
    const double p = m_difficulty.pos;
    const FieldPoint normalGoal = TargetPlacement::NormalGoal(p, random);
    m_currTarget = Make(ToPoint(normalGoal), Target::M_NORMAL)->GetHandle();

    bool goldMade = false;
    if (m_goldTargetChance > 0 && random.uniformReal() * 100 <= m_goldTargetChance) {
        FieldPoint goal = TargetPlacement::GoldGoal(random);
        if (TargetPlacement::TooClose(goal, normalGoal)) {
            goal = TargetPlacement::FixPos(goal);
        }
        m_currGoldTarget = Make(ToPoint(goal), Target::M_GOLD)->GetHandle();
        goldMade = true;
    }
    if (!goldMade && m_invisTargetChance > 0 && random.uniformReal() * 100 <= m_invisTargetChance) {
        FieldPoint goal = TargetPlacement::InvisGoal(p, random);
        if (TargetPlacement::TooClose(goal, normalGoal)) {
            goal = TargetPlacement::FixPos(goal);
        }
        m_currInvisTarget = Make(ToPoint(goal), Target::M_INVIS)->GetHandle();
    }
    m_hooks.DestroyAllArrows(false);
}

void RoundTargets::NewOnlineTarget(platform::Point pos, double ringHeight, double corePrc) {
    IncDifficulty();
    m_hooks.OnOnlineTargetMade();
    // The server's values are outside data: a value no body can take is drawn instead.
    if (ringHeight != -1 && !TargetPlacement::ValidRingHeight(ringHeight)) {
        Scaffold_Mobile::LogS("online target: bad ring height, drawn instead");
        ringHeight = -1;
    }
    if (corePrc != -1 && !TargetPlacement::ValidCoreShare(corePrc)) {
        Scaffold_Mobile::LogS("online target: bad core share, drawn instead");
        corePrc = -1;
    }
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        Scaffold_Mobile::LogS("online target: bad position, placed in the middle");
        pos = {600, 250};
    }
    pos.x = std::clamp(pos.x, -1000.0f, 2000.0f);
    pos.y = std::clamp(pos.y, -1000.0f, 1000.0f);
    // A target the report has not sent up (the server sent the next one early) goes up now,
    // so none is left hanging in the field.
    if (Target* previous = Live(m_currTarget); previous != nullptr && !previous->IsDroped()) {
        previous->NeedDrop();
    }
    m_currTarget = Make(pos, Target::M_NORMAL, ringHeight, corePrc)->GetHandle();
    m_hooks.DestroyAllArrows(true);
}

void RoundTargets::HideGoldTarget() {
    DropAndForget(m_currGoldTarget);
}

void RoundTargets::HideInvisTarget() {
    DropAndForget(m_currInvisTarget);
}

void RoundTargets::HideRecordTextOnTargets() {
    // A snapshot: nothing here makes targets, but the sweep must not depend on it.
    const std::vector<TargetHandle> targets = m_allTargets;
    for (const TargetHandle& handle : targets) {
        if (Target* target = Live(handle)) {
            target->HideRecordText();
        }
    }
}

double RoundTargets::GetCurrTargetX() {
    // Tests the handle, not a live target, so the last known x still counts after the target is
    // gone. With no handle the remembered box keeps its old values.
    if (!m_currTarget) {
        return NO_TARGET_X;
    }
    // Gold goes first if both extras are held; the invisible one is then ignored.
    const TargetHandle& extra = m_currGoldTarget ? m_currGoldTarget : m_currInvisTarget;
    const double extraX = extra ? extra->x : 0;
    // With the normal target at 600 and an extra at 700, the extra's box is remembered and 700
    // returned.
    if (m_currTarget->x > extraX) {
        m_currTargetY = m_currTarget->ringY;
        m_currTargetHeight = m_currTarget->ringHeight;
        return m_currTarget->x;
    }
    if (extra) {
        m_currTargetY = extra->ringY;
        m_currTargetHeight = extra->ringHeight;
    }
    return extraX;
}

double RoundTargets::GetCurrTargetY() {
    // Called for its side effect of refreshing the remembered box. GetCurrTargetHeight does not do
    // this, so ask for x or y before the height.
    GetCurrTargetX();
    return m_currTargetY;
}

Target* RoundTargets::GetCurrTarget() const {
    return Live(m_currTarget);
}

Target* RoundTargets::GetCurrGoldTarget() const {
    return Live(m_currGoldTarget);
}

Target* RoundTargets::GetCurrInvisTarget() const {
    return Live(m_currInvisTarget);
}

Target* RoundTargets::Live(const TargetHandle& handle) {
    return handle ? handle->target : nullptr;
}

void RoundTargets::KillAndForget(TargetHandle& handle) {
    if (Target* target = Live(handle)) {
        target->SetDead();
    }
    // Lets go of this handle only; the copy in m_allTargets stays until Make prunes it.
    handle.reset();
}

void RoundTargets::DropAndForget(TargetHandle& handle) {
    if (Target* target = Live(handle)) {
        // Asks the target to drop instead of marking it dead as KillAndForget does.
        target->NeedDrop();
    }
    handle.reset();
}
