#pragma once

#include "gameplay/BaseGameObject.h"

#include "platform/display/BlendMode.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

#include <string_view>

/// A fire-and-forget picture, or a clip of every picture whose name begins with a given name,
/// shown for a life in seconds after an optional delay, drifting and spinning by fixed amounts
/// per frame. Looped clips fade out over their last second; a one-shot clip ends on its last
/// frame. Made with `new` (the hub owns it), then `Create`.
class Particle : public BaseGameObject {
public:
    Particle() = default;

    /// Shows `name` at `pos` (px of the layer) on `layer`, or on the action layer when none
    /// is given. A name that matches no picture shows nothing and the particle dies.
    void Create(platform::Point pos, std::string_view name,
                platform::BlendMode blend = platform::BlendMode::Auto, double life = 1,
                double fps = 60, platform::Container* layer = nullptr, bool loop = false,
                double delay = 0);

    /// Drift in px per frame.
    void SetSpeed(float x, float y) { m_speed = {x, y}; }
    /// Spin in radians per frame.
    void SetRotationSpeed(float r) { m_rotateSpeed = r; }
    /// Rotation in radians.
    void SetAngle(float r);
    /// Uniform scale, replacing the random one.
    void SetScale(float s);
    /// Opacity of the whole particle.
    /// The particle's alpha; a looped clip's fade over its last second starts from it.
    void SetAlpha(float a);
    /// The frame clip, or none for a single picture.
    const platform::MovieClipPtr& GetClip() const { return m_clip; }
    /// What is shown (the picture or the clip), or none.
    const platform::ImagePtr& GetPart() const { return m_part; }
    /// Life left in seconds.
    double GetLife() const { return m_life; }

    void Update(double dt) override;
    /// Takes the picture or clip off its layer and frees it.
    void Destroy() override;

private:
    platform::ImagePtr m_img;
    platform::MovieClipPtr m_clip;
    platform::ImagePtr m_part;
    double m_life = 0;
    platform::Point m_speed;
    float m_rotateSpeed = 0;
    float m_alpha = 1;
    double m_createAfter = 0;
    bool m_shown = false;
};
