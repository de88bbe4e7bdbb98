#pragma once

#include "gameplay/BaseGameObject.h"

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"

#include <box2d/b2_math.h>

#include <memory>
#include <string>

class b2Body;
class PhysObject;
class Trail;

/// One shot: a small dynamic circle carrying the shooter's arrow skeleton (or the plain arrow
/// picture), dragging a trail ribbon, turning with its velocity and shedding the shooter's
/// particles. It sticks with a wobble in the first solid body it touches, and decides two of
/// the misses itself: falling below the field and flying past the target. Its one-way flags
/// let the hit rules score and report each shot once.
class Arrow : public BaseGameObject {
public:
    /// Empties when the arrow is freed, so holders never read a freed arrow.
    using Handle = std::shared_ptr<Arrow*>;

    static constexpr double RADIUS = 5;         // px
    static constexpr int TRAIL_LENGTH = 150;    // px
    static constexpr double TRAIL_WAIT = 0.015; // s between timed trail refreshes
    static constexpr double JOINT_LIMIT = 10;   // degrees either way once stuck
    static constexpr double WOBBLE_STEP = 2;    // degrees per frame
    static constexpr double FIELD_BOTTOM = 540;
    static constexpr double PAST_TARGET = 50; // px beyond the target's x that is a miss

    /// A shot from `start` (metres) with `impulse`. `groundSound` is not kept.
    Arrow(b2Vec2 start, b2Vec2 impulse, std::string hitSound, std::string criticalHitSound,
          std::string groundSound, std::string playerArmName, std::string playerId,
          double shotAngle);
    ~Arrow() override;

    void Update(double dt) override;
    void Destroy() override;

    /// Sticks the arrow in `body` (only the first call acts). Safe inside the world's step:
    /// the arrow is marked stuck at once, the joint and the sensor switch follow the step.
    void SitckTo(b2Body* body);
    bool IsStickedToGround() const { return m_stickedToGround; }
    bool IsSticked() const { return m_sticked; }
    bool IsFlying() const { return m_flying; }
    /// Still moving through the air: neither stuck in anything nor come to rest.
    bool IsInFlight() const;
    bool InHardShot() const { return m_inHardShot; }
    /// True when the owner id is the local player's online id now.
    bool FromLocalPlayer() const;
    const std::string& GetPlayerId() const { return m_playerId; }
    /// A sign-in changes the local player's online id: its arrows take the new one.
    void SetPlayerId(const std::string& id) { m_playerId = id; }
    double GetShotAngle() const { return m_shotAngle; }
    bool GetFlightEnded() const { return m_flightEnded; }
    void SetFlightEnded() { m_flightEnded = true; }
    bool GetShotSend() const { return m_playerShotSent; }
    void SetShotSend() { m_playerShotSent = true; }
    bool GetHitProcessed() const { return m_arrowHitProcessed; }
    void ProcessArrowHit() { m_arrowHitProcessed = true; }
    /// Hooks of the hit rules; they do nothing.
    void PlayHitSound() {}
    void PlayFailSound() {}

    const Handle& GetHandle() const { return m_handle; }
    /// The body, or none once destroyed.
    b2Body* GetBody() const;
    /// The body's centre in px.
    platform::Point GetPosPx() const;
    const platform::ImagePtr& GetImage() const { return m_arrowImage; }
    const platform::ArmaturePtr& GetArm() const { return m_arm; }
    const std::shared_ptr<Trail>& GetTrail() const { return m_trail; }
    const std::string& GetPlayerArmName() const { return m_playerArmName; }
    double GetWobbleOffset() const { return m_angleOffset; }
    int GetWobbleCount() const { return m_count; }

private:
    /// At most one particle a frame, the first in the first flying frame.
    void MakeFlightParticle(double dt);
    void MakeStickParticle(const char* name, float dx, double fps);
    /// The joint and the sensor switch of a stick; runs after the world's step.
    void ApplyStick(b2Body* other);
    void Miss();

    Handle m_handle;
    PhysObject* m_arrow = nullptr;
    platform::ImagePtr m_arrowImage;
    platform::ArmaturePtr m_arm;
    std::shared_ptr<Trail> m_trail;
    std::string m_playerArmName;
    std::string m_playerId;
    double m_shotAngle;
    std::string m_hitSound;
    std::string m_criticalHitSound;
    bool m_flying = true;
    bool m_sticked = false;
    bool m_stickedToGround = false;
    bool m_inHardShot = false;
    bool m_flightEnded = false;
    bool m_playerShotSent = false;
    bool m_arrowHitProcessed = false;
    bool m_destroyed = false;
    double m_particleTime = 0;
    platform::Point m_stickPos;
    double m_initAngle = 0;
    double m_angleOffset = 0;
    double m_angleStep = WOBBLE_STEP;
    double m_angleDirection = 1;
    int m_count = 0;
};
