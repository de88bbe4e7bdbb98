#include "gameplay/Players/BasePlayer.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Players/CharacterRoster.h"
#include "gameplay/StaticClip.h"
#include "gameplay/VectorHelpers.h"
#include "sounds/SoundManager.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/util/Random.h"

#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The impulse of a shot: 2.5 at the top of the swing, never below 0.4.
constexpr double kMaxImpulse = 2.5;
constexpr double kMinImpulse = 0.4;

} // namespace

BasePlayer::BasePlayer() = default;

BasePlayer::~BasePlayer() {
    // A character dropped without `Destroy` (menu use, or the hub going away) still lets go
    // of its skeleton; its boxes belong to the hub's list and go with it.
    if (m_armature) {
        platform::SkeletonClock::shared().remove(*m_armature);
        m_armature->dispose();
    }
}

// Must run before `CreateArmature` or `getStaticClip`, which build their names from
// `m_armatureName`; until then the defaults describe "archer".
void BasePlayer::Apply(const CharacterInfo& info) {
    m_armatureName = std::string(info.armatureName);
    m_inappId = std::string(info.inappId);
    m_headRotationMultipler = info.headFactor;
    m_staticPivotX = info.staticPivotX;
    m_staticPivotY = info.staticPivotY;
}

platform::ArmaturePtr BasePlayer::CreateArmature() {
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory();
    if (factory == nullptr) {
        return nullptr;
    }
    platform::ArmaturePtr arm = factory->buildArmature(m_armatureName);
    if (arm) {
        arm->display()->setScale(static_cast<float>(Consts::NORMAL_CHAR_SCALE));
    }
    return arm;
}

void BasePlayer::CreateForGame(double dx, double dy) {
    m_inAim = false;
    b2World* world = Game::m_world.get();
    m_phys = new PhysObject(world, PhysObject::BOX, b2_staticBody, 50, 52, BODY_X, BODY_Y);
    m_phys->SetSensor(true);
    m_weapon = new PhysObject(world, PhysObject::BOX, b2_staticBody, 23, 52, BOW_X, BOW_Y);
    m_weapon->SetSensor(true);

    m_armature = CreateArmature();
    // Without a skeleton the boxes stay and shots still work: bones remain empty, and `Play` and
    // `Hold` skip an empty armature.
    if (!m_armature) {
        Scaffold_Mobile::LogS("no skeleton " + m_armatureName);
        return;
    }
    platform::SkeletonClock::shared().add(m_armature);
    const auto& display = m_armature->display();
    display->setPosition(static_cast<float>(ARMATURE_X + dx), static_cast<float>(ARMATURE_Y + dy));
    display->setTouchable(false);
    if (const auto& layer = GameCamera::Sprite4()) {
        layer->addChild(display);
    }
    m_armature->animation().playDefault();

    m_frontHand = m_armature->getBone("front_hand");
    m_backHand = m_armature->getBone("back_hand");
    m_head = m_armature->getBone("head");
    if (m_head && m_head->childArmature()) {
        m_headAnim = m_head->childArmature()->getBone("head_centered");
    }
    // The listener captures `this`, so the character must outlive any event its skeletons raise.
    const auto listen = [this](const platform::ArmaturePtr& arm) {
        if (arm) {
            arm->addEventListener(
                [this](const platform::SkeletonEvent& event) { OnSkeletonEvent(event); });
        }
    };
    // Both are heard because the end of an attack may be reported by the hand's nested skeleton or
    // by the body.
    listen(FrontHandArmature());
    listen(m_armature);
}

platform::ArmaturePtr BasePlayer::FrontHandArmature() const {
    return m_frontHand ? m_frontHand->childArmature() : nullptr;
}

platform::ArmaturePtr BasePlayer::BackHandArmature() const {
    return m_backHand ? m_backHand->childArmature() : nullptr;
}

platform::ArmaturePtr BasePlayer::GetHeadAnimArmature() const {
    return m_headAnim ? m_headAnim->childArmature() : nullptr;
}

void BasePlayer::Play(const platform::ArmaturePtr& arm, const std::string& name, double fadeIn,
                      double duration) {
    if (arm) {
        arm->animation().play(name, fadeIn, duration);
    }
}

void BasePlayer::Hold(const platform::ArmaturePtr& arm, const std::string& name, double fraction) {
    if (arm) {
        arm->animation().gotoAndStopByProgress(name, fraction);
    }
}

// Pivots are doubled and 80 is added to the second: the archer's 74 and 112 are passed as 148 and
// 304.
platform::MovieClipPtr BasePlayer::getStaticClip() {
    return MakeStaticClip(m_armatureName + "_static", "skyrim_static", m_staticPivotX * 2,
                          m_staticPivotY * 2 + 80);
}

