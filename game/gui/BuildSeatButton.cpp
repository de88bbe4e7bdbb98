#include "gui/BuildSeatButton.h"

#include "gameplay/Consts.h"
#include "gameplay/Root.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

platform::PicturePtr Picture(const std::string& name) {
    platform::TextureStore* store = Root::assets();
    return store != nullptr ? store->getPicture(name) : nullptr;
}

constexpr std::array<float, 5> kIconY = {25, 20, 10, 10, 10};

} // namespace

void PlaceCoinIcon(platform::TextField& text, platform::Image& coin) {
    const float begin = text.x() + (text.boxWidth() - text.textWidth()) / 2;
    coin.setPosition(begin - 15, text.y() + text.boxHeight() / 2 + 1);
}

BuildSeatButton::BuildSeatButton(int kind) : m_lvl(kind) {
    m_button = std::make_shared<platform::Button>(Picture("b_buySeat_out0000"),
                                                  Picture("b_buySeat_down0000"),
                                                  Picture("b_buySeat_disabled0000"));
    m_button->setScale(0.5f);
    m_button->setScaleWhenDown(0.9f);
    addChild(m_button);

    const int index = std::clamp(kind, 1, 5) - 1;
    m_icon = std::make_shared<platform::Image>(
        Picture("lvl" + std::to_string(index + 1) + "_seat_icon0000"));
    m_icon->setScale(0.5f);
    m_icon->setPivotX(m_icon->localBounds().w / 2);
    m_icon->setPosition(m_button->width() / 2, kIconY[static_cast<std::size_t>(index)]);
    m_icon->setTouchable(false);
    addChild(m_icon);

    coinIcon = std::make_shared<platform::Image>(Picture("coinIcon_minimal0000"));
    coinIcon->setPivot(coinIcon->localBounds().w / 2, coinIcon->localBounds().h / 2);
    coinIcon->setTouchable(false);
    addChild(coinIcon);

    m_costText = std::make_shared<platform::TextField>(110, 35, "99999", Consts::FONT_NAME, 27,
                                                       0xFFFFFF, true);
    m_costText->setHAlign(platform::HAlign::Center);
    m_costText->setAutoScale(true);
    m_costText->setPosition(20, 55);
    m_costText->setTouchable(false);
    addChild(m_costText);
    PlaceCoinIcon(*m_costText, *coinIcon);
}

void BuildSeatButton::SetPrice(int price) {
    m_cost = price;
    m_costText->setText(std::to_string(price));
    PlaceCoinIcon(*m_costText, *coinIcon);
}

void BuildSeatButton::SetEnable(bool enable) {
    m_enable = enable;
    m_button->setEnabled(enable);
}

void BuildSeatButton::Destroy() {
    removeChildren();
    if (parent() != nullptr) {
        removeFromParent();
    }
}
