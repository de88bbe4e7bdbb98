// Field bodies: pixels at 30 to the metre, their defaults, a picture that follows the body,
// and a Destroy that is safe twice and safe during the world's step.

#include "SpineTestField.h"

#include "EmbeddedResources.h"
#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/PhysObject.h"

#include "platform/display/Quad.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world_callbacks.h>

#include <numbers>

namespace {

// The extent of the body's box in pixels, from its corners (the engine's bounding box
// adds a skin).
b2AABB pixelBox(const b2Body* body) {
    // A circle shape makes this cast null, which skips the loop and leaves the span inverted. Only
    // the first fixture is read, so the body must still have one.
    const auto* box = dynamic_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    b2AABB span;
    // The span starts inside out, so the first corner replaces both bounds whatever its position.
    span.lowerBound.Set(1e9f, 1e9f);
    span.upperBound.Set(-1e9f, -1e9f);
    for (int i = 0; box != nullptr && i < box->m_count; ++i) {
        // The body's transform takes each corner from local to world metres, so the body's angle
        // and a shape built off centre both show in the result.
        const b2Vec2 corner = b2Mul(body->GetTransform(), box->m_vertices[i]);
        span.lowerBound = b2Min(span.lowerBound, corner);
        span.upperBound = b2Max(span.upperBound, corner);
    }
    span.lowerBound *= static_cast<float>(Consts::P30);
    span.upperBound *= static_cast<float>(Consts::P30);
    return span;
}

int bodyCount(b2World& world) {
    return world.GetBodyCount();
}

} // namespace

using PhysObjectTest = SpineTestField;

// The width argument is the radius in pixels: 5 becomes 5/30 m, while the 99 given as height must
// have no effect. GetPos answers in metres, so the pixel position (300, 150) reads as (10, 5).
TEST_F(PhysObjectTest, CircleWidthIsItsRadius) {
    auto* ball = new PhysObject(&World(), PhysObject::CIRCLE, b2_dynamicBody, 5, 99, 300, 150);
    const b2Fixture* fixture = ball->GetBody()->GetFixtureList();
    ASSERT_EQ(fixture->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 5.0f / 30.0f);
    EXPECT_FLOAT_EQ(ball->GetPos().x, 10.0f);
    EXPECT_FLOAT_EQ(ball->GetPos().y, 5.0f);
}

// The position is the centre of the box: 960 by 100 around (480, 490) spans 0 to 960 across and
// 440 to 540 down. With the trailing arguments left out, the fixture takes the default density,
// friction and restitution checked below.
TEST_F(PhysObjectTest, BoxIsGivenInPixelsWithTheDefaults) {
    auto* box = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, 960, 100, 480, 490);
    const b2Body* body = box->GetBody();
    const b2AABB span = pixelBox(body);
    EXPECT_NEAR(span.lowerBound.x, 0, 1e-3);
    EXPECT_NEAR(span.upperBound.x, 960, 1e-3);
    EXPECT_NEAR(span.lowerBound.y, 440, 1e-3);
    EXPECT_NEAR(span.upperBound.y, 540, 1e-3);

    const b2Fixture* fixture = body->GetFixtureList();
    EXPECT_EQ(fixture->GetNext(), nullptr) << "exactly one fixture";
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.5f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.1f);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, FilterGroups::FG_DEFAULT);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF) << "masks are never narrowed";
    EXPECT_FALSE(fixture->IsSensor());
    EXPECT_EQ(BodyTag::GetId(body), Consts::B_NONE);
    EXPECT_EQ(BodyTag::GetParent(body), nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
}

