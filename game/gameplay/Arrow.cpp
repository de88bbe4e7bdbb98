/*
 * Runs one shot from launch to removal. The constructor builds the picture, trail, body and, where
 * one exists, the skeleton, then pushes the body off. From then on `Update` works each frame in
 * one of two modes: flying, where the angle follows the velocity and particles are shed, or stuck,
 * where the arrow wobbles on a joint. `SitckTo` makes that switch once, setting the flags at once
 * and leaving the joint to `ApplyStick` after the world's step. Falling off the field or passing
 * the target ends the flight, and one-way flags keep each outcome from being handled twice.
 */
#include "gameplay/Arrow.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Root.h"
#include "gameplay/Trail.h"
#include "gameplay/VectorHelpers.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "platform/util/Random.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double random01() {
    return platform::Random::shared().uniformReal();
}

struct TrailLook {
    std::uint32_t color;
    float headAlpha;
};

// The name must match exactly; any other shooter gets a white ribbon at 0.4 opacity.
TrailLook trailLookFor(const std::string& armName) {
    if (armName == "dementor") {
        return {0x64FFE8, 1.0f};
    }
    if (armName == "dragon") {
        return {0xFF0000, 0.6f};
    }
    if (armName == "hellthing") {
        return {0xFF0000, 0.4f};
    }
    return {0xFFFFFF, 0.4f};
}

/// Seconds between flight particles for the shooter's skeleton; 0 sheds none.
double particlePeriodFor(const std::string& armName) {
    // Each name given a period here also needs its branch in `MakeFlightParticle`, whose last
    // branch otherwise sheds snow for it.
    if (armName == "animekawaii") {
        return 0.02;
    }
    if (armName == "arlekino" || armName == "driada") {
        return 0.1;
    }
    if (armName == "egipet" || armName == "traxes") {
        return 0.07;
    }
    if (armName == "dragon") {
        return 0.03;
    }
    return 0;
}

// Narrows the double arithmetic used here to the floats that Box2D and the display classes take.
float f(double value) {
    return static_cast<float>(value);
}

} // namespace

Arrow::Arrow(b2Vec2 start, b2Vec2 impulse, std::string hitSound, std::string criticalHitSound,
             std::string groundSound, std::string playerArmName, std::string playerId,
             double shotAngle)
    : m_handle(std::make_shared<Arrow*>(this)), m_playerArmName(std::move(playerArmName)),
      m_playerId(std::move(playerId)), m_shotAngle(shotAngle), m_hitSound(std::move(hitSound)),
      m_criticalHitSound(std::move(criticalHitSound)) {
    static_cast<void>(groundSound);
    platform::TextureStore* store = Root::assets();
    const float startX = f(start.x * Consts::P30);
    const float startY = f(start.y * Consts::P30);

    // The plain arrow: pivot 20 px behind its tip, off the field until the body places it.
    m_arrowImage = std::make_shared<platform::Image>(
        store != nullptr ? store->getPicture("arrow0000") : nullptr);
    if (const auto& picture = m_arrowImage->picture()) {
        m_arrowImage->setPivot(f(picture->width() - 20), f(picture->height() / 2.0));
    }
    m_arrowImage->setX(-300);
    m_arrowImage->setTouchable(false);

    const TrailLook look = trailLookFor(m_playerArmName);
    m_trail = std::make_shared<Trail>(
        store != nullptr ? store->getPicture("trail_white0000") : nullptr, startX, startY,
        TRAIL_LENGTH, look.color, look.color, look.headAlpha, 0.0f, 10.0f, 1.0f);
    m_trail->SetWaitTime(TRAIL_WAIT);
    m_trail->setTouchable(false);

    // The world must already exist. The arrow keeps a plain pointer, since field objects belong to
    // the hub from construction.
    m_arrow = new PhysObject(Game::m_world.get(), PhysObject::CIRCLE, b2_dynamicBody, RADIUS,
                             RADIUS, startX, startY);
    m_arrow->SetImage(m_arrowImage);
    BodyTag::SetId(m_arrow->GetBody(), Consts::B_ARROW);

    // The trail is added first so that it lies beneath the arrow; a skeleton is added later still,
    // above both.
    const auto& layer = GameCamera::Sprite4();
    if (layer) {
        layer->addChild(m_trail);
        layer->addChild(m_arrowImage);
    }

    // Both the factory and the skeleton may be missing, and then the plain picture stays visible
    // as the arrow.
    if (platform::SkeletonFactory* factory = Scaffold_Mobile::Factory()) {
        m_arm = factory->buildArmature(m_playerArmName + "_arrow");
    }
    if (m_arm) {
        const auto& display = m_arm->display();
        display->setX(-300);
        display->setTouchable(false);
        // The local player's arrow shows at once. Another player's starts fully transparent and
        // `Update` fades it in.
        display->setAlpha(FromLocalPlayer() ? 1.0f : 0.0f);
        if (layer) {
            layer->addChild(display);
        }
        m_arrow->SetArm(m_arm);
        // Hidden rather than removed, because the particles and the stick position still read this
        // picture's coordinates.
        m_arrowImage->setVisible(false);
    }

    if (b2Body* body = m_arrow->GetBody()) {
        body->ApplyLinearImpulse(impulse, body->GetWorldCenter(), true);
    }
    BodyTag::SetParent(m_arrow->GetBody(), this);
    m_arrow->UpdateCategoryBits(FilterGroups::FG_ARROW);
}

