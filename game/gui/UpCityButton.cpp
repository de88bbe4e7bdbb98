/*
 * Builds a price button from the shared price-button helpers and refreshes it from the running
 * game's city; without a game or a city the price falls to 0.
 */
#include "gui/UpCityButton.h"

#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gui/BuildSeatButton.h"

UpCityButton::UpCityButton() {
    m_button = AddPriceButton(*this, "b_upgradeCity_out0000", "b_upgradeCity_down0000",
                              "b_upgradeCity_disabled0000");
    AddPriceLabel(*this, "9999999", false, m_costText, coinIcon);
}

void UpCityButton::UpdatePrice() {
    const Game* game = Game::Self();
    const City* city = game != nullptr ? game->GetCity() : nullptr;
    m_cost = city != nullptr ? city->UpgradePrice() : 0;
    m_button->setEnabled(ShowPrice(*m_costText, *coinIcon, m_cost));
}

void UpCityButton::Destroy() {
    // The members still hold the pictures afterwards, so the getters stay usable.
    removeChildren();
    if (parent() != nullptr) {
        removeFromParent();
    }
}
