#pragma once

#include "gameplay/TargetTrace.h"
#include "gameplay/rules/TargetPlacement.h"

#include "platform/display/Geometry.h"

#include <vector>

class Target;
class TargetHooks;

/// The targets of the running round as the hub keeps them: the normal target and the gold and
/// invisible extras (through handles that empty when a target is destroyed), the difficulty,
/// the extras' chances, the new-target request and the last known box of the current target.
class RoundTargets {
public:
    /// The answer of `GetCurrTargetX` while there is no normal target.
    static constexpr double NO_TARGET_X = 250;

    explicit RoundTargets(TargetHooks& hooks) : m_hooks(hooks) {}

    /// A round's start: d 1, p 0.7, both chances 0; every current target marked dead and
    /// forgotten; no request.
    void ResetForRound();
    /// Marks the normal and the gold target dead and forgets them (the building mode).
    void ForgetNormalAndGold();

    /// One difficulty step; clears the new-target request.
    void IncDifficulty();
    /// The next local target, with perhaps one extra, then the newest arrow goes.
    void NewTarget();
    /// A server's target: no extras, the server's sizes (-1: drawn).
    void NewOnlineTarget(platform::Point pos, double ringHeight, double corePrc);
    static platform::Point FixPos(platform::Point q) {
        const FieldPoint moved = TargetPlacement::FixPos({q.x, q.y});
        return {moved.x, moved.y};
    }

    void NeedNewTarget() { m_needNewtarget = true; }
    bool NeedsNewTarget() const { return m_needNewtarget; }

    /// Drops the extra target, if any, and forgets it.
    void HideGoldTarget();
    void HideInvisTarget();
    /// Every live target removes its record marker.
    void HideRecordTextOnTargets();

    /// The rightmost of the normal target and its extra, remembering that one's box; 250
    /// without a normal target.
    double GetCurrTargetX();
    double GetCurrTargetY();
    double GetCurrTargetHeight() const { return m_currTargetHeight; }
    /// The live normal target, or none.
    Target* GetCurrTarget() const;
    Target* GetCurrGoldTarget() const;
    Target* GetCurrInvisTarget() const;

    void IncGoldTargetChance(double percent) { m_goldTargetChance += percent; }
    void IncInvisTargetChance(double percent) { m_invisTargetChance += percent; }
    double GetGoldTargetChance() const { return m_goldTargetChance; }
    double GetInvisTargetChance() const { return m_invisTargetChance; }
    TargetPlacement::Difficulty GetDifficulty() const { return m_difficulty; }

private:
    static Target* Live(const TargetHandle& handle);
    static void KillAndForget(TargetHandle& handle);
    static void DropAndForget(TargetHandle& handle);
    Target* Make(platform::Point pos, int mode, double ringHeight = -1, double corePrc = -1);

    TargetHooks& m_hooks;
    TargetHandle m_currTarget;
    TargetHandle m_currGoldTarget;
    TargetHandle m_currInvisTarget;
    /// Every target made, for the record-marker sweep; emptied handles are pruned.
    std::vector<TargetHandle> m_allTargets;
    TargetPlacement::Difficulty m_difficulty;
    bool m_needNewtarget = false;
    double m_goldTargetChance = 0;
    double m_invisTargetChance = 0;
    double m_currTargetY = 0;
    double m_currTargetHeight = 1;
};
