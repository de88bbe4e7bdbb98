#pragma once

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <memory>

/// The building screen's stadium upgrade button: the button, its price and a coin icon.
/// Shown disabled while the wallet is short; the screen's handler still hears its touches.
class UpCityButton : public platform::Container {
public:
    UpCityButton();

    platform::Button& GetButton() const { return *m_button; }
    const std::shared_ptr<platform::Button>& GetButtonPtr() const { return m_button; }
    /// Shows the stadium's next level price, puts the coin icon beside it and enables the
    /// button exactly when the wallet covers the price.
    void UpdatePrice();
    int Price() const { return m_cost; }
    platform::TextField& GetCostText() const { return *m_costText; }
    const platform::Image& GetCoinIcon() const { return *coinIcon; }
    /// Removes its pictures and itself from its row.
    void Destroy();

private:
    std::shared_ptr<platform::Button> m_button;
    platform::TextFieldPtr m_costText;
    platform::ImagePtr coinIcon;
    int m_cost = 0;
};