void BasePlayer::Destroy() {
    if (m_armature && m_armature->display()->filter()) {
        m_armature->display()->setFilter(nullptr);
    }
    if (m_phys != nullptr) {
        m_phys->Destroy();
        m_phys = nullptr;
    }
    if (m_weapon != nullptr) {
        m_weapon->Destroy();
        m_weapon = nullptr;
    }
    if (m_armature) {
        platform::SkeletonClock::shared().remove(*m_armature);
        m_armature->display()->removeFromParent(true);
        m_armature->dispose();
        m_armature.reset();
    }
    m_frontHand.reset();
    m_backHand.reset();
    m_head.reset();
    m_headAnim.reset();
    m_arrow.reset();
    m_arrowShot = false;
    m_inAim = false;
    m_attackPending = false;
}

// `Shoot` has to run before the reset below, since it reads `m_angle` for direction and strength.
// A stop while not aiming shoots nothing.
bool BasePlayer::SetInAim(bool aim, bool shoot) {
    bool shot = false;
    if (!aim && m_inAim && shoot) {
        Shoot();
        shot = true;
    }
    if (!shoot) {
        PlayIdleAnim();
    }
    // Only the change from not aiming to aiming sounds the string; `ShootAtAngle` sets `m_inAim`
    // beforehand, so a replay skips it.
    if (!m_inAim && aim) {
        SoundManager::PlayStringSound();
    }
    m_inAim = aim;
    if (m_inAim) {
        Play(GetHeadAnimArmature(), "aim", 0, 0.3);
    }
    // Every call resets the angle, so asking to aim again in mid-swing restarts the swing from
    // level.
    m_angle = 0;
    return shot;
}

void BasePlayer::PlayIdleAnim() {
    Play(GetHeadAnimArmature(), "idle", 0);
    Play(m_armature, "idle", -1);
}

void BasePlayer::BaseUpdate(double dt) {
    static_cast<void>(dt);
    // A replay swings up like a live aim until it has passed the stored angle, then snaps back to
    // it so the arrow leaves at exactly that value. For -30 with step 1.5, the swing reaches -31.5
    // and the next call shoots at -30.
    if (m_needShootAtAngle && m_angle < m_shootAtAngle) {
        m_needShootAtAngle = false;
        m_angle = m_shootAtAngle;
        SetInAim(false, true);
    }
    if (m_inAim) {
        m_angle -= m_angleStep;
    }
    // With step 1.5 the 60th step gives -90, past -89, and the step turns to -1.5. The next aim
    // then first moves to 1.5, where the test above 0 turns the step positive again.
    if (m_angle < m_maxAngle) {
        m_angleStep = -m_angleStep;
    }
    if (m_angle > 0) {
        m_angleStep = -m_angleStep;
    }
    // Holding past the top releases the shot by itself. This comes after the step change because
    // `SetInAim` sets the angle back to 0, which would hide that the top was passed.
    if (m_angle < m_maxAngle) {
        SetInAim(false);
    }
    if (m_weapon != nullptr) {
        m_weapon->SetAngleDeg(m_angle);
    }

    // The ratio picks the moment of the "aim" animation to freeze: -44.5 of -89 gives 0.5. Level
    // or below gives 0.01.
    double ratio = m_angle / m_maxAngle;
    if (ratio <= 0) {
        ratio = 0.01;
    } else if (ratio > 1) {
        ratio = 1;
    }
    // Offsets are written outside aiming too, so the reset angle brings the bones back to rest.
    // With head factor 0.5, a bow at -60 degrees turns the head by -30.
    const double radians = m_angle * kRadiansPerDegree;
    if (m_frontHand) {
        m_frontHand->setRotationOffset(radians);
    }
    if (m_backHand) {
        m_backHand->setRotationOffset(radians);
    }
    if (m_head) {
        m_head->setRotationOffset(radians * m_headRotationMultipler);
    }
    if (m_inAim) {
        Hold(m_armature, "aim", ratio);
        Hold(FrontHandArmature(), "aim", ratio);
        Hold(BackHandArmature(), "aim", ratio);
    }
}

void BasePlayer::Update(double dt) {
    static_cast<void>(dt);
}

// `m_inAim` is set by hand first; `SetInAim` then zeroes the angle and starts the head's aim
// animation without shooting. The arrow comes later, from `BaseUpdate`.
void BasePlayer::ShootAtAngle(double angle) {
    m_inAim = true;
    m_shootAtAngle = angle;
    m_needShootAtAngle = true;
    SetInAim(true, false);
}