// Copies of the handle share one pointer, so clearing it here lets a stick callback that is still
// queued find the arrow gone.
Arrow::~Arrow() {
    *m_handle = nullptr;
}

// `Destroy` leaves `m_arrow` set, so the flag is what stops callers from reaching the body
// afterwards.
b2Body* Arrow::GetBody() const {
    return m_destroyed || m_arrow == nullptr ? nullptr : m_arrow->GetBody();
}

platform::Point Arrow::GetPosPx() const {
    const b2Body* body = GetBody();
    if (body == nullptr) {
        return {};
    }
    return {f(body->GetPosition().x * Consts::P30), f(body->GetPosition().y * Consts::P30)};
}

bool Arrow::FromLocalPlayer() const {
    return m_playerId == Scaffold_Mobile::GetPlayerId();
}

void Arrow::Update(double dt) {
    b2Body* body = GetBody();
    if (m_dead || body == nullptr) {
        return;
    }
    // The opponent's arrow fades in over 0.2 s.
    if (m_arm && m_arm->display()->alpha() < 1) {
        m_arm->display()->setAlpha(std::min(1.0f, m_arm->display()->alpha() + f(5 * dt)));
    }

    m_trail->Update(dt);
    // The ribbon waits for the arrow to be seen. At 60 frames a second the fade adds about 0.083 a
    // frame, so the trail of an opponent's skeleton arrow starts following in the second frame, at
    // about 0.167.
    const bool visible = !m_arm || m_arm->display()->alpha() > 0.1f;
    if (visible) {
        // Once stuck, the head is held at the stored point so that the wobble does not shake the
        // ribbon.
        const platform::Point head = m_sticked ? m_stickPos : GetPosPx();
        m_trail->UpdatePos(head.x, head.y);
    }

    if (m_flying) {
        // Point along the flight: screen angles run counter-clockwise, body angles clockwise.
        m_arrow->SetAngleDeg(360 - VectorHelpers::getAngle(body->GetLinearVelocity()));
        MakeFlightParticle(dt);
    } else {
        // Box2D destroys a joint along with either of its bodies, so an empty list means the other
        // body has gone. It is also empty when `ApplyStick` made no joint, and the arrow dies here
        // in that case too.
        if (body->GetJointList() == nullptr) {
            // The body it stuck in is gone.
            m_dead = true;
            return;
        }
        // One full swing, then rest. In steps of 2 degrees the offset climbs to 12, the first
        // value above 10, turns, and falls to -12, where the count becomes 1. That takes 6 + 12 =
        // 18 frames, and no angle is set after them.
        if (m_count < 1) {
            m_angleOffset += m_angleStep * m_angleDirection;
            if (m_angleOffset > JOINT_LIMIT) {
                m_angleDirection = -1;
            }
            if (m_angleOffset < -JOINT_LIMIT) {
                m_angleDirection = 1;
                ++m_count;
            }
            m_arrow->SetAngle(m_initAngle + m_angleOffset * kRadiansPerDegree);
        }
    }

    const platform::Point pos = GetPosPx();
    // Screen y grows downwards, so this catches an arrow above the top limit. The flag stays set
    // when the arrow comes down again.
    if (pos.y < -Scaffold_Mobile::GetYOffset()) {
        m_inHardShot = true;
    }

    Game* game = Game::Self();
    if (pos.y > FIELD_BOTTOM && !m_dead) {
        // The flight may already have ended by passing the target or through the hit rules; the
        // flag keeps a local round from being ended a second time.
        if (!m_flightEnded) {
            if (game != nullptr && game->GetPlayMode() == Game::LOCAL_PLAY) {
                game->End();
            }
            m_flightEnded = true;
        }
        Miss();
        m_dead = true;
    }
    // With the target at x 600 the miss begins beyond x 650. The arrow is not marked dead here, so
    // it flies on and this branch runs again each frame; the flags make the repeats harmless.
    if (!m_dead && !m_sticked && game != nullptr && pos.x - PAST_TARGET > game->GetCurrTargetX()) {
        if (!m_flightEnded) {
            m_flightEnded = true;
            if (game->GetPlayMode() == Game::LOCAL_PLAY) {
                game->End();
            }
        }
        Miss();
    }
}

