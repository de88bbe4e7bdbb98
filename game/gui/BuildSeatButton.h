#pragma once

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <memory>

/// The building screen's buy button of one seat kind: the button with the kind's icon, its
/// price and a coin icon 15 px left of where the centred price begins. Enabled when the
/// wallet covers the price; the screen's free-spot test may disable it further.
class BuildSeatButton : public platform::Container {
public:
    explicit BuildSeatButton(int kind);

    platform::Button& GetButton() const { return *m_button; }
    const std::shared_ptr<platform::Button>& GetButtonPtr() const { return m_button; }
    int GetLvl() const { return m_lvl; }
    /// Shows the next seat's price of the kind, puts the coin icon beside it and enables the
    /// button exactly when the wallet covers the price.
    void UpdatePrice();
    int Price() const { return m_cost; }
    platform::TextField& GetCostText() const { return *m_costText; }
    const platform::Image& GetCoinIcon() const { return *coinIcon; }
    void SetEnable(bool enable);
    bool GetEnable() const { return m_enable; }
    /// Removes every picture and the button itself from its row.
    void Destroy();

private:
    std::shared_ptr<platform::Button> m_button;
    platform::TextFieldPtr m_costText;
    platform::ImagePtr m_icon;
    platform::ImagePtr coinIcon;
    int m_lvl;
    int m_cost = 0;
    bool m_enable = true;
};

/// Adds a price button (half scale, 0.9 while pressed) with those pictures to `parent`.
std::shared_ptr<platform::Button> AddPriceButton(platform::Container& parent, const char* up,
                                                 const char* down, const char* disabled);
/// Adds the coin icon and the price text (110 x 35 at (20, 55), white, bold, centred,
/// optionally shrinking to fit) to `parent`, the coin placed beside the initial text.
void AddPriceLabel(platform::Container& parent, const char* initial, bool shrink,
                   platform::TextFieldPtr& text, platform::ImagePtr& coin);
/// Puts the coin icon's centre 15 px left of where the centred price begins, at the text
/// field's middle plus 1 px.
void PlaceCoinIcon(platform::TextField& text, platform::Image& coin);
/// Writes the price in decimal digits and places the coin icon beside it; true when the
/// wallet covers it.
bool ShowPrice(platform::TextField& text, platform::Image& coin, int price);