// The offset is in metres although size and position are in pixels. (1.0, -0.5) moves the centre
// by (+30, -15) px to (330, 285), so the 60 by 30 box spans 300 to 360 and 270 to 300. The last
// three arguments are density, friction and restitution, in that order.
TEST_F(PhysObjectTest, BoxCentredOnAnOffsetAndGivenValues) {
    auto* box = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, 60, 30, 300, 300,
                               b2Vec2(1.0f, -0.5f), 2.0, 0.25, 0.75);
    const b2AABB span = pixelBox(box->GetBody());
    EXPECT_NEAR(span.lowerBound.x, 300 + 30 - 30, 1e-3);
    EXPECT_NEAR(span.upperBound.x, 300 + 30 + 30, 1e-3);
    EXPECT_NEAR(span.lowerBound.y, 300 - 15 - 15, 1e-3);
    EXPECT_NEAR(span.upperBound.y, 300 - 15 + 15, 1e-3);
    const b2Fixture* fixture = box->GetBody()->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 2.0f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.25f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.75f);
}

TEST_F(PhysObjectTest, KindOwnerCategoryAndSensorChange) {
    auto* box = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, 10, 10, 100, 100);
    BodyTag::SetId(box->GetBody(), Consts::B_TARGET_CORE);
    BodyTag::SetParent(box->GetBody(), box);
    box->UpdateCategoryBits(FilterGroups::FG_COINS);
    box->SetSensor(true);
    EXPECT_EQ(BodyTag::GetId(box->GetBody()), Consts::B_TARGET_CORE);
    EXPECT_EQ(BodyTag::GetParent(box->GetBody()), box);
    EXPECT_EQ(box->GetBody()->GetFixtureList()->GetFilterData().categoryBits,
              FilterGroups::FG_COINS);
    EXPECT_TRUE(box->GetBody()->GetFixtureList()->IsSensor());
    // The setter takes degrees while the body keeps radians, so 90 must read back as half pi.
    box->SetAngleDeg(90);
    EXPECT_NEAR(box->GetBody()->GetAngle(), std::numbers::pi / 2, 1e-6);
}

TEST_F(PhysObjectTest, PictureAndSkeletonFollowTheBody) {
    auto* ball = new PhysObject(&World(), PhysObject::CIRCLE, b2_dynamicBody, 5, 5, 300, 100);
    auto picture = std::make_shared<platform::Quad>(10, 10);
    m_root->addChild(picture);
    ball->SetImage(picture);
    // The spin gives the body an angle other than zero, so the rotation check below cannot pass
    // merely because both sides are 0.
    ball->GetBody()->SetAngularVelocity(2.0f);
    Frames(10);
    const b2Vec2 position = ball->GetBody()->GetPosition();
    // Pixel y grows downwards, so a falling ball has a larger y than the 100 it started from.
    EXPECT_GT(position.y * 30, 100.0f) << "it falls";
    // Exact equality on a moving ball needs the picture to be updated after the frame's last world
    // step; a copy taken before it would lag behind the body.
    EXPECT_FLOAT_EQ(picture->x(), position.x * 30);
    EXPECT_FLOAT_EQ(picture->y(), position.y * 30);
    EXPECT_FLOAT_EQ(picture->rotation(), ball->GetBody()->GetAngle());
    EXPECT_NE(picture->rotation(), 0.0f);

    // Destroy forgets the picture but leaves it where its owner put it.
    ball->Destroy();
    EXPECT_EQ(picture->parent(), m_root.get());
    const float y = picture->y();
    Frames(5);
    EXPECT_EQ(picture->y(), y);
}

