#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <functional>
#include <string>

/// A labelled block that acts as a button where a screen has no pictures of its own yet: it
/// plays the press sound when a touch begins on it and, when that touch ends over it, the
/// release sound and then its action.
class PlainButton : public platform::Container {
public:
    using Action = std::function<void()>;

    PlainButton(float width, float height, const std::string& label, std::uint32_t rgb = 0x3A9A40);

    /// Runs when a touch begins on the button, after the press sound.
    void SetOnBegan(Action action) { m_onBegan = std::move(action); }
    /// Runs when a touch that began on the button ends over it, after the release sound.
    void SetOnTriggered(Action action) { m_onTriggered = std::move(action); }
    /// Off for an action that plays the release sound itself.
    void SetReleaseSound(bool play) { m_releaseSound = play; }
    platform::TextField& Label() { return *m_label; }

private:
    void OnTouch(platform::TouchEvent& event);

    platform::QuadPtr m_face;
    platform::TextFieldPtr m_label;
    Action m_onBegan;
    Action m_onTriggered;
    bool m_releaseSound = true;
};

using PlainButtonPtr = std::shared_ptr<PlainButton>;