void BasePlayer::Shoot() {
    Game* game = Game::Self();
    if (game != nullptr && game->GetInEndGame()) {
        return;
    }
    const int sound = static_cast<int>(platform::Random::shared().uniformReal() * 5);
    SoundManager::PlaySound("arrow" + std::to_string(sound + 1), static_cast<float>(m_shotVolume));

    b2Vec2 impulse;
    VectorHelpers::setAngle(impulse, -m_angle);
    double strength = m_angle / m_maxAngle * kMaxImpulse;
    if (strength < kMinImpulse) {
        strength = kMinImpulse;
    }
    impulse *= static_cast<float>(strength);

    const b2Vec2 start = m_weapon != nullptr ? m_weapon->GetPos()
                                             : b2Vec2(static_cast<float>(BOW_X / Consts::P30),
                                                      static_cast<float>(BOW_Y / Consts::P30));
    auto* arrow = new Arrow(start, impulse, m_targetHitSound, m_targetCriticalHitSound, "",
                            m_armatureName, m_id, m_angle);
    m_arrow = arrow->GetHandle();
    m_arrowShot = true;

    Play(m_armature, "attack", 0, 1);
    Play(FrontHandArmature(), "attack", 0, 1);
    Play(GetHeadAnimArmature(), "attack", 0);
    Hold(BackHandArmature(), "aim", 0);
    // Shooting comes back at the attack's end; content that cannot play one releases it now.
    const auto hand = FrontHandArmature();
    const bool attacking = (hand && hand->animation().hasAnimation("attack")) ||
                           (m_armature && m_armature->animation().hasAnimation("attack"));
    m_attackPending = attacking;

    if (m_id == Scaffold_Mobile::GetPlayerId() && game != nullptr) {
        game->SetCanShoot(false);
        game->NewArrow();
    }
    SoundManager::StopStringSound();
    if (!attacking) {
        m_attackPending = true;
        OnAttackEnd();
    }
}

// Hand and body may both report the same attack's end. The first report clears `m_attackPending`
// and later ones return early.
void BasePlayer::OnSkeletonEvent(const platform::SkeletonEvent& event) {
    const bool fromHand = event.armature == FrontHandArmature().get();
    if (event.type == platform::SkeletonEvent::Type::Frame && fromHand &&
        event.label == "attack_end") {
        OnAttackEnd();
    } else if (event.type == platform::SkeletonEvent::Type::Complete &&
               event.animation == "attack") {
        OnAttackEnd();
    }
}

void BasePlayer::OnAttackEnd() {
    if (!m_attackPending) {
        return;
    }
    m_attackPending = false;
    Game* game = Game::Self();
    // Only local play gets shooting back here; in other modes the end of the attack just restores
    // the idle pose.
    if (game != nullptr && game->GetPlayMode() == Game::LOCAL_PLAY) {
        game->SetCanShoot(true);
    }
    Play(GetHeadAnimArmature(), "idle", 0);
    Play(m_armature, "idle", -1);
}

std::string BasePlayer::GetInappId() const {
    return m_inappId;
}

void BasePlayer::SetBrightness(double level) {
    static_cast<void>(level);
}

void BasePlayer::SetId(const std::string& id) {
    m_id = id;
}

Arrow* BasePlayer::GetArrow() const {
    // A handle can outlast its arrow, so the pointer inside may be null even when the handle is
    // set.
    return m_arrow ? *m_arrow : nullptr;
}

bool BasePlayer::GetArrowFlightEnded() const {
    // An arrow that falls below the field is freed at once; the battle's report must not
    // wait for it forever.
    const Arrow* arrow = GetArrow();
    return arrow != nullptr ? arrow->GetFlightEnded() : m_arrowShot;
}

void BasePlayer::RemoveArrow() {
    m_arrow.reset();
    m_arrowShot = false;
}

platform::ArmaturePtr BasePlayer::GetArmature() const {
    return m_armature;
}

platform::Point BasePlayer::GetBonePos(const platform::Bone& bone,
                                       const platform::DisplayObject* skeletonDisplay,
                                       const platform::DisplayObject* stop) {
    const platform::BoneTransform& t = bone.global();
    platform::Point p{static_cast<float>(t.x + t.skewX), static_cast<float>(t.y + t.skewY)};
    const platform::DisplayObject* d = bone.display() ? bone.display()->parent() : skeletonDisplay;
    // Each matrix carries the point into the parent's space. The test follows the step up, so
    // `stop`'s own matrix is not applied; a null start returns the point unchanged.
    while (d != nullptr) {
        p = d->localMatrix().apply(p);
        d = d->parent();
        if (d == stop) {
            break;
        }
    }
    return p;
}
