#pragma once

#include "gameplay/States/State.h"

#include "platform/display/MovieClip.h"
#include "platform/skeleton/Armature.h"

#include <memory>
#include <string>
#include <vector>

struct PetInfo;
class PetHooks;
class Target;

/// A skeleton-animated companion that stands on the ground line and walks to stand under the
/// current target. Every pet class derives from it. It is no field object: its owner places it
/// with `CreateForGame`, calls `BaseUpdate` and `Update` once per frame and ends it with
/// `Destroy`. Menus build pets only to ask for a skeleton, a still picture or a text key; such
/// a pet holds no skeleton and is simply dropped.
class BasePet {
public:
    static constexpr int NO_PET_SKIN = 0;
    static constexpr int RANDOM_PET_SKIN = 1;
    static constexpr int DOG_SKIN = 2;
    static constexpr int CAT_SKIN = 3;
    static constexpr int PIG_SKIN = 4;
    static constexpr int ULITKA_SKIN = 5;
    static constexpr int GHOST_SKIN = 6;
    static constexpr int DAEMON_SKIN = 7;
    static constexpr int NIGHT_SKIN = 8;
    static constexpr int PONY_SKIN = 9;
    static constexpr int MONSTR_SKIN = 10;
    static constexpr int TOTAL_SKINS = 11;

    /// The ground line pets stand on (y grows downwards), px.
    static constexpr double Y_POS = 445;
    /// Where a pet is placed (plus its factor), px.
    static constexpr double START_X_POS = 250;

    /// A pet of the class of `skinId`; an id outside 0 to 10 gives a `Dog`. Builds no skeleton.
    static std::unique_ptr<BasePet> CreatePet(int skinId);

    /// Where every pet asks about the round: the hub's answers unless a test set others.
    static PetHooks& Hooks();
    /// Replaces the answers (none: the hub's again).
    static void SetHooks(PetHooks* hooks);

    BasePet();
    virtual ~BasePet();
    BasePet(const BasePet&) = delete;
    BasePet& operator=(const BasePet&) = delete;

    /// Puts the pet on the action layer at its start place, standing.
    virtual void CreateForGame();
    /// A fresh skeleton of the pet's skeleton name, neither on the clock nor shown, or none;
    /// the caller owns it.
    virtual platform::ArmaturePtr CreateArmature();
    /// The still menu picture (the dog's when the pet has none), or none without either.
    virtual platform::MovieClipPtr getStaticClip();
    /// Takes the pet off the field: skeleton off the clock, display removed and disposed.
    /// Safe to call twice.
    virtual void Destroy();
    /// Does nothing for pets.
    virtual void BaseUpdate(double dt);
    /// One frame of the current state, unless the state machine is frozen.
    virtual void Update(double dt);
    virtual void PlayIdleAnim();
    virtual void PlayRunAnim();
    virtual void PlayPreIdleAnim();
    /// Whether the pre-idle animation has ended (always, here).
    virtual bool PreIdleEnded();
    /// Whether running ends in `PreIdle` rather than `Idle`.
    virtual bool NeedPreIdle();
    /// The text key of the pet's display name.
    virtual std::string GetInappId() const;
    /// Leaves the current state for `newState`; nothing when the pet has no state, `newState`
    /// is none or has the current id (the offered state is then dropped). A state replaced
    /// during its own `Execute` is freed after that `Execute` returns.
    virtual void ChangeState(std::unique_ptr<State> newState);
    /// x of the skeleton's display (0 without one).
    virtual double GetPosX() const;
    /// One step of at most speed × `dt` towards signed distance `dx`, never past it; faces
    /// the way it walks (right for `dx` 0).
    virtual void Move(double dx, double dt);
    /// True when the pet faces away from `dx`.
    virtual bool CheckDirection(double dx) const;
    /// A vertical shift of the placement; it counts only before `CreateForGame`.
    virtual void SetCreateOffset(double offsetY);
    /// Marks the opponent's pet.
    virtual void SetIsNet(bool isNet);
    /// 10 px for pets whose ordinal is even, 0 px otherwise.
    virtual double GetRandomFactor() const;
    virtual platform::ArmaturePtr GetArmature() const;
    /// False freezes the state machine; pet effects go on.
    virtual void SetUpdateState(bool updateState);
    /// A target of any kind has withdrawn above its start height.
    virtual void OnTargetDestroyed(Target& target);

    /// 1 facing right, −1 facing left.
    int GetFacing() const;
    /// The current state's id, or -1 without one.
    int GetStateId() const;
    const std::string& GetArmatureName() const { return m_armatureName; }
    double GetSpeed() const { return m_speed; }
    double GetOffsetY() const { return m_offsetY; }
    bool GetIsNet() const { return m_isNet; }
    bool GetUpdateState() const { return m_updateState; }
    double GetStaticPivotX() const { return m_staticPivotX; }
    double GetStaticPivotY() const { return m_staticPivotY; }

protected:
    /// Takes the per-class values of a row of the pet table.
    void Apply(const PetInfo& info);
    /// Plays `name` on the skeleton, if there is one (a negative fade-in: the animation's own).
    void Play(const std::string& name, double fadeIn = -1);
    /// Takes the skeleton off the clock, its display off its parent, and disposes it.
    void DropArmature();

    std::string m_armatureName = "dog";
    platform::ArmaturePtr m_armature;
    std::unique_ptr<State> m_currState;
    double m_speed = 150;
    double m_offsetY = 0;
    bool m_isNet = false;
    double m_staticPivotX = 18;
    double m_staticPivotY = 45;
    bool m_updateState = true;
    bool m_inited = false;
    double m_randomFactorCounter = 0;
    std::string m_inappId = "pet_dog";

private:
    /// The construction counter: every pet ever built, menu pets included; never reset.
    static double RANDOM_FACTOR_COUNTER;

    /// Makes `state` current; the one it replaces is freed now, or after the running
    /// `Execute` returns.
    void Replace(std::unique_ptr<State> state);

    /// States left during a running `Execute`, freed once it returns.
    std::vector<std::unique_ptr<State>> m_leftStates;
    bool m_executing = false;
};
