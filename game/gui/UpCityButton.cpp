#include "gui/UpCityButton.h"

#include "gui/BuildSeatButton.h"

#include <string>

UpCityButton::UpCityButton() {
    m_button = AddPriceButton(*this, "b_upgradeCity_out0000", "b_upgradeCity_down0000",
                              "b_upgradeCity_disabled0000");
    AddPriceLabel(*this, "9999999", false, m_costText, coinIcon);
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
