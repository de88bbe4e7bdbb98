#pragma once

#include "gameplay/BaseGameObject.h"

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

#include <string_view>

class HitHooks;

/// A coin pop-up: credits its amount the moment it is made, then, after an optional delay,
/// jumps up from where it was earned, falls, bounces once at the bottom of the field and
/// goes.
class IngameCoin : public BaseGameObject {
public:
    /// The vertical speed added every frame, px per frame.
    static constexpr double m_G = 0.6;
    /// The coin's upward speed when shown and after its bounce, px per frame.
    static constexpr double JUMP_SPEED = -10;
    /// Below this y (px) the coin bounces and starts dying.
    static constexpr double BOUNCE_Y = 430;
    static constexpr double DYING_TIME = 0.2;

    /// Credits `amount` coins of `visitorType` (0: the player's own) through `hooks` and
    /// shows the coin at `pos` (px) once `delay` seconds have passed.
    IngameCoin(int amount, platform::Point pos, int visitorType, HitHooks* hooks, double delay = 0);

    /// The picture of an amount: small coins, a bag, a chest.
    static std::string_view PictureFor(int amount);

    void Update(double dt) override;
    /// Removes and frees the picture.
    void Destroy() override;

    bool IsCreated() const { return m_created; }
    /// The coins credited, and the type id they were credited to.
    int GetAmount() const { return m_amount; }
    int GetVisitorType() const { return m_visitorType; }
    bool IsDying() const { return m_dying; }
    const platform::ImagePtr& GetImage() const { return m_img; }

private:
    platform::ImagePtr m_img;
    double m_life = 0;
    bool m_dying = false;
    bool m_created = false;
    platform::Point m_pos;
    int m_amount;
    int m_visitorType;
    double m_timeout = 0;
    double m_speedY = 0;
    double m_speedX = 0;
};
