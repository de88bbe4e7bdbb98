#pragma once

#include "gameplay/BaseGameObject.h"
#include "gameplay/BodyTag.h"

#include "platform/display/DisplayObject.h"
#include "platform/skeleton/Armature.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <optional>

class b2World;
class b2Fixture;

/// A field object holding one rigid body with one fixture, a box or a circle, given in
/// pixels (30 to the metre). An optional picture follows the body every frame, and an
/// optional skeleton follows the picture.
class PhysObject : public BaseGameObject {
public:
    static constexpr int BOX = 1;
    static constexpr int CIRCLE = 2;

    /// A body of `shape` (`BOX` or `CIRCLE`) centred at (`x`, `y`) px in `world`. A box is
    /// `width` x `height` px, centred on `centerOffset` (metres) when one is given; a circle's
    /// radius is `width` px and `height` is ignored. Category `FG_DEFAULT`, kind `B_NONE`, no
    /// owner.
    PhysObject(b2World* world, int shape, b2BodyType bodyType, double width, double height,
               double x, double y, std::optional<b2Vec2> centerOffset = std::nullopt,
               double density = 1.0, double friction = 0.5, double restitution = 0.1);
    ~PhysObject() override;

    /// The picture that follows the body from now on; it stays where its owner put it.
    void SetImage(platform::DisplayObjectPtr image);
    /// The skeleton that follows the picture: it goes on the shared clock and starts playing.
    void SetArm(platform::ArmaturePtr arm);

    /// Puts the picture (and the skeleton after it) on the body.
    void Update(double dt) override;
    /// Marks the object dead, destroys the body (forgetting it and the picture; the picture
    /// stays on the display) and disposes the skeleton. A second call does nothing.
    void Destroy() override;

    /// Makes the fixture a sensor: it reports contacts and collides with nothing.
    void SetSensor(bool sensor);
    void SetAngleDeg(double degrees);
    void SetAngle(double radians);
    /// Puts `image` at the body's position in pixels, turned by the body's angle.
    void UpdateImagePos(platform::DisplayObject& image) const;
    /// The body's position in metres.
    b2Vec2 GetPos() const;
    /// The engine body, or none after `Destroy`.
    b2Body* GetBody() const { return m_body; }
    /// Replaces the fixture's category bits; nothing once the body is gone.
    void UpdateCategoryBits(std::uint16_t bits);

private:
    b2Fixture* Fixture() const;
    /// Runs a change to the body now, or after the world's step when it is stepping.
    void WhenUnlocked(std::function<void()> change);

    BodyTag m_tag;
    b2World* m_world;
    b2Body* m_body = nullptr;
    platform::DisplayObjectPtr m_img;
    platform::ArmaturePtr m_arm;
};
