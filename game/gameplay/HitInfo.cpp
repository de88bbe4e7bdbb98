/*
 * Centres a text box 4 px above the given point and hangs it on the `Sprite3` layer if there is
 * one. Each update lifts it and ages it until it marks itself dead; `Destroy` then takes it off
 * the layer.
 */
#include "gameplay/HitInfo.h"

#include "gameplay/Consts.h"
#include "gameplay/GameCamera.h"

HitInfo::HitInfo(double x, double y, std::string text, std::uint32_t color,
                 std::uint32_t shadowColor) {
    constexpr float WIDTH = 120;
    constexpr float HEIGHT = 60;
    m_text = std::make_shared<platform::TextField>(WIDTH, HEIGHT, std::move(text),
                                                   Consts::FONT_NAME, 45, color, true);
    m_text->setHAlign(platform::HAlign::Left);
    m_text->setMultiline(false);
    m_text->setShadow(true, shadowColor, 3, 3);
    m_text->setPivot(WIDTH / 2, HEIGHT / 2);
    m_text->setPosition(static_cast<float>(x), static_cast<float>(y - 4));
    m_text->setTouchable(false);
    if (const auto& layer = GameCamera::Sprite3()) {
        layer->addChild(m_text);
    }
}

void HitInfo::Update(double dt) {
    // Y grows downwards, so subtracting lifts the text: 0.5 s moves it 5 px.
    m_text->setY(static_cast<float>(m_text->y() - RISE_SPEED * dt));
    m_life += dt;
    if (m_life > LIFE) {
        SetDead();
    }
}

void HitInfo::Destroy() {
    m_text->removeFromParent(true);
}