void Arrow::Miss() {
    Game* game = Game::Self();
    // Only the shooter's own game reports an online miss. `SetShotSend` raises the same flag, so a
    // shot already reported is not sent again as a miss, however often this is called.
    if (game != nullptr && game->GetPlayMode() == Game::ONLINE_PLAY && FromLocalPlayer() &&
        !m_playerShotSent) {
        m_playerShotSent = true;
        Net::sendPlayerShoot(false, m_shotAngle);
    }
}

void Arrow::MakeFlightParticle(double dt) {
    const double period = particlePeriodFor(m_playerArmName);
    if (period <= 0) {
        return;
    }
    // The timer starts at 0, so the first flying frame with a positive time sheds a particle. The
    // whole period is then set again without carrying over the remainder: at 60 frames a second,
    // 0.03 s leaves 0.013 and then -0.003, which gives a particle every second frame.
    m_particleTime -= dt;
    if (m_particleTime >= 0) {
        return;
    }
    m_particleTime = period;
    b2Vec2 at(m_arrowImage->x(), m_arrowImage->y());
    VectorHelpers::AddRandom(at, 10);
    const platform::Point pos{at.x, at.y};
    // Not freed here: a field object registers with the hub when constructed, and the hub frees it
    // once dead.
    auto* particle = new Particle();
    const std::string& n = m_playerArmName;
    if (n == "animekawaii") {
        particle->Create(pos, "particle_animekawaii_arrow", platform::BlendMode::Normal, 0.4, 30);
    } else if (n == "arlekino") {
        const double pick = random01();
        particle->Create(pos, pick < 0.5 ? "particle_card2" : "particle_card1",
                         platform::BlendMode::Normal, 1.5, 30);
        const double vx = random01();
        particle->SetSpeed(f(-vx), -2);
    } else if (n == "driada") {
        particle->Create(pos, "particle_driada_leaf", platform::BlendMode::Normal, 1.5, 30);
        // Drawing into named variables fixes the order of the random sequence; C++ does not
        // specify the order in which call arguments are evaluated.
        const double vx = random01();
        const double vy = random01();
        particle->SetSpeed(f(-vx), f(vy + 0.5));
    } else if (n == "egipet") {
        particle->Create(pos, "particle_egipet", platform::BlendMode::Normal, 1.5, 30);
        particle->SetAngle(f(random01() * std::numbers::pi));
        const double vx = random01();
        const double vy = random01();
        particle->SetSpeed(f(-0.5 * vx), f(0.1 * vy));
    } else {
        // Reached by "dragon" and "traxes", the remaining names with a period.
        const bool fire = n == "dragon";
        particle->Create(pos, fire ? "particle_fire" : "particle_snow", platform::BlendMode::Normal,
                         1.5, 20, nullptr, true);
        particle->SetAngle(f(random01() * std::numbers::pi));
        const double vx = random01();
        const double vy = random01();
        // Sideways drift is always backwards or nil, while the vertical part goes either way. A
        // draw of 0.2 gives fire -0.3 and snow -0.6.
        particle->SetSpeed(f(-0.5 * vx), fire ? f(vy - 0.5) : f(2 * (vy - 0.5)));
        particle->SetRotationSpeed(f(0.1 * (random01() - 0.5)));
        particle->SetScale(f(0.5 * random01() + 0.5));
    }
}

