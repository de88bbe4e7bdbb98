#include "gui/UpCityButton.h"

#include "gameplay/Consts.h"
#include "gameplay/Root.h"
#include "gui/BuildSeatButton.h"

#include <string>

namespace {

platform::PicturePtr Picture(const char* name) {
    platform::TextureStore* store = Root::assets();
    return store != nullptr ? store->getPicture(name) : nullptr;
}

} // namespace

UpCityButton::UpCityButton() {
    m_button = std::make_shared<platform::Button>(Picture("b_upgradeCity_out0000"),
                                                  Picture("b_upgradeCity_down0000"),
                                                  Picture("b_upgradeCity_disabled0000"));
    m_button->setScale(0.5f);
    m_button->setScaleWhenDown(0.9f);
    addChild(m_button);

    coinIcon = std::make_shared<platform::Image>(Picture("coinIcon_minimal0000"));
    coinIcon->setPivot(coinIcon->localBounds().w / 2, coinIcon->localBounds().h / 2);
    coinIcon->setTouchable(false);
    addChild(coinIcon);

    m_costText = std::make_shared<platform::TextField>(110, 35, "9999999", Consts::FONT_NAME, 27,
                                                       0xFFFFFF, true);
    m_costText->setHAlign(platform::HAlign::Center);
    m_costText->setPosition(20, 55);
    m_costText->setTouchable(false);
    addChild(m_costText);
    PlaceCoinIcon(*m_costText, *coinIcon);
}

void UpCityButton::SetPrice(int price) {
    m_cost = price;
    m_costText->setText(std::to_string(price));
    PlaceCoinIcon(*m_costText, *coinIcon);
}

void UpCityButton::Destroy() {
    removeChildren();
    if (parent() != nullptr) {
        removeFromParent();
    }
}
