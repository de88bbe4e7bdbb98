#pragma once

#include "gameplay/Arrow.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/MovieClip.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/Bone.h"

#include <memory>
#include <string>
#include <string_view>

struct CharacterInfo;
class PhysObject;

/// The archer on the field: a skeleton on the action layer, two sensor boxes in the physics
/// world, the bow swing while the finger is down and the shot that makes an `Arrow`. Every
/// character class derives from it and only sets its own values. It is no field object: the
/// hub holds it and calls `BaseUpdate` and `Update` once per frame.
class BasePlayer {
public:
    static constexpr int RANDOM_SKIN = 0;
    static constexpr int HORSE_SKIN = 1;
    static constexpr int HELLTHING_SKIN = 2;
    static constexpr int ANIME_SKIN = 3;
    static constexpr int BEAR_SKIN = 4;
    static constexpr int ADMIRAL_SKIN = 5;
    static constexpr int DOCTOR_SKIN = 6;
    static constexpr int DEMENTOR_SKIN = 7;
    static constexpr int ZOMBIE_SKIN = 8;
    static constexpr int DEADGIRL_SKIN = 9;
    static constexpr int SKYRIM_SKIN = 10;
    static constexpr int TRAXES_SKIN = 11;
    static constexpr int CENTAUR_SKIN = 12;
    static constexpr int ZAYATS_SKIN = 13;
    static constexpr int DRAGON_SKIN = 14;
    static constexpr int NEONDARTALEC_SKIN = 15;
    static constexpr int RED_SKIN = 16;
    static constexpr int ROBOT_SKIN = 17;
    static constexpr int ARLEKINO_SKIN = 18;
    static constexpr int GOBLINS_SKIN = 19;
    static constexpr int SAMURAI_SKIN = 20;
    static constexpr int SIRENA_SKIN = 21;
    static constexpr int MONONOKE_SKIN = 22;
    static constexpr int DRIADA_SKIN = 23;
    static constexpr int PINGVIN_SKIN = 24;
    static constexpr int ENGINEER_SKIN = 25;
    static constexpr int EGIPET_SKIN = 26;
    static constexpr int VIKINGGIRL_SKIN = 27;
    static constexpr int KNIGHT_SKIN = 28;
    static constexpr int PIRATE_SKIN = 29;
    static constexpr int ARCHER_SKIN = 30;
    static constexpr int TOTAL_SKINS = 31;
    static constexpr const char* NO_INAPP_ID = "no_id";

    /// Where the character's boxes stand, and so where every arrow starts (px).
    static constexpr double m_Xoffset = 30;
    static constexpr double BODY_X = 80 + m_Xoffset;
    static constexpr double BODY_Y = 415;
    static constexpr double BOW_X = 89 + m_Xoffset;
    static constexpr double BOW_Y = 402;
    static constexpr double ARMATURE_X = 90 + m_Xoffset;
    static constexpr double ARMATURE_Y = 445;
    /// Top of the swing in degrees (negative is upward).
    static constexpr double MAX_ANGLE = -89;

    /// The character of `skinId`; an id outside 0 to 30 gives an `Archer`.
    static std::unique_ptr<BasePlayer> CreatePlayer(int skinId);

    BasePlayer();
    virtual ~BasePlayer();
    BasePlayer(const BasePlayer&) = delete;
    BasePlayer& operator=(const BasePlayer&) = delete;

