#pragma once

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <memory>

/// The building screen's stadium upgrade button: the button, its price and a coin icon.
class UpCityButton : public platform::Container {
public:
    UpCityButton();

    platform::Button& GetButton() const { return *m_button; }
    const std::shared_ptr<platform::Button>& GetButtonPtr() const { return m_button; }
    /// Shows that price and puts the coin icon beside it.
    void SetPrice(int price);
    int Price() const { return m_cost; }
    /// Removes its pictures and itself from its row.
    void Destroy();

private:
    std::shared_ptr<platform::Button> m_button;
    platform::TextFieldPtr m_costText;
    platform::ImagePtr coinIcon;
    int m_cost = 0;
};
