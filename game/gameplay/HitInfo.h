#pragma once

#include "gameplay/BaseGameObject.h"

#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

/// A combo text ("x3") with a hard shadow that rises slowly over the seats for a second.
class HitInfo : public BaseGameObject {
public:
    static constexpr double LIFE = 1;
    /// Rise in px per second.
    static constexpr double RISE_SPEED = 10;

    HitInfo(double x, double y, std::string text, std::uint32_t color = 0xFFFFFF,
            std::uint32_t shadowColor = 0x000000);

    void Update(double dt) override;
    /// Removes and frees the text.
    void Destroy() override;

    const platform::TextFieldPtr& GetText() const { return m_text; }

private:
    platform::TextFieldPtr m_text;
    double m_life = 0;
};
