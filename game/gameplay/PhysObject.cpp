/*
 * Ties one Box2D body to a picture and a skeleton on the field. Sizes and places come in as pixels
 * and are turned into metres for the engine; each update turns the body's place back into pixels
 * for the picture, and the skeleton copies the picture. Box2D allows no structural changes while
 * its world is stepping, so the changes made after construction go through `WhenUnlocked`. After
 * `Destroy` the body pointer is null, and the methods that need the body then do nothing or give a
 * zero position.
 */
#include "gameplay/PhysObject.h"

#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/Game.h"

#include "platform/skeleton/SkeletonClock.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <numbers>

namespace {

float toMetres(double pixels) {
    // At 30 px to the metre, 60 px become 2 m.
    return static_cast<float>(pixels / Consts::P30);
}

} // namespace

PhysObject::PhysObject(b2World* world, int shape, b2BodyType bodyType, double width, double height,
                       double x, double y, std::optional<b2Vec2> centerOffset, double density,
                       double friction, double restitution)
    : m_world(world) {
    b2BodyDef bodyDef;
    bodyDef.type = bodyType;
    bodyDef.position.Set(toMetres(x), toMetres(y));

    b2FixtureDef fixtureDef;
    fixtureDef.density = static_cast<float>(density);
    fixtureDef.friction = static_cast<float>(friction);
    fixtureDef.restitution = static_cast<float>(restitution);
    fixtureDef.filter.categoryBits = FilterGroups::FG_DEFAULT;

    b2PolygonShape box;
    b2CircleShape circle;
    if (shape == CIRCLE) {
        // The width is the radius.
        circle.m_radius = toMetres(width);
        fixtureDef.shape = &circle;
    } else if (centerOffset) {
        // Box2D takes half the side lengths: a box 60 px wide passes 30 px, which is 1 m to each
        // side of its centre.
        box.SetAsBox(toMetres(width / 2), toMetres(height / 2), *centerOffset, 0.0f);
        fixtureDef.shape = &box;
    } else {
        box.SetAsBox(toMetres(width / 2), toMetres(height / 2));
        fixtureDef.shape = &box;
    }

    // Without a world the object lives on with no body, just as it does after `Destroy`.
    if (m_world == nullptr) {
        return;
    }
    m_body = m_world->CreateBody(&bodyDef);
    m_body->CreateFixture(&fixtureDef);
    // The body points at a member of this object, so the tag has to be detached before the object
    // goes away while the body still exists.
    BodyTag::Attach(m_body, &m_tag);
}

PhysObject::~PhysObject() {
    // The hub frees objects only after their Destroy; a body still here belongs to an object
    // freed with the hub, whose world is still alive at that point.
    if (m_body != nullptr && m_world != nullptr && !m_world->IsLocked()) {
        m_world->DestroyBody(m_body);
    }
    if (m_arm) {
        platform::SkeletonClock::shared().remove(*m_arm);
        m_arm->dispose();
    }
}

void PhysObject::SetImage(platform::DisplayObjectPtr image) {
    m_img = std::move(image);
}

void PhysObject::SetArm(platform::ArmaturePtr arm) {
    m_arm = std::move(arm);
    if (m_arm) {
        platform::SkeletonClock::shared().add(m_arm);
        m_arm->animation().playDefault();
    }
}

void PhysObject::Update(double dt) {
    static_cast<void>(dt);
    if (m_img && m_body != nullptr) {
        UpdateImagePos(*m_img);
    }
    // The skeleton takes its place from the picture, not from the body, so without a picture it is
    // not moved.
    if (m_arm && m_img) {
        const auto& display = m_arm->display();
        display->setPosition(m_img->x(), m_img->y());
        display->setRotation(m_img->rotation());
    }
}

void PhysObject::Destroy() {
    m_dead = true;
    if (m_body != nullptr) {
        b2Body* body = m_body;
        b2World* world = m_world;
        // Cleared before the body is destroyed, so a second call finds nothing and no method
        // reaches the body while its removal is waiting for the step to end.
        m_body = nullptr;
        m_img.reset();
        // Detached at once, because contacts later in the same step may still meet the body and
        // must not find this object through it.
        BodyTag::Attach(body, nullptr);
        // The world and the body are captured by value and `this` is not, so the removal still
        // works if the object has been freed by then.
        WhenUnlocked([world, body] { world->DestroyBody(body); });
    }
    if (m_arm) {
        platform::SkeletonClock::shared().remove(*m_arm);
        m_arm->display()->removeFromParent(true);
        m_arm->dispose();
        m_arm.reset();
    }
}

b2Fixture* PhysObject::Fixture() const {
    // The constructor makes a single fixture, so the head of the body's list is the one.
    return m_body != nullptr ? m_body->GetFixtureList() : nullptr;
}

void PhysObject::WhenUnlocked(std::function<void()> change) {
    // The hub keeps the change until the step is over; otherwise it runs before this call returns.
    if (m_world != nullptr && m_world->IsLocked() && Game::Self() != nullptr) {
        Game::Self()->RunAfterStep(std::move(change));
        return;
    }
    change();
}

void PhysObject::SetSensor(bool sensor) {
    if (b2Fixture* fixture = Fixture()) {
        WhenUnlocked([fixture, sensor] { fixture->SetSensor(sensor); });
    }
}

void PhysObject::SetAngleDeg(double degrees) {
    SetAngle(degrees * std::numbers::pi / 180.0);
}

void PhysObject::SetAngle(double radians) {
    if (b2Body* body = m_body) {
        WhenUnlocked([body, radians] {
            // The position is read when the change runs, so a turn put off until after the step
            // does not pull the body back to where it was.
            body->SetTransform(body->GetPosition(), static_cast<float>(radians));
        });
    }
}

void PhysObject::UpdateImagePos(platform::DisplayObject& image) const {
    if (m_body == nullptr) {
        return;
    }
    const b2Vec2 position = m_body->GetPosition();
    // A body at 2.5 m puts the picture at 75 px.
    image.setPosition(static_cast<float>(position.x * Consts::P30),
                      static_cast<float>(position.y * Consts::P30));
    image.setRotation(m_body->GetAngle());
}

b2Vec2 PhysObject::GetPos() const {
    return m_body != nullptr ? m_body->GetPosition() : b2Vec2_zero;
}

void PhysObject::UpdateCategoryBits(std::uint16_t bits) {
    if (b2Fixture* fixture = Fixture()) {
        WhenUnlocked([fixture, bits] {
            // Starts from the present filter, so the mask and the group index stay as they are.
            b2Filter filter = fixture->GetFilterData();
            filter.categoryBits = bits;
            fixture->SetFilterData(filter);
        });
    }
}
