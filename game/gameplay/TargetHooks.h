#pragma once

class Target;

/// What targets and their placement ask of the round around them. The hub answers through
/// `GameTargetHooks`; tests give a recording fake.
class TargetHooks {
public:
    virtual ~TargetHooks() = default;

    /// Targets hit so far this round.
    virtual int GetCurrScore() const = 0;
    /// The best score before this round.
    virtual int GetOldTopScore() const = 0;
    /// True during an online battle's round.
    virtual bool IsOnlinePlay() const = 0;
    virtual void SetCanShoot(bool canShoot) = 0;
    /// A hit target has dropped: one more point.
    virtual void IncScore() = 0;
    /// Every live target removes its record marker.
    virtual void HideRecordTextOnTargets() = 0;
    /// A screen's veil covers the field: the record marker, a text of its own, is not shown
    /// through it to read beside the menu's words.
    virtual bool IsFieldVeiled() const { return false; }
    /// A withdrawn normal target of a local round asks for the next one.
    virtual void NeedNewTarget() = 0;
    /// The target has withdrawn for good (the pet lets go of it).
    virtual void OnTargetDestroyed(Target& target) = 0;
    /// Marks arrows dead: all of them, or only the newest.
    virtual void DestroyAllArrows(bool all) = 0;
    /// A new online target: the player's aim ends without a shot and the end-of-flight
    /// report is armed again; the HUD's shot timer restarts.
    virtual void OnOnlineTargetMade() = 0;
};