TEST_F(PhysObjectTest, SkeletonFollowsThePictureAndLeavesWithTheBody) {
    platform::SkeletonFactory factory(3);
    factory.addPackFile(EmbeddedResources::PackFile(FLETCHWYN_APP_DIR, "HorseAnim"));
    // Loading moves on only when advance is called, so the loop drives it until the pack counts as
    // loaded and the armature can be built.
    while (factory.GetQueLoaded() < 1) {
        factory.advance();
    }
    auto arm = factory.buildArmature("horse");
    ASSERT_NE(arm, nullptr);
    m_root->addChild(arm->display());
    auto* box = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, 20, 20, 200, 250);
    auto picture = std::make_shared<platform::Quad>(20, 20);
    box->SetImage(picture);
    box->SetArm(arm);
    EXPECT_TRUE(platform::SkeletonClock::shared().contains(*arm));
    // The body is static, so its place stays exactly (200, 250) and only the angle changes: 30
    // degrees become pi/6 on the skeleton after one frame.
    box->SetAngleDeg(30);
    Frames(1);
    EXPECT_FLOAT_EQ(arm->display()->x(), 200);
    EXPECT_FLOAT_EQ(arm->display()->y(), 250);
    EXPECT_NEAR(arm->display()->rotation(), std::numbers::pi / 6, 1e-6);

    // Unlike the picture, which stays with its parent, the skeleton goes with the body: it leaves
    // the clock, is disposed and comes off its parent.
    box->Destroy();
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*arm));
    EXPECT_TRUE(arm->disposed());
    EXPECT_EQ(arm->display()->parent(), nullptr);
}

TEST_F(PhysObjectTest, DestroyIsSafeTwiceAndTheHubDropsTheObject) {
    // The field may hold bodies of its own, so the counts are compared with this starting value
    // and not with zero.
    const int before = bodyCount(World());
    auto* box = new PhysObject(&World(), PhysObject::BOX, b2_dynamicBody, 10, 10, 100, 100);
    EXPECT_EQ(bodyCount(World()), before + 1);
    box->Destroy();
    EXPECT_TRUE(box->IsDead());
    // Outside a step the body goes at once, but the object itself lives until the hub's pass.
    // Callers that still hold it must expect a null body.
    EXPECT_EQ(box->GetBody(), nullptr);
    EXPECT_EQ(bodyCount(World()), before);
    box->Destroy();
    // Both setters normally reach the fixture through the body, so on a destroyed object they have
    // to do nothing.
    box->UpdateCategoryBits(FilterGroups::FG_ARROW);
    box->SetSensor(true);
    EXPECT_EQ(bodyCount(World()), before);
    // The hub's pass destroys it once more, which does nothing, and frees it.
    Frames(2);
    EXPECT_EQ(bodyCount(World()), before);
}

// Destroys and turns into a sensor whatever it touches, from inside the world's step.
class DestroyOnContact : public b2ContactListener {
public:
    // Box2D calls this while the world is locked, when bodies may not be destroyed, so the object
    // has to put the work off. A body whose parent tag is empty or is no PhysObject gives a null
    // owner and is passed over.
    void BeginContact(b2Contact* contact) override {
        for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            auto* owner = dynamic_cast<PhysObject*>(BodyTag::GetParent(fixture->GetBody()));
            if (owner != nullptr) {
                // The sensor change comes before Destroy because the same call on an already
                // destroyed object is ignored.
                owner->SetSensor(true);
                owner->Destroy();
                ++destroyed;
            }
        }
    }
    int destroyed = 0;
};

TEST_F(PhysObjectTest, ChangesDuringTheStepWaitForItsEnd) {
    DestroyOnContact listener;
    // The world keeps only a pointer to this local listener, so it must be cleared before the test
    // returns. That happens ahead of the ASSERT, which could leave the function early.
    World().SetContactListener(&listener);
    const int before = bodyCount(World());
    auto* ball = new PhysObject(&World(), PhysObject::CIRCLE, b2_dynamicBody, 5, 5, 480, 430);
    // The parent tag is empty by default; without this line the listener would not find the ball.
    BodyTag::SetParent(ball->GetBody(), ball);
    // 20 m/s downwards is 600 px per second, which brings the contact well within the limit of 30
    // frames.
    ball->GetBody()->SetLinearVelocity(b2Vec2(0, 20));
    for (int i = 0; i < 30 && listener.destroyed == 0; ++i) {
        Frames(1);
    }
    World().SetContactListener(nullptr);
    // Two fixtures met but only one was counted, since the other body carries no PhysObject as its
    // parent.
    ASSERT_EQ(listener.destroyed, 1) << "the ball meets the ground";
    EXPECT_EQ(bodyCount(World()), before) << "destroyed right after the step";
}
