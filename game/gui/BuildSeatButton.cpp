/*
 * Builds a buy button out of a picture button, a seat icon, a price text and a coin. The free
 * functions do the parts that other price buttons can use too: AddPriceLabel creates text and
 * coin, while ShowPrice rewrites the text, moves the coin and compares the price with the wallet.
 * The constructor shows a filler price, so UpdatePrice has to run before the label and the enabled
 * state mean anything.
 */
#include "gui/BuildSeatButton.h"

#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Root.h"
#include "gameplay/SeatGrid.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

platform::PicturePtr Picture(const std::string& name) {
    platform::TextureStore* store = Root::assets();
    return store != nullptr ? store->getPicture(name) : nullptr;
}

// The icon's y for kinds 1 to 5, in the coordinates of the whole BuildSeatButton.
constexpr std::array<float, 5> kIconY = {25, 20, 10, 10, 10};

} // namespace

void PlaceCoinIcon(platform::TextField& text, platform::Image& coin) {
    // For a box at x 20 that is 110 wide, a text 50 wide begins at 20 + 30 = 50, so the coin's
    // centre goes to 35. A longer price moves the coin left, hence a new placing after each change
    // of text.
    const float begin = text.x() + (text.boxWidth() - text.textWidth()) / 2;
    coin.setPosition(begin - 15, text.y() + text.boxHeight() / 2 + 1);
}

bool ShowPrice(platform::TextField& text, platform::Image& coin, int price) {
    text.setText(std::to_string(price));
    PlaceCoinIcon(text, coin);
    // Without a game the answer is false, which leaves the buy button disabled.
    const Game* game = Game::Self();
    return game != nullptr && price <= game->GetTotalCoins();
}

std::shared_ptr<platform::Button> AddPriceButton(platform::Container& parent, const char* up,
                                                 const char* down, const char* disabled) {
    auto button = std::make_shared<platform::Button>(Picture(up), Picture(down), Picture(disabled));
    button->setScale(0.5f);
    button->setScaleWhenDown(0.9f);
    parent.addChild(button);
    return button;
}

void AddPriceLabel(platform::Container& parent, const char* initial, bool shrink,
                   platform::TextFieldPtr& text, platform::ImagePtr& coin) {
    coin = std::make_shared<platform::Image>(Picture("coinIcon_minimal0000"));
    // PlaceCoinIcon positions the coin by its centre, which holds only with the pivot in the
    // middle.
    coin->setPivot(coin->localBounds().w / 2, coin->localBounds().h / 2);
    coin->setTouchable(false);
    parent.addChild(coin);
    text = std::make_shared<platform::TextField>(110, 35, initial, Consts::FONT_NAME, 27, 0xFFFFFF,
                                                 true);
    text->setHAlign(platform::HAlign::Center);
    text->setAutoScale(shrink);
    text->setPosition(20, 55);
    text->setTouchable(false);
    parent.addChild(text);
    PlaceCoinIcon(*text, *coin);
}

BuildSeatButton::BuildSeatButton(int kind) : m_lvl(kind) {
    m_button =
        AddPriceButton(*this, "b_buySeat_out0000", "b_buySeat_down0000", "b_buySeat_disabled0000");

    // Limits the picture and its y to the five known kinds; m_lvl keeps the kind as given.
    const int index = std::clamp(kind, 1, 5) - 1;
    m_icon = std::make_shared<platform::Image>(
        Picture("lvl" + std::to_string(index + 1) + "_seat_icon0000"));
    m_icon->setScale(0.5f);
    m_icon->setPivotX(m_icon->localBounds().w / 2);
    m_icon->setPosition(m_button->width() / 2, kIconY[static_cast<std::size_t>(index)]);
    m_icon->setTouchable(false);
    addChild(m_icon);

    AddPriceLabel(*this, "99999", true, m_costText, coinIcon);
}

void BuildSeatButton::UpdatePrice() {
    const Game* game = Game::Self();
    const SeatGrid* grid = game != nullptr ? game->GetSeatGrid() : nullptr;
    m_cost = grid != nullptr ? grid->GetLvlXSeatCost(m_lvl, false) : 0;
    SetEnable(ShowPrice(*m_costText, *coinIcon, m_cost));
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