    /// Puts the character on the field; the shifts move only the skeleton. Called once.
    virtual void CreateForGame(double dx = 0, double dy = 0);
    /// A fresh skeleton of the class's skeleton name from skeleton factory 1, or none; the
    /// caller owns it.
    virtual platform::ArmaturePtr CreateArmature();
    /// The still menu picture, or none when neither the class nor the stand-in has one.
    virtual platform::MovieClipPtr getStaticClip();
    /// Removes the character from the field: boxes, skeleton, bones, latest arrow.
    virtual void Destroy();
    /// Starts or stops aiming; a stop while aiming shoots unless `shoot` is false. True when
    /// it shot.
    virtual bool SetInAim(bool aim, bool shoot = true);
    /// One step of the swing and the pose, once per frame whatever the frame time.
    virtual void BaseUpdate(double dt);
    /// The class's own per-frame effect; nothing here.
    virtual void Update(double dt);
    /// Replays a relayed shot at `angle` degrees.
    virtual void ShootAtAngle(double angle);
    /// The shot at the current bow angle.
    virtual void Shoot();
    virtual void PlayIdleAnim();
    /// The text key of the character's name.
    virtual std::string GetInappId() const;
    /// Changes nothing: the opponent's character is drawn like the player's.
    virtual void SetBrightness(double level);
    virtual void SetId(const std::string& id);
    /// The latest arrow's flight-ended flag; false without a latest arrow. A latest arrow that
    /// is gone (it fell below the field) has ended its flight.
    virtual bool GetArrowFlightEnded() const;
    /// Forgets the latest arrow (the arrow itself lives on).
    virtual void RemoveArrow();
    virtual platform::ArmaturePtr GetArmature() const;

    /// The position of `bone` carried up into `stop`'s space (the root's if `stop` is never
    /// met). A bone that shows nothing is taken in `skeletonDisplay`, the display of the
    /// skeleton holding it.
    static platform::Point GetBonePos(const platform::Bone& bone,
                                      const platform::DisplayObject* skeletonDisplay,
                                      const platform::DisplayObject* stop);

    double GetAngle() const { return m_angle; }
    bool IsInAim() const { return m_inAim; }
    const std::string& GetId() const { return m_id; }
    const std::string& GetArmatureName() const { return m_armatureName; }
    double GetHeadRotationMultipler() const { return m_headRotationMultipler; }
    double GetStaticPivotX() const { return m_staticPivotX; }
    double GetStaticPivotY() const { return m_staticPivotY; }
    /// The latest arrow while it exists, or none.
    Arrow* GetArrow() const;
    /// The bow box (its centre is where arrows start), or none before placement.
    PhysObject* GetWeapon() const { return m_weapon; }
    /// The skeleton that plays the head animations, or none.
    platform::ArmaturePtr GetHeadAnimArmature() const;

protected:
    /// Takes the per-class values of a row of the character table.
    void Apply(const CharacterInfo& info);

    PhysObject* m_phys = nullptr;
    PhysObject* m_weapon = nullptr;
    double m_maxAngle = MAX_ANGLE;
    double m_angle = 0;
    double m_shootAtAngle = 0;
    bool m_needShootAtAngle = false;
    bool m_inAim = false;
    std::string m_armatureName = "archer";
    std::string m_inappId = NO_INAPP_ID;
    platform::ArmaturePtr m_armature;
    platform::BonePtr m_frontHand;
    platform::BonePtr m_backHand;
    platform::BonePtr m_head;
    platform::BonePtr m_headAnim;
    std::string m_id = NO_INAPP_ID;
    double m_shotVolume = 1;
    std::string m_targetHitSound = "hit1";
    std::string m_targetCriticalHitSound = "hit_critical1";
    double m_angleStep = 1.5;
    double m_headRotationMultipler = 0.5;
    double m_staticPivotX = 100;
    double m_staticPivotY = 0;
    Arrow::Handle m_arrow;
    /// A shot was made and its arrow not forgotten since: its handle may have emptied.
    bool m_arrowShot = false;

private:
    /// The end of the attack: "attack_end" from the front hand, or the attack animation's own
    /// end when the content raises no such event. Runs once per shot.
    void OnAttackEnd();
    void OnSkeletonEvent(const platform::SkeletonEvent& event);
    platform::ArmaturePtr FrontHandArmature() const;
    platform::ArmaturePtr BackHandArmature() const;
    static void Play(const platform::ArmaturePtr& arm, const std::string& name, double fadeIn,
                     double duration = -1);
    static void Hold(const platform::ArmaturePtr& arm, const std::string& name, double fraction);

    bool m_attackPending = false;
};
