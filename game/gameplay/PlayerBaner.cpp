#include "gameplay/PlayerBaner.h"

#include "gameplay/Consts.h"

#include <algorithm>
#include <string>

namespace {

// The cloth in the banner's own units, the pole's centre line and the rank panel.
constexpr float kClothX = 23;
constexpr float kClothW = 246;
constexpr float kClothH = 330;
constexpr float kFrame = 10;
constexpr float kPoleX = 146;
constexpr float kPanelY = -50;
constexpr float kPanelW = 120;
constexpr float kPanelH = 50;
constexpr std::uint32_t kRankColor = 0x8A4014;
// Poles grow darker with the holder id, so two holders can be told apart.
constexpr std::uint32_t kPoleColors[PlayerBaner::MAX_HOLDER_ID + 1] = {
    0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723};

platform::QuadPtr addQuad(platform::Container& to, float x, float y, float w, float h,
                          std::uint32_t rgb) {
    auto quad = std::make_shared<platform::Quad>(w, h, rgb);
    quad->setPosition(x, y);
    to.addChild(quad);
    return quad;
}

} // namespace

// The player's banner before the save or the server says otherwise.
int PlayerBaner::s_holderId = 0;
std::uint32_t PlayerBaner::s_outerColor = 0xFD564D;
std::uint32_t PlayerBaner::s_iconColor = 0xFF9483;
std::uint32_t PlayerBaner::s_bgDecoColor = 0xFE9042;
std::uint32_t PlayerBaner::s_bgColor = 0xFFFCFB;

PlayerBaner::PlayerBaner(int decoFrame, int iconFrame, int outerFrame, int rank,
                         std::uint32_t bgColor, std::uint32_t bgDecoColor, std::uint32_t iconColor,
                         std::uint32_t outerColor)
    : m_sprite(std::make_shared<platform::Container>()), m_decoFrame(decoFrame),
      m_iconFrame(iconFrame), m_outerFrame(outerFrame), m_rank(rank) {
    platform::Container& s = *m_sprite;
    m_outer =
        addQuad(s, kClothX - kFrame, -kFrame, kClothW + 2 * kFrame, kClothH + 2 * kFrame, 0xFFFFFF);
    m_cloth = addQuad(s, kClothX, 0, kClothW, kClothH, 0xFFFFFF);
    m_deco = addQuad(s, kClothX, kClothH * 0.6f, kClothW, kClothH * 0.15f, 0xFFFFFF);
    m_deco->setAlpha(0.5f);
    m_icon = addQuad(s, kPoleX - 50, 70, 100, 100, 0xFFFFFF);
    addQuad(s, 0, kPanelY, kPanelW, kPanelH, 0xF3D9A4);
    auto rankText = std::make_shared<platform::TextField>(
        kPanelW * 0.9f, kPanelH, std::to_string(rank), Consts::FONT_NAME, 60, kRankColor, true);
    rankText->setPosition(kPanelW * 0.05f, kPanelY);
    rankText->setAutoScale(true);
    rankText->setMultiline(false);
    s.addChild(rankText);
    m_nameBg = addQuad(s, kPoleX - 275, -250, 550, 90, 0x000000);
    m_nameBg->setAlpha(0.2f);
    m_nameText =
        std::make_shared<platform::TextField>(550, 90, "", Consts::FONT_NAME, 70, 0xFFFFFF, true);
    m_nameText->setPosition(kPoleX - 275, -250);
    m_nameText->setMultiline(false);
    m_nameText->setAutoScale(true);
    s.addChild(m_nameText);
    UpdateColorsFromVals(bgColor, bgDecoColor, iconColor, outerColor);
    Create(s_holderId);
    m_sprite->setScale(DEFAULT_SCALE);
}

PlayerBaner::~PlayerBaner() {
    Destroy();
}

void PlayerBaner::Create(int holderId) {
    if (m_destroyed) {
        return;
    }
    m_holder = std::clamp(holderId, 0, MAX_HOLDER_ID);
    if (m_pole) {
        m_pole->removeFromParent(true);
    }
    m_pole = std::make_shared<platform::Quad>(14, kClothH + 160,
                                              kPoleColors[static_cast<std::size_t>(m_holder)]);
    m_pole->setPosition(kPoleX - 7, -60);
    // The pole stands behind every other part.
    m_sprite->addChildAt(m_pole, 0);
}

void PlayerBaner::UpdateColors() {
    UpdateColorsFromVals(s_bgColor, s_bgDecoColor, s_iconColor, s_outerColor);
}

void PlayerBaner::UpdateColorsFromVals(std::uint32_t bgColor, std::uint32_t bgDecoColor,
                                       std::uint32_t iconColor, std::uint32_t outerColor) {
    if (m_destroyed) {
        return;
    }
    m_bgColor = bgColor & 0xFFFFFFu;
    m_outerColor = outerColor & 0xFFFFFFu;
    m_cloth->setColor(bgColor);
    m_deco->setColor(bgDecoColor);
    m_icon->setColor(iconColor);
    m_outer->setColor(outerColor);
}

void PlayerBaner::SetName(const std::string& name) {
    if (m_destroyed) {
        return;
    }
    m_name = name;
    m_nameText->setText(name);
}

void PlayerBaner::HidePlayerName() {
    if (m_destroyed) {
        return;
    }
    m_nameText->setVisible(false);
    m_nameBg->setVisible(false);
}

void PlayerBaner::SetScale(float scale) {
    m_sprite->setScale(scale);
}

void PlayerBaner::SetPosition(float x, float y) {
    m_sprite->setPosition(x, y);
}

void PlayerBaner::Update(double dt) {
    static_cast<void>(dt);
}

void PlayerBaner::Destroy() {
    if (m_destroyed) {
        return;
    }
    m_destroyed = true;
    m_sprite->removeFromParent(true);
}

int PlayerBaner::GetBanerHolderId() {
    return s_holderId;
}

void PlayerBaner::SetHolderId(int id) {
    s_holderId = id;
}

std::uint32_t PlayerBaner::GetOuterColor() {
    return s_outerColor;
}

void PlayerBaner::SetOuterColor(std::uint32_t rgb) {
    s_outerColor = rgb;
}

std::uint32_t PlayerBaner::GetIconColor() {
    return s_iconColor;
}

void PlayerBaner::SetIconColor(std::uint32_t rgb) {
    s_iconColor = rgb;
}

std::uint32_t PlayerBaner::GetBgDecoColor() {
    return s_bgDecoColor;
}

void PlayerBaner::SetBgDecoColor(std::uint32_t rgb) {
    s_bgDecoColor = rgb;
}

std::uint32_t PlayerBaner::GetBgColor() {
    return s_bgColor;
}

void PlayerBaner::SetBgColor(std::uint32_t rgb) {
    s_bgColor = rgb;
}