bool Arrow::IsInFlight() const {
    const b2Body* body = m_arrow != nullptr ? m_arrow->GetBody() : nullptr;
    // Box2D puts a body that has come to rest to sleep, so an arrow lying still no longer counts
    // as in flight.
    return m_flying && !m_dead && body != nullptr && body->IsAwake();
}

void Arrow::SitckTo(b2Body* body) {
    // One arrow can touch several bodies in the same step; the first one wins and later calls
    // return here.
    if (m_sticked || m_dead || m_destroyed || body == nullptr) {
        return;
    }
    m_sticked = true;
    m_flying = false;
    // The tag of the touched body picks the effect and sound. A body with any other tag still
    // holds the arrow, but silently.
    switch (BodyTag::GetId(body)) {
    case Consts::B_GROUND: {
        m_stickedToGround = true;
        MakeStickParticle("effect_arrow_hit_ground", 0, 24);
        // Stuck in the ground, the plain arrow shows behind the ground picture.
        if (const auto& ground = GameCamera::Sprite2()) {
            ground->addChildAt(m_arrowImage, 0);
        }
        // The draw is cut to a whole number and raised by one: 0.7 gives 2.1, then 2, so
        // "hit_ground3" plays.
        const int index = static_cast<int>(random01() * 3);
        SoundManager::PlaySound("hit_ground" + std::to_string(index + 1));
        break;
    }
    case Consts::B_TARGET:
        MakeStickParticle("effect_arrow_hit_target", -10, 40);
        SoundManager::PlaySound(m_hitSound);
        break;
    case Consts::B_TARGET_CORE:
        MakeStickParticle("effect_arrow_hit_target", -10, 40);
        SoundManager::PlaySound(m_criticalHitSound);
        break;
    default:
        break;
    }
    m_stickPos = {m_arrowImage->x(), m_arrowImage->y()};
    if (b2Body* own = GetBody()) {
        // The wobble offsets are added to this angle, so it has to be taken before the first stuck
        // `Update`.
        m_initAngle = own->GetAngle();
    }
    // The engine makes no joint while it steps: the joint, then the sensor switch, follow
    // the step (or happen now outside of it).
    Arrow::Handle handle = m_handle;
    // Captures the handle instead of `this`, because the arrow may be freed before the callback
    // runs. `body` is a bare pointer, which `ApplyStick` checks against the world first.
    auto apply = [handle, body] {
        if (Arrow* arrow = *handle) {
            arrow->ApplyStick(body);
        }
    };
    if (Game* game = Game::Self()) {
        game->RunAfterStep(apply);
    } else {
        apply();
    }
    m_arrow->SetSensor(true);
}

void Arrow::ApplyStick(b2Body* other) {
    b2Body* own = GetBody();
    b2World* world = Game::m_world.get();
    if (own == nullptr || world == nullptr) {
        return;
    }
    // The touched body may have been destroyed since the contact.
    bool alive = false;
    // Only addresses are compared; `other` is not read, since it may point to a freed body.
    for (b2Body* b = world->GetBodyList(); b != nullptr; b = b->GetNext()) {
        alive = alive || b == other;
    }
    if (!alive) {
        return;
    }
    b2RevoluteJointDef joint;
    // `Initialize` takes the current angle between the bodies as zero, so the limits of 10
    // degrees, about 0.175 radians, are measured from the pose in which the arrow stuck.
    joint.Initialize(own, other, own->GetWorldCenter());
    joint.enableLimit = true;
    joint.lowerAngle = f(-JOINT_LIMIT * kRadiansPerDegree);
    joint.upperAngle = f(JOINT_LIMIT * kRadiansPerDegree);
    world->CreateJoint(&joint);
}

void Arrow::MakeStickParticle(const char* name, float dx, double fps) {
    auto* particle = new Particle();
    particle->Create({m_arrowImage->x() + dx, m_arrowImage->y()}, name, platform::BlendMode::Normal,
                     1, fps);
}

void Arrow::Destroy() {
    m_dead = true;
    if (m_destroyed) {
        return;
    }
    // Raised before the body is released, so `GetBody` answers none from here on and a stick still
    // queued makes no joint.
    m_destroyed = true;
    if (m_arrow != nullptr) {
        m_arrow->Destroy();
    }
    m_arm.reset();
    if (m_arrowImage) {
        m_arrowImage->removeFromParent(true);
    }
    if (m_trail) {
        m_trail->Destroy();
    }
}
